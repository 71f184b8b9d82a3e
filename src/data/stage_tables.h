#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/rows.h"
#include "data/scroll_type.h"
#include "engine/render/sprite.h"

namespace duskrun {

enum class StageType { Normal, daily_Coin, daily_Challenge };

/// What a run needs to know about its stage before it starts.
struct StageData {
    int stage = 0;
    std::string stageName;  ///< A working name; screens show a term.
    StageType stageType = StageType::Normal;
    int isActive = 0;        ///< 1 when it can be played.
    int clearTimeCount = 0;  ///< The stage's length in seconds.
    int clearItemCoin = 0;   ///< Paid in full on a clear and by half on a failure, like `clearItemExp`.
    int clearItemExp = 0;
    int baseHp = 0;  ///< -1 takes this and `baseAttack` from the highest cleared main stage.
    float baseAttack = 0;
    int randomItemCount = 0;  ///< Blueprint rewards on a clear.
    int fieldNum = 0;         ///< The ground's tile set.
    ScrollType scrollType = ScrollType::Free;
    int BGM_normal = 0;
    int BGM_boss = 0;
};

struct FloorData {
    int stage = 0;
    int floor = 0;
    int floorUpTime = 0;  ///< The stage-timer second at which this floor ends and the next begins.
    bool isLastFloor = false;
};

/// How one challenge level hardens a stage. Level 0 is plain play.
struct ChallengeLevelData {
    int stage = 0;
    int challengeLevel = 0;
    float speedUpRate = 0;   ///< Weighs the enemies' `increaseMoveSpeed`.
    float dropDownRate = 0;  ///< Lowers the chance of an item box.
    float attackUpRate = 0;  ///< Weighs the enemies' `increaseHp` and `increaseDamage_col`.
    int darkness = 0;
    int doubleBoss = 0;
};

/// A modifier that the daily challenge may draw.
struct DailyChallengeData {
    static constexpr int kBuff = 0;
    static constexpr int kDebuff = 1;

    int index = 0;
    int type = 0;
    int isActive = 0;
    std::string description;
    int notSelectIndex = 0;  ///< The debuff that never comes with this buff.
    float value = 0;
};

/// One item of a chapter chest or a challenge reward.
struct StageRewardData {
    int stage = 0;
    int level = 0;
    int rewardNum = 0;
    int checkTime = 0;  ///< The floor that must be passed.
    int itemID = 0;
    int count = 0;  ///< For equipment, its rarity.
};

struct StageIconSetting {
    int stageIndex = 0;
    Sprite sprite_stageIcon;
};

/// The stages, with their floors, challenge levels, rewards and icons, and the daily challenge's modifiers.
struct SO_StageData {
    using StageType = duskrun::StageType;

    Rows<StageData> stageDatas;
    Rows<FloorData> floorDatas;
    Rows<ChallengeLevelData> challengeLevelDatas;
    Rows<DailyChallengeData> dailyChallengeDatas;
    Rows<StageRewardData> StageRewardDatas;
    Rows<StageIconSetting> stageIconSettings;

    const StageData* Get_StageData(int stageNum) const;
    /// 10 for an unknown stage.
    int Get_EnemyBaseHp(int stageNum) const;
    /// 900 for an unknown stage.
    int Get_StageClearTimer(int stageNum) const;
    std::vector<const StageData*> Get_StageDataAll_StageType(StageType type) const;
    const FloorData* GetFloorData(int stageNum, int floorNum) const;
    const ChallengeLevelData* Get_ChallengeLevelData(int stageNum, int level) const;
    const DailyChallengeData* Get_DailyChallengeData(int type, int index) const;
    /// An active buff and an active debuff that it allows. Either is null when the table has none to offer.
    std::pair<const DailyChallengeData*, const DailyChallengeData*> Get_RandomBuffDebuffData() const;
    std::vector<const StageRewardData*> Get_StageRewardData(int stageNum, int level, int rewardNum) const;
    std::vector<const StageRewardData*> Get_StageRewardData_AtlevelAll(int stageNum, int level) const;
    const StageIconSetting* Get_StageIconData(int index) const;
};

/// The kill mission of one floor.
struct InGameMissionData {
    int stage = 1;
    int floor = 100;
    int timeLimit = 120;  ///< Seconds.
    int requireCount = 100;
    int clearSkipTime = 999;  ///< The second that the stage timer jumps to on success.
};

struct SO_InGameMissionData {
    Rows<InGameMissionData> inGameMissionDatas;

    /// Null, without a log line, for a floor that has no mission.
    const InGameMissionData* GetInGameMissionData(int stage, int floor) const;
    const Rows<InGameMissionData>& ApplyCsvData(std::string_view text);
};

}  // namespace duskrun
