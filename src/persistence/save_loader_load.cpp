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

/// Every moment that the game reads from the record, so that a bad one counts against this copy now and not at home
/// on every launch.
void CheckDates(const SaveFile& file, PlayerSaveData& record) {
    const auto fail = [&](const char* field, const std::string& text) {
        throw SaveError(fmt::format("{} holds no readable {}: \"{}\"", file.Path().string(), field, text));
    };
    FixTickText(record.patrolRewardGetTime);
    const std::pair<const char*, const std::string*> tickTexts[] = {
        {"day stamp", &record.dayParameterInitializeDate},
        {"patrolRewardGetTime", &record.patrolRewardGetTime},
    };
    for (const auto& [field, text] : tickTexts) {
        if (!TryFromTickText(*text)) fail(field, *text);
    }
    const std::pair<const char*, const std::string*> dateTexts[] = {
        {"staminaRecoveryStartTime", &record.staminaRecoveryStartTime},
        {"freeRareGachaGetTime", &record.freeRareGachaGetTime},
        {"freeNormalGachaGetTime", &record.freeNormalGachaGetTime},
        {"startTime", &record.startDash7DayCarnivalData.startTime},
    };
    for (const auto& [field, text] : dateTexts) {
        try {
            FromDateText(*text);
        } catch (const std::invalid_argument&) {
            fail(field, *text);
        }
    }
}

std::shared_ptr<PlayerSaveData> ReadCheckedRecord(SaveFile& file) {
    auto record = ReadRecord(file);
    CheckDates(file, *record);
    return record;
}

void CheckRecord(SaveFile& file) { ReadCheckedRecord(file); }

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
