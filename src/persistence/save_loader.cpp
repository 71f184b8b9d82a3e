/*
 * Keeps the current player record in memory and writes it to the save file, followed by a backup.
 * Loading waits for the clock, then applies the developer switches before it reads the records.
 * `Player` hands out the record for changes, the `Save` calls lead to `WritePlayerRecord`, and
 * `SaveTogether` holds those writes back so that a group of changes costs one.
 */
#include "persistence/save_loader.h"

#include "data/data_base.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "persistence/store/save_error.h"
#include "services/clock/ntp_date.h"

namespace duskrun {
namespace {

constexpr int kSaveSettleMs = 10;

const SO_MonthlyPass& Passes() { return DataBase::Inst->so_Shop_ItemList.monthlyPassItem; }

}  // namespace

void SaveLoader::OnCreate() {
    // A second loader removes itself and leaves the first in charge.
    if (Inst) {
        Destroy();
        return;
    }
    Inst = this;
    GetNode().KeepAcrossScenes();
}

void SaveLoader::OnStart() {
    if (Inst == this) SaveData_InitialLoad();
}

// Without a clock object there is nothing to wait for, and loading goes ahead.
Task<> SaveLoader::SaveData_InitialLoad() {
    // The day check and a new record's stamps both need the time.
    co_await WaitUntil([] { return !NtpDate::Inst || NtpDate::Inst->IsConnectNetwork(); });
    ApplyDeveloperSwitches();
    Load_PlayerSaveData();
    Settings();
    if (!checkpointData_Loaded) Load_CheckpointData();
}

void SaveLoader::ApplyDeveloperSwitches() {
    // `exchange` clears the switch as it reads it, so each request acts once.
    if (std::exchange(Debug_Delete_savedata, false)) {
        Save(Create_NewPlayerSaveData());
        Log("<color=red>PlayerSaveData not exist. create new saveData</color>");
    }
    if (std::exchange(Debug_Delete_stagePlayingData, false)) {
        Delete_StagePlayingData();
        Log("<color=red> stagePlayingData is delete ! </color>");
    }
    if (std::exchange(Debug_dayWeekDataInitialize, false)) {
        Save_DayDataInitialze();
        Save_WeeklyDataInitialze();
        Log("<color=red> dailyData / weeklyData Initialize</color>");
    }
}

// Loads the record on first use. Don't keep the reference past a `Save` of another record, which
// replaces the one held here.
PlayerSaveData& SaveLoader::Player() {
    if (!playerSaveData_Loaded) Load_PlayerSaveData();
    return *playerSaveData_Loaded;
}

Task<> SaveLoader::Save(std::shared_ptr<PlayerSaveData> record) {
    if (!record) throw SaveError("there is no player record to save");
    playerSaveData_Loaded = std::move(record);
    if (isHoldingSaves_) {
        hasHeldSave_ = true;
    } else {
        WritePlayerRecord();
    }
    co_await DelayUnscaled(kSaveSettleMs);
}

void SaveLoader::Save() { SaveAndWait(); }

Task<> SaveLoader::SaveAndWait() {
    Player();
    return Save(playerSaveData_Loaded);
}

void SaveLoader::SaveTogether(const std::function<void()>& changes) {
    const bool wasHolding = std::exchange(isHoldingSaves_, true);
    try {
        changes();
    } catch (...) {
        // Without this, a change that throws would leave later saves held.
        isHoldingSaves_ = wasHolding;
        throw;
    }
    isHoldingSaves_ = wasHolding;
    // The hold must be restored first, or `Save` would only raise the flag again. In a nested call
    // that is just what happens: the inner call passes its save on to the outermost, which writes
    // once.
    if (std::exchange(hasHeldSave_, false)) Save();
}

void SaveLoader::WritePlayerRecord() {
    std::string record = ToRecordText(*playerSaveData_Loaded);
    if (!movedRecordMark_.empty()) {
        // The older file's record and the mark that it has been moved in last together or not at all.
        File().Write({{key_playerSaveData, std::move(record)}, {key_olderSaveMigrated, movedRecordMark_}});
        // Comes after the write, so a write that throws leaves the older file in place.
        DeleteOlderFile();
    } else {
        File().Write(key_playerSaveData, std::move(record));
    }
    WriteBackup();
}

void SaveLoader::WriteKey(const char* key, std::string text) {
    File().Write(key, std::move(text));
    WriteBackup();
}

void SaveLoader::WriteBackup() {
    // Tries once more after a `runtime_error`. A second failure goes to the caller, though the
    // record itself is already written by then.
    try {
        File().CreateBackup();
    } catch (const std::runtime_error&) {
        LogWarning("savedata Debug is failure... retry");
        File().CreateBackup();
    }
}

/// For a record of defaults, which the game can do without storing.
void SaveLoader::WriteNewKey(const char* key, std::string text) {
    try {
        // No backup follows here, and exceptions other than `runtime_error` still reach the
        // caller.
        File().Write(key, std::move(text));
    } catch (const std::runtime_error& error) {
        LogWarning("{} was not stored: {}", key, error.what());
    }
}

bool SaveLoader::GetPremiumPassState(const std::string& productCode) const {
    if (productCode == Passes().monthlyPassName) return premiumPassState.isActivateMonthlyPass;
    if (productCode == Passes().superMonthlyPassName) return premiumPassState.isActivateSuperMonthlyPass;
    return false;
}

bool SaveLoader::IsSuperPassActive() const { return GetPremiumPassState(Passes().superMonthlyPassName); }

}  // namespace duskrun
