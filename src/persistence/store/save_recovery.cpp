/*
 * Grades the save and its backup before touching either, then sets aside the copies that will not
 * be used and, where needed, copies the chosen one over the other's place. Both grades come first
 * because each later choice depends on the pair. Failures while setting aside or copying end in
 * the log, so the caller learns the outcome from the file itself.
 */
#include "persistence/store/save_recovery.h"

#include <optional>
#include <string>

#include "engine/core/log.h"

namespace duskrun {
namespace {

enum class Grade { Missing, Sound, Mendable, Unreadable };

/// Answers what is wrong with the copy, or nothing when it passes.
std::optional<std::string> FaultOf(SaveFile& copy, const SaveCheck& check) {
    try {
        check(copy);
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

// The last resort is asked only after the check has failed, and an empty one makes that failure
// final.
Grade GradeOf(SaveFile& copy, const SaveCheck& check, const SaveCheck& lastResort) {
    if (!copy.Exists()) return Grade::Missing;
    const auto fault = FaultOf(copy, check);
    if (!fault) return Grade::Sound;
    LogWarning("The save is unreadable: {}", *fault);
    if (!lastResort) return Grade::Unreadable;
    const auto faultToMend = FaultOf(copy, lastResort);
    if (!faultToMend) return Grade::Mendable;
    if (*faultToMend != *fault) LogWarning("The save is unreadable: {}", *faultToMend);
    return Grade::Unreadable;
}

// A failure ends here, so that the other copy is still dealt with.
void SetAside(SaveFile& copy) {
    try {
        const SaveFile::KeptAside kept = copy.SetAside();
        if (kept.wasThere) {
            LogWarning("It is kept as {} already, which holds the same bytes", kept.path.string());
        } else {
            LogWarning("It is kept as {}", kept.path.string());
        }
    } catch (const std::exception& error) {
        LogWarning("{}", error.what());
    }
}

}  // namespace

void RecoverSaveFile(SaveFile& file, const SaveCheck& check, const SaveCheck& lastResort) {
    SaveFile backup = file.Backup();
    const Grade fileGrade = GradeOf(file, check, lastResort);
    const Grade backupGrade = GradeOf(backup, check, lastResort);
    if (fileGrade != Grade::Sound) Log("<color=yellow.cyan>Savedata Load is failure... try use BackupData</color>");

    // The file is the newer copy, so it wins a tie.
    const bool useFile = fileGrade == Grade::Sound || (fileGrade == Grade::Mendable && backupGrade != Grade::Sound);
    // A Mendable backup is used only beside a Missing or Unreadable file. With two Mendable copies
    // the file wins, and the backup is set aside and replaced.
    const bool useBackup = !useFile && (backupGrade == Grade::Sound || backupGrade == Grade::Mendable);
    // Comes before the copying below, so that rejected bytes get a name of their own first.
    if (!useFile && fileGrade != Grade::Missing) SetAside(file);
    if (backupGrade != Grade::Missing && backupGrade != Grade::Sound && !useBackup) SetAside(backup);

    try {
        // Two Sound copies are both left alone, even if their contents differ.
        if (useFile && backupGrade != Grade::Sound) file.CreateBackup();
        if (useBackup) {
            file.RestoreBackup();
            Log("<color=yellow.cyan>Backup restored.</color>");
        }
    } catch (const std::exception& error) {
        LogWarning("Only one copy of the save is good: {}", error.what());
    }
}

}  // namespace duskrun
