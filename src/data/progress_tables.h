#pragma once

#include <string>
#include <vector>

#include "data/rows.h"
#include "engine/render/sprite.h"

// What grows between runs: the player's rank, his talents and the patrol's pay.

namespace duskrun {

/// The rank experience that leads from the rank below to `rank`.
struct RankExp {
    int rank = 0;
    int requiredExp = 0;
};

struct SO_RankExpList {
    Rows<RankExp> rankExps;

    /// What the next rank needs; 1000000 at the top.
    int GetRequireRankExp(int nowRank) const;
};

/// One step of the talent track, paid in coins.
struct TalentData {
    static constexpr int kAttack = 0;
    static constexpr int kHp = 1;
    static constexpr int kReduceDamage = 2;
    static constexpr int kCure = 3;

    int level = 0;
    int requiredPlayerRank = 0;
    int levelCheck = 0;  ///< 1 on the first step of its rank.
    int talentType = 0;  ///< The stat it raises, one of the four above.
    int enhanceValue = 0;
    int cost = 0;
};

/// One of the four stats of the talent track.
struct TalentType {
    int id = 0;  ///< The number of its texts.
    int talentType = 0;
    std::string locNamePath;
    std::string locDescPath;
    std::string locFlavorTextPath;
    Sprite sprite;

    std::string GetLocNameTitle() const;
    std::string GetLocDescription() const;
    /// With `value` in place of every "[A]".
    std::string GetLocDescription(int value) const;
};

/// A special talent beside the track, paid in its own material.
struct SPTalentData {
    int level = 0;
    int requiredPlayerRank = 0;
    int cost = 0;
    mutable int baseTalentLv = 0;  ///< The step it sits beside; the talent screen works it out.
    std::string talentName;        ///< The effect that a run applies.
    float value = 0;

    std::string GetLocNameTitle() const;
    std::string GetLocDesc() const;
    std::string GetLocEnhanceName() const { return GetLocDesc(); }
};

/// What the bought talent steps add to the hero.
struct TalentBonus {
    int attack = 0;
    int hp = 0;
    int reduceDamage = 0;
    int cure = 0;

    bool operator==(const TalentBonus&) const = default;
};

struct SO_TalentData {
    Rows<TalentData> talentDatas;  ///< In the order they are bought.
    Rows<TalentType> talentTypes;
    Rows<SPTalentData> spTalentDatas;

    const TalentData* Get_TalentData(int level) const;
    const TalentType* Get_TalentType(int type) const;
    const SPTalentData* Get_SPTalentData(int level) const;
    /// Null, without a log line, for a rank that has none.
    const SPTalentData* Get_SPTalentData_ReqiredRank(int rank) const;
    /// The bonus of the steps that the player has bought.
    TalentBonus Get_TalentEnhanceData() const;
    TalentBonus BonusOfFirstSteps(int stepCount) const;

    /// Replaces the stats; one that was there before keeps its icon.
    void OverrideTalentTypes(std::vector<TalentType> rows);
};

/// What an hour of patrol pays once `chapterLevel` is cleared. The getters include the passes' bonus.
struct PatrolReward {
    int chapterLevel = 0;
    int rateCoin = 0;
    int rateExp = 0;
    float enhanceItemCount = 0;
    float equipItemCount = 0;

    static float GetBonusRate();
    int GetRateCoin() const;
    int GetRateExp() const;
    float GetEnhanceItemCount() const;
    float GetEquipItemCount() const;
};

struct SO_PatrolReward {
    Rows<PatrolReward> patrolRewardDatas;

    const PatrolReward* Get_PatrolRewardData(int clearedChapterLevel) const;
};

}  // namespace duskrun
