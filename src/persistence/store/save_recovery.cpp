#include "persistence/store/save_recovery.h"

#include "engine/core/log.h"

namespace duskrun {
namespace {

/// Answers whether the copy is there and passes the check. One that fails is set aside.
bool KeepIfSound(SaveFile& copy, const SaveCheck& check) {
    if (!copy.Exists()) return false;
    try {
        check(copy);
        return true;
    } catch (const std::exception& error) {
        LogWarning("The save is unreadable: {}", error.what());
    }
    try {
        LogWarning("It is kept as {}", copy.SetAside().string());
    } catch (const std::exception& error) {
        LogWarning("{}", error.what());
    }
    return false;
}

}  // namespace

void RecoverSaveFile(SaveFile& file, const SaveCheck& check) {
    SaveFile backup = file.Backup();
    const bool fileIsSound = KeepIfSound(file, check);
    const bool backupIsSound = KeepIfSound(backup, check);
    if (!fileIsSound) Log("<color=yellow.cyan>Savedata Load is failure... try use BackupData</color>");

    try {
        if (fileIsSound && !backupIsSound) file.CreateBackup();
        if (!fileIsSound && backupIsSound) {
            file.RestoreBackup();
            Log("<color=yellow.cyan>Backup restored.</color>");
        }
    } catch (const std::exception& error) {
        LogWarning("Only one copy of the save is good: {}", error.what());
    }
}

}  // namespace duskrun
