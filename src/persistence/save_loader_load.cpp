#include "data/data_base.h"
#include "engine/core/clock.h"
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

void CheckRecord(SaveFile& file) {
    if (!TryFromTickText(ReadRecord(file)->dayParameterInitializeDate)) {
        throw SaveError(file.Path().string() + " holds no readable day stamp");
    }
}

}  // namespace

SaveFile& SaveLoader::File() {
    if (!file_) RecoverSaveFile(file_.emplace(Paths::Data() / path_playerData, SaveStoreSettings()), CheckRecord);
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
        playerSaveData_Loaded = ReadRecord(File());
    } catch (const std::exception&) {
        Log("<color=color.yellow>PlayerSaveData and DebugData are not exist. create new saveData</color>");
        Save(Create_NewPlayerSaveData());
        return;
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

    Log("暗号化前のdata => 移行して削除");
    std::shared_ptr<PlayerSaveData> record;
    try {
        record = ReadRecord(older);
    } catch (const std::exception& error) {
        LogWarning("The older save is unreadable and stays where it is: {}", error.what());
        return false;
    }
    // Without a readable stamp the next launch would take the migrated record for a damaged one.
    if (!TryFromTickText(record->dayParameterInitializeDate)) {
        record->dayParameterInitializeDate = ToTickText(NtpDate::Now());
    }
    olderFileAwaitsDeletion_ = true;
    Save(record);
    return true;
}

void SaveLoader::DeleteOlderFile() {
    try {
        OlderFile().Delete();
        OlderFile().Backup().Delete();
        olderFileAwaitsDeletion_ = false;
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
