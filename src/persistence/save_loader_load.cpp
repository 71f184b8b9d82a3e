#include <openssl/sha.h>

#include <fmt/ranges.h>
#include <array>
#include <nlohmann/json.hpp>

#include "data/data_base.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "persistence/save_loader.h"
#include "persistence/stamina_manager.h"
#include "persistence/store/save_error.h"
#include "persistence/store/save_recovery.h"
#include "services/clock/ntp_date.h"

namespace duskrun {
namespace {

/// A moment further ahead than this was stamped by a clock that was wrong, not by one that has since been set back a
/// little: a week back and on again must hold nothing up, and a clock a year ahead by mistake must not freeze the game.
constexpr int kMostDaysAheadOfTheClock = 30;

/// What a moment that does not read is set to, so that it pays nothing: the day turns, the patrol counts, stamina grows
/// and a free chest comes due as from a moment just now; the seven days began with the record.
enum class Mend { ToNow, ToInstallTime };

/// A moment that the record keeps and that the game waits on, in the form that its field is written in: the day turns,
/// stamina grows, the patrol counts, a free chest comes due and the seven days' tabs open from it, each by network
/// time. The install time is no such moment: one that does not read is assumed where it is asked for.
struct StoredMoment {
    const char* name;
    std::string& (*field)(PlayerSaveData&);
    bool isTickText;
    Mend mend;
};

const StoredMoment kStoredMoments[] = {
    {"dayParameterInitializeDate", [](PlayerSaveData& p) -> std::string& { return p.dayParameterInitializeDate; }, true,
     Mend::ToNow},
    {"patrolRewardGetTime", [](PlayerSaveData& p) -> std::string& { return p.patrolRewardGetTime; }, true, Mend::ToNow},
    {"staminaRecoveryStartTime", [](PlayerSaveData& p) -> std::string& { return p.staminaRecoveryStartTime; }, false,
     Mend::ToNow},
    {"freeRareGachaGetTime", [](PlayerSaveData& p) -> std::string& { return p.freeRareGachaGetTime; }, false,
     Mend::ToNow},
    {"freeNormalGachaGetTime", [](PlayerSaveData& p) -> std::string& { return p.freeNormalGachaGetTime; }, false,
     Mend::ToNow},
    {"startDash7DayCarnivalData.startTime",
     [](PlayerSaveData& p) -> std::string& { return p.startDash7DayCarnivalData.startTime; }, false,
     Mend::ToInstallTime},
};

/// Network time once the time server has answered; until then the device's clock, as network time is still year 1.
DateTime NowForAStamp() {
    return NtpDate::Inst && NtpDate::Inst->IsConnectNetwork() ? NtpDate::Now() : Clock::Current().Now();
}

std::optional<DateTime> ReadMoment(const StoredMoment& moment, PlayerSaveData& record) {
    const std::string& text = moment.field(record);
    if (moment.isTickText) return TryFromTickText(text);
    try {
        return FromDateText(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string WriteMoment(const StoredMoment& moment, DateTime value) {
    return moment.isTickText ? ToTickText(value) : ToDateText(value);
}

/// The record's own default for the patrol time is date text, so a record that lacks the field holds date text there:
/// it is the same moment.
void ReadPatrolTimeInDateText(PlayerSaveData& record) {
    std::string& field = record.patrolRewardGetTime;
    if (TryFromTickText(field)) return;
    try {
        field = ToTickText(FromDateText(field));
    } catch (const std::invalid_argument&) {
    }
}

/// How much of the form that the game writes a record must keep to be read.
enum class Form {
    /// Every list and nested record in place, as a list or an object: what a sound copy holds.
    Whole,
    /// A null list or nested record is read as an empty one, when no copy is sound; the list of items must still be
    /// there.
    LastResort,
};

struct StoredRecord {
    PlayerSaveData record;
    /// Where the text held null for a list or a nested record, which a last resort reads as empty.
    std::vector<std::string> nulls;
};

/// Every record that the game writes holds its lists and nested records, empty or not, as lists and objects. A record
/// without its list of items is no save of ours, such as `{}`, and nothing in it is worth mending: its fields would all
/// be defaults. One that holds null for a list or a nested record would read as a player without his equipment, stages
/// or missions, and its first save would write that over the backup that has them. This holds for an older file's
/// record as for the save's.
StoredRecord RecordOfOurs(const std::string& text, const std::filesystem::path& from, Form form) {
    nlohmann::ordered_json members = nlohmann::ordered_json::parse(text);
    const auto items = members.find("S_ItemDatas");
    if (items == members.end() || !items->is_array()) {
        throw SaveError(fmt::format("{} holds a record without its list of items", from.string()));
    }
    StoredRecord stored;
    stored.record = FromStoredJson<PlayerSaveData>(std::move(members), stored.nulls);
    if (form == Form::Whole && !stored.nulls.empty()) {
        throw SaveError(fmt::format("{} holds null for {}, where a record of the game holds a list or a record",
                                    from.string(), fmt::join(stored.nulls, ", ")));
    }
    ReadPatrolTimeInDateText(stored.record);
    return stored;
}

StoredRecord ReadRecord(SaveFile& file, Form form) {
    return RecordOfOurs(file.Read(SaveLoader::key_playerSaveData), file.Path(), form);
}

/// A copy is sound when it holds a whole record of ours whose every moment reads. A record that lacks the day stamp
/// holds date text where the game writes tick text.
void CheckRecord(SaveFile& file) {
    PlayerSaveData record = ReadRecord(file, Form::Whole).record;
    for (const StoredMoment& moment : kStoredMoments) {
        if (!ReadMoment(moment, record)) {
            throw SaveError(fmt::format("{} holds no readable {}: \"{}\"", file.Path().string(), moment.name,
                                        moment.field(record)));
        }
    }
}

/// When no copy is sound, one whose moments alone do not read, or that holds null for a list, is better than none.
void CheckRecordToMend(SaveFile& file) { ReadRecord(file, Form::LastResort); }

/// Sets each moment that does not read to one that pays nothing, and answers whether there was any.
bool MendMoments(const std::filesystem::path& from, PlayerSaveData& record) {
    const DateTime now = NowForAStamp();
    const auto installed = TryFromTickText(record.installtime);
    const auto mended = [&](const StoredMoment& moment) {
        switch (moment.mend) {
            case Mend::ToNow: return now;
            case Mend::ToInstallTime: return installed ? *installed : Clock::Current().Now();
        }
        return now;
    };
    bool any = false;
    for (const StoredMoment& moment : kStoredMoments) {
        if (ReadMoment(moment, record)) continue;
        const DateTime value = mended(moment);
        LogWarning("{} holds no readable {}: \"{}\"; it is set to {}", from.string(), moment.name, moment.field(record),
                   ToDateText(value));
        moment.field(record) = WriteMoment(moment, value);
        any = true;
    }
    return any;
}

/// Brings back to now each moment that lies too far ahead of network time to be anything but a wrong clock's, and
/// answers whether there was any. Nearer ones are kept: the clock set back and on again must not pay again what was
/// paid at them. The device's clock is no measure: set back alone, it would move the seven days' start, which the
/// event's tabs read by network time, as far back.
bool BringBackMomentsFarAhead(PlayerSaveData& record) {
    if (!NtpDate::Inst || !NtpDate::Inst->IsConnectNetwork()) return false;  // every moment lies ahead of year 1
    const DateTime now = NtpDate::Now();
    bool any = false;
    for (const StoredMoment& moment : kStoredMoments) {
        const auto value = ReadMoment(moment, record);
        if (!value || *value <= now.AddDays(kMostDaysAheadOfTheClock)) continue;
        LogWarning("The record's {} is {}, more than {} days after the time now; it is set back to now", moment.name,
                   ToDateText(*value), kMostDaysAheadOfTheClock);
        moment.field(record) = WriteMoment(moment, now);
        any = true;
    }
    return any;
}

/// What the mark that an older file has been moved in holds: the digest of the record that was moved, so that an older
/// file that outlives its move can be told from one that comes back with another record.
std::string MarkOfMovedRecord(const std::string& recordText) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(recordText.data()), recordText.size(), digest.data());
    std::string mark;
    for (const unsigned char byte : digest) mark += fmt::format("{:02x}", byte);
    return mark;
}

}  // namespace

SaveFile& SaveLoader::File() {
    if (!file_) {
        const std::filesystem::path path = Paths::Data() / path_playerData;
        RemoveLeftoverTemporaries(path);
        RemoveLeftoverTemporaries(path.string() + ".bac");
        RecoverSaveFile(file_.emplace(path, SaveStoreSettings()), CheckRecord, CheckRecordToMend);
    }
    return *file_;
}

SaveFile SaveLoader::OlderFile() const {
    return SaveFile(Paths::Data() / path_playerData_old, SaveStoreSettings_old());
}

std::shared_ptr<PlayerSaveData> SaveLoader::Load_PlayerSaveData() {
    if (playerSaveData_Loaded) {
        CheckTheClock();
    } else if (!MigrateOlderFile()) {
        ReadOrCreateRecord();
    }
    return playerSaveData_Loaded;
}

void SaveLoader::ReadOrCreateRecord() {
    std::vector<std::string> nulls;
    try {
        // The file holds the best copy by now; it has unreadable moments, or null lists, only when no copy is without
        // them.
        StoredRecord stored = ReadRecord(File(), Form::LastResort);
        playerSaveData_Loaded = std::make_shared<PlayerSaveData>(std::move(stored.record));
        nulls = std::move(stored.nulls);
    } catch (const std::exception&) {
        Log("<color=color.yellow>PlayerSaveData and DebugData are not exist. create new saveData</color>");
        const std::shared_ptr<PlayerSaveData> record = Create_NewPlayerSaveData();
        // The seven days begin by the device's clock, and their tabs open by network time: a clock far ahead would keep
        // them shut for this whole first session.
        BringBackMomentsFarAhead(*record);
        Save(record);
        return;
    }
    for (const std::string& at : nulls)
        LogWarning("{} holds null for {}; it is read as empty", File().Path().string(), at);
    if (MendMoments(File().Path(), *playerSaveData_Loaded) || !nulls.empty()) Save();
    CheckSelectedStage();
    CheckTheClock();
}

void SaveLoader::CheckTheClock() {
    if (BringBackMomentsFarAhead(*playerSaveData_Loaded)) {
        if (StaminaManager::Inst) {
            StaminaManager::Inst->recoveryStartTime = FromDateText(playerSaveData_Loaded->staminaRecoveryStartTime);
        }
        Save();
    }
    RunDayCheck();
}

/// The record has been read whole by now, so a reset that fails says nothing against the save.
void SaveLoader::RunDayCheck() {
    try {
        DataCheck_1DayParaInitialize();
    } catch (const std::exception& error) {
        LogError("The day reset failed: {}", error.what());
    }
}

bool SaveLoader::MigrateOlderFile() {
    SaveFile older = OlderFile();
    if (!older.Exists()) return false;
    std::string recordText;
    try {
        recordText = older.Read(key_playerSaveData);
    } catch (const std::exception& error) {
        LogWarning("The older save is unreadable and stays where it is: {}", error.what());
        return false;
    }
    if (const auto mark = MigrationMark()) {
        FinishOrLeaveMigration(*mark == MarkOfMovedRecord(recordText));
        return false;
    }

    Log("暗号化前のdata => 移行して削除");
    std::shared_ptr<PlayerSaveData> record;
    try {
        record = std::make_shared<PlayerSaveData>(RecordOfOurs(recordText, older.Path(), Form::Whole).record);
        // Without readable moments the next launch would take the migrated record for a damaged one.
        MendMoments(older.Path(), *record);
        // Moved in, the record is held to the clock like the save's own, before anything reads it. Before the time
        // server has answered this waits for the initial load, which checks the clock of a record already read.
        BringBackMomentsFarAhead(*record);
    } catch (const std::exception& error) {
        LogWarning("The older save is unreadable and stays where it is: {}", error.what());
        return false;
    }
    if (!KeepCurrentFileAside()) return false;
    movedRecordMark_ = MarkOfMovedRecord(recordText);
    // Moved in, the record goes through the day check as one read from the save does, and in the same write as the
    // move: what this launch pays is the day's, and the next launch on the same day finds the day done.
    SaveTogether([&] {
        Save(record);
        CheckSelectedStage();
        RunDayCheck();
    });
    return true;
}

/// The older file that holds the record which was moved in outlived its move, killed between the two, say: its
/// deletion is finished now. One that holds another record came back later, and is left alone, since moving it in
/// again would undo whatever was earned since.
void SaveLoader::FinishOrLeaveMigration(bool holdsTheMovedRecord) {
    const std::string path = OlderFile().Path().string();
    if (holdsTheMovedRecord) {
        Log("The older save {} was moved into this one before; it is deleted now", path);
        DeleteOlderFile();
    } else {
        LogWarning("The older save {} is not the one that was moved into this one, and is left alone", path);
    }
}

/// The older record takes the place of the current one, which is kept beside it. The current file's other keys stay.
bool SaveLoader::KeepCurrentFileAside() {
    try {
        if (!File().Exists()) return true;
        const SaveFile::KeptAside kept = File().CopyAside("replaced");
        if (kept.wasThere) {
            // A move killed before its record was in place kept the same file.
            LogWarning("The older save replaces the current one, which is kept as {} already", kept.path.string());
        } else {
            LogWarning("The older save replaces the current one, which is kept as {}", kept.path.string());
        }
        return true;
    } catch (const std::exception& error) {
        LogWarning("The older save waits, as the current one could not be kept aside: {}", error.what());
        return false;
    }
}

std::optional<std::string> SaveLoader::MigrationMark() {
    try {
        if (File().HasKey(key_olderSaveMigrated)) return File().Read(key_olderSaveMigrated);
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void SaveLoader::DeleteOlderFile() {
    movedRecordMark_.clear();
    try {
        OlderFile().Delete();
        OlderFile().Backup().Delete();
    } catch (const std::runtime_error& error) {
        LogWarning("The older save is still there: {}", error.what());
    }
}

std::shared_ptr<PlayerSaveData> SaveLoader::Create_NewPlayerSaveData() {
    const DataBase& tables = *DataBase::Inst;
    auto record = std::make_shared<PlayerSaveData>();
    record->installtime = ToTickText(Clock::Current().Now());
    // Made before the time server has answered, a record stamped in year 1 would pay a day and a full patrol at once.
    record->dayParameterInitializeDate = ToTickText(NowForAStamp());
    record->patrolRewardGetTime = record->dayParameterInitializeDate;
    record->selectedChallengeLevel = 0;

    for (const ItemData& row : tables.mSO_ItemData.ItemDatas) {
        AddRecord(record->S_ItemDatas, {.itemId = row.id, .count = row.firstCount});
    }
    AddRecord(record->S_EquipItemDatas, {.level = 1, .isEquiped = true});  // the starting weapon

    for (const MissionData& row : tables.mSO_Mission.missionDatas) {
        const auto mission = AddRecord(record->S_missionDatas, {.missionId = row.missionId});
        if (row.missionId == DataBase::DAILYMISSION_LOGIN) {
            mission->missionCount = 1;
            mission->missionState = MissionStateType::Clear;
        }
    }
    for (const MissionReward& row : tables.mSO_Mission.missionRewards) {
        AddRecord(record->S_missionRewardDatas, {.rewardId = row.id});
    }
    for (const StageData& row : tables.mSO_StageData.stageDatas) {
        AddRecord(record->S_StageDatas, S_StageData::Unplayed(row.stage));
    }
    return record;
}

}  // namespace duskrun
