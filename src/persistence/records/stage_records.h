#pragma once

namespace duskrun {

/// How far the player has come on one stage.
struct S_StageData {
    static constexpr int kNeverCleared = -1;

    int stageNum = 0;
    int clearLevel = 0;  ///< The highest challenge level cleared, or `kNeverCleared`.
    int bestTimeSecond = 0;
    int bestFloorNum = 0;
    int bestMissionProgress = 0;  ///< The kill mission's progress on the best floor.
    int OpenTresureCount = 0;

    /// The record of a stage that has not been played yet.
    static S_StageData Unplayed(int stage) {
        return {.stageNum = stage, .clearLevel = kNeverCleared, .bestFloorNum = 1};
    }
};

/// A chapter chest or a challenge chest that the player has reached.
struct S_StageRewardGetData {
    static constexpr int kReached = 0;
    static constexpr int kOpened = 1;

    int stageRewardNum = 0;  ///< See `Key`.
    int getState = kReached;

    static constexpr int Key(int stage, int level, int rewardNum) { return stage * 100 + level * 10 + rewardNum; }
    int Stage() const { return stageRewardNum / 100; }
    int Level() const { return stageRewardNum % 100 / 10; }
    int RewardNum() const { return stageRewardNum % 10; }
};

}  // namespace duskrun
