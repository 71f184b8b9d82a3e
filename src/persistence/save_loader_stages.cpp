/*
 * Keeps the player's stage progress in the loaded save: best runs, reached and opened chests, the
 * selected stage and level, and play counts. A finished run enters through Save_StageData, which
 * updates the stage's record and then marks the chests the run reached; Save_StageRewardData later
 * pays such a chest and marks it opened. Changes are made on the shared player data first and
 * stored afterwards, so readers see them before the disk does. The stage tables in DataBase decide
 * which stages are open and which chests exist.
 */
#include <ranges>

#include "data/data_base.h"
#include "engine/core/log.h"
#include "persistence/save_loader.h"

namespace duskrun {
namespace {

constexpr int kNormalLevel = 0;
constexpr int kDailyChallengePlaysPerDay = 2;

// Stage numbers without a table row count as inactive, so records of stages that have left the
// tables are passed over.
bool IsActiveMainStage(int stageNum) {
    const StageData* row = DataBase::Inst->mSO_StageData.Get_StageData(stageNum);
    return row && row->stageType == StageType::Normal && row->isActive == 1;
}

/// A clear stands as the best run, even when an earlier failure lasted longer.
void RecordClear(S_StageData& stage, int level, int timer, int floorNum, int missionProgress) {
    // Replaying an easier level keeps the higher clear level, while the time, floor and progress
    // below are replaced by this run's.
    stage.clearLevel = std::max(stage.clearLevel, level);
    stage.bestTimeSecond = timer;
    stage.bestFloorNum = floorNum;
    stage.bestMissionProgress = missionProgress;
}

// Progress is only comparable on the same floor. With a best of floor 5 and progress 30, a failure
// on floor 6 with progress 10 stores 6 and 10, one on floor 5 with progress 40 raises the progress
// to 40, and one on floor 4 changes neither. The time is raised on its own, whatever the floor.
void RecordFailure(S_StageData& stage, int timer, int floorNum, int missionProgress) {
    stage.bestTimeSecond = std::max(stage.bestTimeSecond, timer);
    if (floorNum > stage.bestFloorNum) {
        stage.bestFloorNum = floorNum;
        stage.bestMissionProgress = missionProgress;
    } else if (floorNum == stage.bestFloorNum) {
        stage.bestMissionProgress = std::max(stage.bestMissionProgress, missionProgress);
    }
}

// Takes the first match in the order of the range it is given, so the caller picks the end to
// search from. Null when no chest matches.
std::shared_ptr<S_StageRewardGetData> FirstChapterChest(auto&& chests, int state) {
    for (const auto& chest : chests) {
        if (chest->getState == state && chest->Level() == kNormalLevel) return chest;
    }
    return nullptr;
}

/// A run starts and shows its result even when the disk refuses to store its count.
Task<> WithoutFailing(Task<> save) {
    try {
        // The await has to stand inside the try, as a failed save surfaces here. Other kinds of
        // exception still reach the caller.
        co_await save;
    } catch (const std::runtime_error& error) {
        LogError("The count of runs was not stored: {}", error.what());
    }
}

/// Stage 1 is always open, any other once the stage before it is cleared.
bool IsOpenMainStage(const PlayerSaveData& player, const StageData& row) {
    if (row.stageType != StageType::Normal) return false;
    if (row.stage == 1) return true;
    // The stage before is looked up by number, so stage 4 needs a record of stage 3 with a clear
    // level of 0 or more. A missing record counts as not cleared.
    const auto before = FindRecord(player.S_StageDatas, &S_StageData::stageNum, row.stage - 1);
    return row.isActive == 1 && before && before->clearLevel >= 0;
}

}  // namespace

/// Home shows the selected stage's row and icon, so a selection that has either missing moves to the highest stage the
/// player can play.
void SaveLoader::CheckSelectedStage() {
    const SO_StageData& stages = DataBase::Inst->mSO_StageData;
    PlayerSaveData& player = *playerSaveData_Loaded;
    const auto hasIcon = [&](int stage) {
        return stages.stageIconSettings.First(&StageIconSetting::stageIndex, stage);
    };
    const int selected = player.selectedStageNum;
    if (stages.stageDatas.First(&StageData::stage, selected) && hasIcon(selected)) return;

    // The look-ups log what is missing.
    stages.Get_StageData(selected);
    stages.Get_StageIconData(selected);
    // Stays empty until a stage qualifies, which keeps "none found" apart from any stage number.
    std::optional<int> highest;
    for (const StageData& row : stages.stageDatas) {
        // The icon is required here too, or the replacement could be as impossible to show as the
        // selection it replaces.
        if (IsOpenMainStage(player, row) && hasIcon(row.stage) && (!highest || row.stage > *highest)) {
            highest = row.stage;
        }
    }
    if (!highest) {
        LogError("The selected stage {} cannot be shown, and no stage can take its place", selected);
        return;
    }
    LogWarning("The selected stage {} is not in the tables; stage {} is selected instead", selected, *highest);
    // Changed in memory only; nothing here writes the save.
    player.selectedStageNum = *highest;
}

// Answers 0 when no active main stage has been cleared. Other stage types are left out, however
// high their numbers.
int SaveLoader::GetMaxStageClearData() {
    int highest = 0;
    for (const auto& stage : Player().S_StageDatas) {
        if (IsActiveMainStage(stage->stageNum) && stage->clearLevel != S_StageData::kNeverCleared) {
            highest = std::max(highest, stage->stageNum);
        }
    }
    return highest;
}

// Covers stages of every type, and failed runs as well as clears; 0 before the first run.
int SaveLoader::Get_BestPlayTime() {
    int best = 0;
    for (const auto& stage : Player().S_StageDatas) best = std::max(best, stage->bestTimeSecond);
    return best;
}

// Never null: a stage without a record gets an unplayed one, so even a mere look-up can lengthen
// the list. Changes made through the result are changes to the save.
std::shared_ptr<S_StageData> SaveLoader::Get_stageData(int stage) {
    SharedList<S_StageData>& stages = Player().S_StageDatas;
    const auto found = FindRecord(stages, &S_StageData::stageNum, stage);
    return found ? found : AddRecord(stages, S_StageData::Unplayed(stage));
}

void SaveLoader::Save_StageData(bool isClear, int stageNum, int stageLevel, int timer, int floorNum,
                                int missionProgress) {
    if (isClear) {
        RecordClear(*Get_stageData(stageNum), stageLevel, timer, floorNum, missionProgress);
    } else {
        RecordFailure(*Get_stageData(stageNum), timer, floorNum, missionProgress);
    }

    if (stageLevel == kNormalLevel) {
        // Only runs at level 0 reach chests. A clear reaches each chest of the stage, a failure
        // those whose checkTime lies below the floor: failing on floor 5 takes in a checkTime of
        // 4, but not one of 5.
        for (const auto* row : DataBase::Inst->mSO_StageData.Get_StageRewardData_AtlevelAll(stageNum, kNormalLevel)) {
            if (!isClear && row->checkTime >= floorNum) continue;
            // A chest that already has a record is found rather than added again, so repeating a
            // stage does not list it twice.
            FindOrAddRecord(Player().S_StageRewardGetDatas, &S_StageRewardGetData::stageRewardNum,
                            S_StageRewardGetData::Key(stageNum, kNormalLevel, row->rewardNum));
        }
    }
    Save();
}

// Sets the level as given, without the comparison that RecordClear makes, and leaves the best run
// alone.
void SaveLoader::Save_StageClear(int stageNum, int stageLevel) {
    Get_stageData(stageNum)->clearLevel = stageLevel;
    Save();
}

// Null until a run has reached the chest, as the record is only added then or on opening.
std::shared_ptr<S_StageRewardGetData> SaveLoader::Get_StageRewardGetData(int stage, int level, int rewardNum) {
    return FindRecord(Player().S_StageRewardGetDatas, &S_StageRewardGetData::stageRewardNum,
                      S_StageRewardGetData::Key(stage, level, rewardNum));
}

std::shared_ptr<S_StageRewardGetData> SaveLoader::Get_StageRewardGetData_Level0Ready() {
    return FirstChapterChest(Player().S_StageRewardGetDatas, S_StageRewardGetData::kReached);
}

// Searches from the end of the list, so the answer is the opened chest that stands last in it, not
// the one opened most recently.
std::shared_ptr<S_StageRewardGetData> SaveLoader::Get_StageRewardGetData_Level0AlreadyGetLast() {
    return FirstChapterChest(Player().S_StageRewardGetDatas | std::views::reverse, S_StageRewardGetData::kOpened);
}

void SaveLoader::Save_StageRewardData(int stage, int level, int rewardNum,
                                      const std::vector<const StageRewardData*>& rows) {
    // The mark goes out in the same write as the grant: a game killed in between would pay the chest again.
    SaveTogether([&] {
        std::vector<S_ItemData> stacks;
        for (const StageRewardData* row : rows) {
            // Ids below kFirstItemId are equipment. For these rows the count column holds the
            // rarity, not an amount.
            if (row->itemID < DataBase::kFirstItemId) {
                Save_GetEquipItem(row->itemID, static_cast<Rarity>(row->count), 1, 0);
            } else {
                stacks.push_back({row->itemID, row->count});
            }
        }
        // The stacks are handed over as one list after the loop, so that currencies among them
        // still take their own routes in Save_GetItem.
        Save_GetItem(std::move(stacks));
        FindOrAddRecord(Player().S_StageRewardGetDatas, &S_StageRewardGetData::stageRewardNum,
                        S_StageRewardGetData::Key(stage, level, rewardNum))
            ->getState = S_StageRewardGetData::kOpened;
        Save();
    });
}

// The selection changes during the call itself; the returned task covers only the wait for the
// disk.
Task<> SaveLoader::Save_SelectedStageNum(int changeStageNum) {
    Player().selectedStageNum = changeStageNum;
    return SaveAndWait();
}

Task<> SaveLoader::Save_SelectedChallengeLevel(int challengeLevel, bool isExStage) {
    Player().selectedChallengeLevel = challengeLevel;
    Player().isExStage = isExStage;
    return SaveAndWait();
}

// Both fields are set before the one save at the end, so the stage and its level are stored
// together. The EX flag is cleared on the way.
Task<> SaveLoader::Save_StageAndLevel(int changeStageNum, int challengeLevel) {
    Player().selectedStageNum = changeStageNum;
    return Save_SelectedChallengeLevel(challengeLevel, false);
}

// The EX stage has a number of its own, so the main stage selection is still there when the player
// returns to it.
Task<> SaveLoader::Save_ExStageAndLevel(int changeStageNum, int challengeLevel) {
    Player().exStageNum = changeStageNum;
    return Save_SelectedChallengeLevel(challengeLevel, true);
}

// The count goes up in memory first and stays up if the write fails.
Task<> SaveLoader::Save_TotalPlayCount() {
    Player().totalPlayCount++;
    return WithoutFailing(SaveAndWait());
}

Task<> SaveLoader::Save_TotalEndCount() {
    Player().totalEndCount++;
    return WithoutFailing(SaveAndWait());
}

int SaveLoader::Get_TotalPlayCount() { return Player().totalPlayCount; }

int SaveLoader::Get_TotalEndCount() { return Player().totalEndCount; }

// The buff comes first, the debuff second.
std::pair<int, int> SaveLoader::Get_DailyChallenge_BuffIndex() {
    return {Player().dailyChallenge_buff, Player().dailyChallenge_debuff};
}

// With 2 plays a day, a play count of 1 leaves 1.
int SaveLoader::Get_DailyChallenge_RestCount() { return kDailyChallengePlaysPerDay - Player().dailyChallengePlayCount; }

Task<> SaveLoader::Save_DailyChallenge_PlayCount(int addCount) {
    Player().dailyChallengePlayCount += addCount;
    return SaveAndWait();
}

}  // namespace duskrun
