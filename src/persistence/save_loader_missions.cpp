/*
 * Between resets, missions and their reward chests move one way through states kept in the player
 * data. Counting takes a mission from NoClear to Clear and a claim takes it to ClearClaim; the
 * points of claimed missions then take a chest from kLocked to kReady, and opening it makes it
 * kOpened. A claim must be recorded before the chests are checked, because their points are summed
 * from the claimed records. Achievement claims and running statistics share the same player data.
 */
#include "data/data_base.h"
#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "persistence/item_element_data.h"
#include "persistence/saturating.h"
#include "persistence/save_loader.h"

namespace duskrun {
namespace {

// How long a claim waits, once it has been saved, before the chests are checked against the new
// points.
constexpr int kChestCheckDelayMs = 50;

const SO_Mission& Missions() { return DataBase::Inst->mSO_Mission; }

// The total is summed anew on each call and stored nowhere, so when RestartMissions deletes a
// period's records its points fall back to zero. A finished mission adds nothing until it is
// claimed: with 20 and 30 claimed and 10 merely clear, the result is 50.
int ClaimedPoints(const PlayerSaveData& player, MissionType period) {
    int points = 0;
    for (const auto& mission : player.S_missionDatas) {
        if (mission->missionState == MissionStateType::ClearClaim && mission->GetMissionType() == period) {
            points += Missions().Get_MissionData(mission->missionId)->getPoint;
        }
    }
    return points;
}

// Reaching the required points exactly is enough: at 50 points, chests that need 20 and 50 become
// ready and one that needs 80 is skipped. Only a locked chest changes, so checking again after
// every claim cannot make an opened chest ready a second time.
void UnlockChests(PlayerSaveData& player, const std::vector<const MissionReward*>& chests, int points) {
    for (const MissionReward* row : chests) {
        if (row->requiredPoint > points) continue;
        const auto chest = FindOrAddRecord(player.S_missionRewardDatas, &S_MissionRewardData::rewardId, row->id);
        if (chest->rewardState == S_MissionRewardData::kLocked) chest->rewardState = S_MissionRewardData::kReady;
    }
}

/// A stand-in for a mission that has no stored record, judged by its count alone.
std::shared_ptr<S_MissionData> JudgedCopy(S_MissionData mission) {
    const MissionData* row = Missions().Get_MissionData(mission.missionId);
    // An id without a table row counts as not done, and the null test must come first because the
    // row is read right after it.
    const bool isDone = row && mission.missionCount >= row->requiredCount;
    mission.missionState = isDone ? MissionStateType::Clear : MissionStateType::NoClear;
    return std::make_shared<S_MissionData>(std::move(mission));
}

}  // namespace

// A stored mission comes back as the live record, so changes to it change the player data.
// Otherwise the caller gets a blank record that carries the id but belongs to no list, and changes
// to it are not kept.
std::shared_ptr<S_MissionData> SaveLoader::Get_MissionStateData(const std::string& missionId) {
    const auto stored = FindRecord(Player().S_missionDatas, &S_MissionData::missionId, missionId);
    return stored ? stored : std::make_shared<S_MissionData>(S_MissionData{.missionId = missionId});
}

// Progress counts only while the mission is NoClear; once it is clear or claimed, the call ends
// without saving. The count stops at the required number, which lets the equality test below
// detect completion: with 8 of 10 done, a delta of 5 gives 13, is cut to 10 and sets Clear.
Task<> SaveLoader::Save_MissionCount(std::string missionId, int delta) {
    const auto mission = FindOrAddRecord(Player().S_missionDatas, &S_MissionData::missionId, missionId);
    if (mission->missionState != MissionStateType::NoClear) co_return;
    const MissionData* row = Missions().Get_MissionData(missionId);
    if (!row) {
        Log("DataLoad miss...  /// missionID:{}", missionId);
        co_return;
    }

    mission->missionCount = std::min(SaturatingAdd(mission->missionCount, delta), row->requiredCount);
    if (mission->missionCount == row->requiredCount) mission->missionState = MissionStateType::Clear;
    co_await SaveAndWait();
}

Task<> SaveLoader::Save_MissionSetCount(std::string missionId, int num) {
    if (const auto mission = FindRecord(Player().S_missionDatas, &S_MissionData::missionId, missionId)) {
        mission->missionCount = num;
    }
    return Save_MissionCount(std::move(missionId), num);
}

Task<bool> SaveLoader::Save_ClaimMissionGetPoint(S_MissionData mission) {
    auto claimed = FindRecord(Player().S_missionDatas, &S_MissionData::missionId, mission.missionId);
    if (!claimed) claimed = JudgedCopy(mission);
    if (claimed->missionState != MissionStateType::Clear) {
        Log("missionData is None or missionState is not gettable... // missionID:{}", mission.missionId);
        co_return false;
    }

    // The state changes before the first wait, so a second claim on the same stored record during
    // the delay finds ClearClaim and gets false. It also has to precede the chest check, which
    // counts only claimed missions.
    claimed->missionState = MissionStateType::ClearClaim;
    Save();
    co_await Delay(kChestCheckDelayMs);
    co_await Save_MissionRewardStateMod();
    co_return true;
}

int SaveLoader::Get_MissionData_DailyPoint() { return ClaimedPoints(Player(), MissionType::Mission_Daily); }

int SaveLoader::Get_MissionData_WeeklyPoint() { return ClaimedPoints(Player(), MissionType::Mission_Weekly); }

// Null when the chest has no record yet, unlike Get_MissionStateData, which hands out a blank one.
std::shared_ptr<S_MissionRewardData> SaveLoader::Get_MissionRewardData(int id) {
    return FindRecord(Player().S_missionRewardDatas, &S_MissionRewardData::rewardId, id);
}

// This is a plain function that returns a task, so the chests are unlocked during the call itself
// and awaiting the result only covers the save.
Task<> SaveLoader::Save_MissionRewardStateMod() {
    UnlockChests(Player(), Missions().Get_MissionReward_Daily(), Get_MissionData_DailyPoint());
    UnlockChests(Player(), Missions().Get_MissionReward_Weekly(), Get_MissionData_WeeklyPoint());
    return SaveAndWait();
}

// Only a ready chest opens; a missing, locked or already opened one gives false. Marking it opened
// before the wait makes a repeated call fail while the first is still saving.
Task<bool> SaveLoader::Save_MissionRewardGet(S_MissionRewardData chest) {
    const auto stored = Get_MissionRewardData(chest.rewardId);
    if (!stored || stored->rewardState != S_MissionRewardData::kReady) {
        Log("MissionRewardData is null");
        co_return false;
    }
    stored->rewardState = S_MissionRewardData::kOpened;
    co_await SaveAndWait();
    co_return true;
}

bool SaveLoader::GetAchieveRewardObtained(int achieveId) {
    const auto claim = FindRecord(Player().S_AchieveRewardDatas, &S_AchieveRewardData::achieveId, achieveId);
    return claim && claim->hasObtained;
}

Task<> SaveLoader::Save_ClaimAchieveGetPoint(int achieveId) {
    FindOrAddRecord(Player().S_AchieveRewardDatas, &S_AchieveRewardData::achieveId, achieveId)->hasObtained = true;
    const AchieveData* row = DataBase::Inst->mSO_Achieve.Get_AchieveData(achieveId);
    // An achievement without a table row is still marked as obtained, but grants 0 gems.
    ItemElementData gems{.lvAmount = row ? row->reward : 0, .itemId = DataBase::GEM_ID};
    gems.ObtainSave();
    return SaveAndWait();
}

// From here on the statistics change only in memory and reach the file with a later Save.
void SaveLoader::SaveAchieve_MainStagePlayCount() { Player().achieveStatistics.mainStagePlayCount++; }

void SaveLoader::SaveAchieve_PatrolCoin(int value) {
    SaturatingAddTo(Player().achieveStatistics.patrolCoinTotal, value);
}

void SaveLoader::SaveAchieve_GemSpendTotal(int value) {
    SaturatingAddTo(Player().achieveStatistics.gemSpendTotal, value);
}

void SaveLoader::SaveAchieve_PayToStaminaCount() { Player().achieveStatistics.payToStaminaCount++; }

// An excellent item counts in both totals: one ordinary and one excellent item give 2 and 1.
void SaveLoader::SaveAchieve_EquipObtainTotal(bool isExcellent) {
    Player().achieveStatistics.equipObtainTotal++;
    if (isExcellent) Player().achieveStatistics.excellentEquipTotal++;
}

void SaveLoader::SaveAchieve_ChargeTotal() { Player().achieveStatistics.chargeTotal++; }

void SaveLoader::SaveAchieve_OpenGachaCount(int value) {
    SaturatingAddTo(Player().achieveStatistics.openGachaCount, value);
}

void SaveLoader::SaveAchieve_EquipMergeCount() { Player().achieveStatistics.equipMergeCount++; }

void SaveLoader::SaveAchieve_DefeatMonsterTotal(int value) {
    SaturatingAddTo(Player().achieveStatistics.defeatMonsterTotal, value);
}

void SaveLoader::SaveAchieve_DefeatBossTotal(int value) {
    SaturatingAddTo(Player().achieveStatistics.defeatBossTotal, value);
}

void SaveLoader::SaveAchieve_DailyChallengePlayCount() { Player().achieveStatistics.dailyChallengePlayCount++; }

}  // namespace duskrun
