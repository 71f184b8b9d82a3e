#pragma once

#include <vector>

namespace duskrun {

/// What is stored of one of a run's skills. The battle's own record adds its controller and table row.
struct StoredAttackUnit {
    enum class EnhanceState { Enhancable = 0, waitSurportSkillGet = 1, EvolveReady = 2, EvolveFinish = 3 };

    int skillIndex = 0;
    int skillLevel = 0;
    EnhanceState currentState = EnhanceState::Enhancable;
};

/// What is stored of one of a run's power-ups. The battle's own record adds its table row.
struct StoredPowerUp {
    int index = 0;
    int commonLevel = 0;
    int ingameLevel = 0;
    float upValue = 0;
    bool isEnhancable = false;
};

/// A snapshot of a run, from which the next floor starts or an interrupted run resumes.
struct StagePlayingData {
    int stageNumber = 0;
    int floorNumber = 0;
    int challengeLevel = 0;
    int timer = 0;
    float getCoin = 0;
    float getEquip = 0;
    float getEnhanceItem = 0;
    int killCount = 0;
    int killCountBoss = 0;
    int continueCount = 0;
    int inGameMissionProgress = 0;
    int inGameMissionTimer = 0;
    int playerLevel = 0;
    int exp = 0;
    std::vector<StoredAttackUnit> list_attackUnitSetting;
    std::vector<StoredPowerUp> list_powerUpData;
    float playerHP = 0;
    int loadCount = 0;  ///< Resumes since it was written.
};

}  // namespace duskrun
