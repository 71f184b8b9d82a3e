#pragma once

#include <string>

namespace duskrun {

enum class MissionType : int;

enum class MissionStateType { NoClear = 0, Clear = 10, ClearClaim = 100 };

/// The progress of one daily or weekly mission.
struct S_MissionData {
    int missionCount = 0;
    std::string missionId;
    MissionStateType missionState = MissionStateType::NoClear;

    /// The type of its row in the mission table; `Mission_None` when the table has no such row.
    MissionType GetMissionType() const;
};

/// A chest that mission points open.
struct S_MissionRewardData {
    static constexpr int kLocked = 0;
    static constexpr int kReady = 1;
    static constexpr int kOpened = 2;

    int rewardId = 0;
    int rewardState = kLocked;
};

/// An achievement whose gems have been claimed.
struct S_AchieveRewardData {
    int achieveId = 0;
    bool hasObtained = false;
};

/// The lifetime counters that achievements are measured by.
struct AchieveStatistics {
    int loginDays = 0;
    int mainStagePlayCount = 0;
    int patrolCoinTotal = 0;
    int gemSpendTotal = 0;
    int payToStaminaCount = 0;
    int equipObtainTotal = 0;
    int excellentEquipTotal = 0;
    int chargeTotal = 0;
    int openGachaCount = 0;
    int equipMergeCount = 0;
    int defeatMonsterTotal = 0;
    int defeatBossTotal = 0;
    int dailyChallengePlayCount = 0;
};

}  // namespace duskrun
