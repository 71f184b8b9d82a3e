#include "data/data_base.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "persistence/save_loader.h"
#include "persistence/store/save_error.h"
#include "persistence/store/save_recovery.h"
#include "services/clock/ntp_date.h"

namespace duskrun {
namespace {

std::shared_ptr<PlayerSaveData> ReadRecord(SaveFile& file) {
    return std::make_shared<PlayerSaveData>(FromRecordText<PlayerSaveData>(file.Read(SaveLoader::key_playerSaveData)));
}

/// The record's own default for a moment kept as tick text is date text, so a record that lacks one of those fields
/// holds date text there.
void FixTickText(std::string& field) {
    if (TryFromTickText(field)) return;
    try {
        field = ToTickText(FromDateText(field));
    } catch (const std::invalid_argument&) {
    }
}

/// Every moment that the game reads from the record. One that does not parse would fail at home on every launch, and
/// refusing the copy for it would cost the whole record, so that field alone is set to what its readers take for
/// nothing having happened yet.
void CheckDates(const SaveFile& file, PlayerSaveData& record) {
    // A record read before the time server has answered would otherwise be given a moment in year 1.
    const DateTime now = NtpDate::Inst && NtpDate::Inst->IsConnectNetwork() ? NtpDate::Now() : Clock::Current().Now();
    const auto installed = TryFromTickText(record.installtime);
    struct Moment {
        const char* field;
        std::string& text;
        bool isTickText;
        std::string sound;
    };
    FixTickText(record.patrolRewardGetTime);
    // The day and the patrol count from now, as in a new record, and so does stamina; a free chest never opened is
    // due; the seven days began with the record.
    const Moment moments[] = {
        {"dayParameterInitializeDate", record.dayParameterInitializeDate, true, ToTickText(now)},
        {"patrolRewardGetTime", record.patrolRewardGetTime, true, ToTickText(now)},
        {"staminaRecoveryStartTime", record.staminaRecoveryStartTime, false, ToDateText(now)},
        {"freeRareGachaGetTime", record.freeRareGachaGetTime, false, EarliestDateText()},
        {"freeNormalGachaGetTime", record.freeNormalGachaGetTime, false, EarliestDateText()},
        {"startDash7DayCarnivalData.startTime", record.startDash7DayCarnivalData.startTime, false,
         installed ? ToDateText(*installed) : DeviceNowDateText()},
    };
    const auto isReadable = [](const Moment& moment) {
        if (moment.isTickText) return TryFromTickText(moment.text).has_value();
        try {
            FromDateText(moment.text);
            return true;
        } catch (const std::invalid_argument&) {
            return false;
        }
    };
    for (const Moment& moment : moments) {
        if (isReadable(moment)) continue;
        LogWarning("{} holds no readable {}: \"{}\"; it is set to {}", file.Path().string(), moment.field, moment.text,
                   moment.isTickText ? ToDateText(FromTickText(moment.sound)) : moment.sound);
        moment.text = moment.sound;
    }
}

std::shared_ptr<PlayerSaveData> ReadCheckedRecord(SaveFile& file) {
    auto record = ReadRecord(file);
    CheckDates(file, *record);
    return record;
}

void CheckRecord(SaveFile& file) { ReadRecord(file); }

}  // namespace

SaveFile& SaveLoader::File() {
    if (!file_) {
        const std::filesystem::path path = Paths::Data() / path_playerData;
        RemoveLeftoverTemporaries(path);
        RemoveLeftoverTemporaries(path.string() + ".bac");
        RecoverSaveFile(file_.emplace(path, SaveStoreSettings()), CheckRecord);
    }
    return *file_;
}

SaveFile SaveLoader::OlderFile() const {
    return SaveFile(Paths::Data() / path_playerData_old, SaveStoreSettings_old());
}

std::shared_ptr<PlayerSaveData> SaveLoader::Load_PlayerSaveData() {
    if (playerSaveData_Loaded) {
        RunDayCheck();
    } else if (!MigrateOlderFile()) {
        ReadOrCreateRecord();
    }
    return playerSaveData_Loaded;
}

void SaveLoader::ReadOrCreateRecord() {
    try {
        playerSaveData_Loaded = ReadCheckedRecord(File());
    } catch (const std::exception&) {
        Log("<color=color.yellow>PlayerSaveData and DebugData are not exist. create new saveData</color>");
        Save(Create_NewPlayerSaveData());
        return;
    }
    CheckSelectedStage();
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
    if (HasMigrated()) {
        LogWarning("The older save {} was moved into this one before, and is left alone", older.Path().string());
        return false;
    }

    Log("暗号化前のdata => 移行して削除");
    std::shared_ptr<PlayerSaveData> record;
    try {
        record = ReadRecord(older);
        // Without a readable stamp the next launch would take the migrated record for a damaged one.
        if (!TryFromTickText(record->dayParameterInitializeDate)) {
            record->dayParameterInitializeDate = ToTickText(NtpDate::Now());
        }
        CheckDates(older, *record);
    } catch (const std::exception& error) {
        LogWarning("The older save is unreadable and stays where it is: {}", error.what());
        return false;
    }
    if (!KeepCurrentFileAside()) return false;
    olderFileAwaitsDeletion_ = true;
    Save(record);
    CheckSelectedStage();
    return true;
}

/// The older record takes the place of the current one, which is kept beside it. The current file's other keys stay.
bool SaveLoader::KeepCurrentFileAside() {
    try {
        if (File().Exists()) {
            LogWarning("The older save replaces the current one, which is kept as {}",
                       File().CopyAside("replaced").string());
        }
        return true;
    } catch (const std::exception& error) {
        LogWarning("The older save waits, as the current one could not be kept aside: {}", error.what());
        return false;
    }
}

bool SaveLoader::HasMigrated() {
    try {
        return File().HasKey(key_olderSaveMigrated);
    } catch (const std::exception&) {
        return false;
    }
}

/// An older file that outlives its migration, or comes back later, is left alone for the mark that was written with
/// its record: moving it in again would undo whatever was earned since.
void SaveLoader::DeleteOlderFile() {
    olderFileAwaitsDeletion_ = false;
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
    record->dayParameterInitializeDate = ToTickText(NtpDate::Now());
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
