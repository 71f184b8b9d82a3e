#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/item_tables.h"
#include "data/rarity.h"
#include "data/rows.h"
#include "engine/render/sprite.h"

namespace duskrun {

struct S_EquipItemData;

/// Weapon, pendant, gloves, clothes, belt and shoes, numbered from 0.
inline constexpr int kEquipPartCount = 6;

/// A kind of equipment.
struct EquipItemData {
    int id = 0;
    int part = 0;
    int isSClass = 0;  ///< Stronger, and never drawn at random.
    Sprite sprite;

    std::string GetLocName() const;
    std::string GetLocDescription() const;
    /// What the piece gains at this rarity.
    std::string GetLocRarityDescription(Rarity rarity) const;

    std::string name() const { return GetLocName(); }
    std::string description() const { return GetLocDescription(); }
    std::string normalRarityText() const { return GetLocRarityDescription(Rarity::normal); }
    std::string goodRarityText() const { return GetLocRarityDescription(Rarity::good); }
    std::string betterRarityText() const { return GetLocRarityDescription(Rarity::better); }
    std::string excellentRarityText() const { return GetLocRarityDescription(Rarity::excellent); }
    std::string epicRarityText() const { return GetLocRarityDescription(Rarity::epic); }
    std::string legendRarityText() const { return GetLocRarityDescription(Rarity::legend); }
};

struct SO_EquipItemData {
    Rows<EquipItemData> EquipItemDatas;
    /// The icons that the rows had before the last import.
    std::vector<ItemSpriteData> spriteDatas;

    const EquipItemData* Get_EquipItemData(int id) const;
    /// Any kind that is not S-class; null when there is none.
    const EquipItemData* Get_RandomEquipItem() const;
    const EquipItemData* Get_RandomEquipItem_InGameDrop() const { return Get_RandomEquipItem(); }
    /// Empty for a piece of an unknown kind.
    std::string Get_RarityText(const S_EquipItemData& piece) const;

    /// Replaces the rows; an id that was there before keeps its icon.
    void OverrideEquipItemData(std::vector<EquipItemData> rows);
};

enum class EnhanceType { attack, hp };

/// The stat of one part at each rarity: `base` at level 1, plus `delta` for each further level. Each star of an
/// excellent or epic piece adds `levelUpRate_base` of the base, and `levelUpValue_delta` to the delta.
struct EquipItemParameter {
    int part = 0;
    EnhanceType enhanceType = EnhanceType::attack;
    int normal_base = 0;
    int normal_delta = 0;
    int good_base = 0;
    int good_delta = 0;
    int better_base = 0;
    int better_delta = 0;
    int excellent_base = 0;
    int excellent_delta = 0;
    float excellent_levelUpRate_base = 0;
    int excellent_levelUpValue_delta = 0;
    int epic_base = 0;
    int epic_delta = 0;
    float epic_levelUpRate_base = 0;
    int epic_levelUpValue_delta = 0;
    int legend_base = 0;
    int legend_delta = 0;
    float baseupRate_SRank = 0;  ///< Multiplies the base of an S-class piece from excellent up.
    int maxLevel_normal = 0;
    int maxLevel_good = 0;
    int maxLevel_better = 0;
    int maxLevel_excellent = 0;
    int maxLevel_epic = 0;
    int maxLevel_legend = 0;
    int maxLevel_delta = 0;  ///< For each star, from excellent up.

    /// The stat of a piece of this part; 0 for a rarity that is none.
    int StatOf(const S_EquipItemData& piece, bool isSClass) const;
};

struct SO_EquipItemParameter {
    Rows<EquipItemParameter> EquipItemParameters;

    /// The stat that a piece adds to the hero; 0 HP when the registry lacks its kind or its part.
    std::pair<EnhanceType, int> GetEnhanceData(const S_EquipItemData& piece) const;
    /// `hp` for an unknown part.
    EnhanceType Get_EnhanceType(int part) const;
    /// -1 for an unknown rarity or part.
    int Get_MaxLevel(const S_EquipItemData& piece) const;
    const EquipItemParameter* OfPart(int part) const;
};

/// What it costs to take a piece from `level` to the next.
struct EquipEnhanceCost {
    int level = 0;
    int requiredCoin = 0;
    int requiredItem = 0;  ///< Blueprints of the piece's part.
};

struct SO_EquipEnhanceCost {
    Rows<EquipEnhanceCost> EquipEnhanceCosts;

    const EquipEnhanceCost* Get_EnhanceCostData(int level) const;
};

/// What a piece of one rarity and star level needs for a merge, and what it becomes.
struct EquipMergeCost {
    int rarity = 0;
    int starLevel = 0;
    int requiredType = 0;  ///< Which pieces may be its material, 0 to 3.
    int requiredCount = 0;
    int afterMergedRarity = 0;
    int afterMergedStarLevel = 0;
};

struct SO_EquipMergeCost {
    Rows<EquipMergeCost> EquipMergeCosts;

    const EquipMergeCost* Get_MergeCostData(Rarity rarity, int starLevel) const;
};

/// An effect that a kind of equipment gains at a rarity.
struct EquipRaritySkill {
    /// When it triggers.
    enum class CheckType {
        none,
        allTime,
        HP100,
        HP50_over,
        HP50_under,
        atDestroyEnemy,
        atDestroyBoss,
        atDestroyEnemy_200times,
        atCure,
        atDamaged,
        atRevival,
        at60sec,
        at30sec,
        barrierbreak,
        atSkillCont,
    };
    /// Whom it affects.
    enum class TargetType {
        player,
        allEnemy,
        normalEnemy,
        boss,
        enemyHP100,
        enemyInArea,
        playerFollow,
        atPlayerPosi,
        atEnemyPosi,
        excellentSkill,
    };
    /// What it does.
    enum class SkillType {
        attackUp,
        hpUp,
        cureRateUp,
        moveRateUp,
        criticalRateUp,
        killRateUp,
        coolTimeDown,
        supportSkillUp,
        damageCut,
        createCircle,
        createExplode,
        cureHp,
        revival50,
        revival100,
        barrier,
        excellentUp,
        excellentStackUp,
        excellentScaleUp,
        MoveRateDown,
        regen,
        criticalDamageUpRate,
    };
    /// When it ends.
    enum class EndType { none, HP100_under, HP50_over, HP50_under, damaged, waitTime };

    int index = 0;  ///< The equipment's id.
    int partId = 0;
    Rarity rarity = Rarity::normal;
    CheckType checkType = CheckType::none;
    TargetType targetType = TargetType::player;
    SkillType skillType = SkillType::attackUp;
    EndType endType = EndType::none;
    int stackable = 0;
    int ignoreRarity = 0;
    float value = 0;
    int lifeTime = 0;
    std::string createObjectName;  ///< The address of the object it creates.
    float damageRate = 0;
    int maxCount = 0;
};

struct SO_EquipRaritySkill {
    using CheckType = EquipRaritySkill::CheckType;
    using TargetType = EquipRaritySkill::TargetType;
    using SkillType = EquipRaritySkill::SkillType;
    using EndType = EquipRaritySkill::EndType;

    Rows<EquipRaritySkill> EquipRaritySkills;

    std::vector<const EquipRaritySkill*> Get_RaritySkillData_All(int index, Rarity rarity) const;
    const EquipRaritySkill* Get_RaritySkillData(int index, Rarity rarity) const;
};

}  // namespace duskrun
