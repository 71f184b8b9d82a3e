#pragma once

#include <string>
#include <vector>

#include "data/effect_tables.h"
#include "data/rows.h"
#include "engine/render/sprite.h"

// Skills and power-ups share one range of indexes: skills lie below 100, power-ups from 100 on.

namespace duskrun {

/// One level of one skill. Times are milliseconds.
struct skillLevelParameter {
    static constexpr int kHighestLevel = 5;
    static constexpr int kEvolvedLevel = 10;

    int skillId = 0;
    int level = 0;
    float damageRate = 0;  ///< Of the hero's attack.
    int createCount = 0;
    int duration_generatingRestTime = 0;  ///< Between volleys.
    int duration_objCreate = 0;           ///< Between the objects of a volley.
    float objectScale = 0;
    int moveSpeed = 0;
    int lifeTime = 0;
    std::string pf_attackObject;  ///< A template's address, for a skill whose object changes with its level.
    std::string levelUpMassage;   ///< A working note.
};

/// One skill. The `pf_` fields are the addresses of its attack objects' templates; its names are working names.
struct SO_SkillParameter {
    int skillIndex = 0;  ///< For a weapon, its item id.
    std::string skillName;
    std::string skillDetail;
    Sprite skillSprite;
    int requiredEvolveSkillID = 0;  ///< The skill or power-up that its evolution needs.
    SO_Ani_DamageColor::ColorType colorType = SO_Ani_DamageColor::ColorType::Normal;
    float nockBackRate = 0;
    bool isEquipOnly = false;  ///< A weapon: only there when equipped.
    std::string pf_attackObject;
    std::string pf_attackObject_sub;
    Rows<skillLevelParameter> LevelParameter;  ///< Level 1 first.
    int maxLevel = skillLevelParameter::kHighestLevel;
    std::string skillName_Evo;
    std::string skillDetail_Evo;
    Sprite skillSprite_Evo;
    std::string pf_attackObject_Evo;
    const skillLevelParameter* EvolveData = nullptr;
};

struct SO_DB_Skill {
    Rows<SO_SkillParameter> skills;
    Rows<skillLevelParameter> levelRows;  ///< The whole sheet; each skill's `EvolveData` points into it.

    const SO_SkillParameter* GetSkillData(int skillIndex) const;
    /// The skills whose evolution needs this skill or power-up.
    std::vector<const SO_SkillParameter*> GetSkillData_RequiredIDatEvolve(int requiredIDatEvelove) const;
    /// Deals the rows out to their skills. A skill that has none keeps its levels.
    void OverrideLevels(std::vector<skillLevelParameter> rows);
};

enum class PowerUpType {
    damageUp,
    guardUp,
    maxHPUp,
    cureHP,
    coolTimeDown,
    attackObjectSpeedUp,
    attackLifeTimeUp,
    attackAreaUp,
    moveSpeedUp,
    itemGetAreaUp,
    ExpUp,
    CoinUp,
};

/// A stat that the hero can raise at a level-up. Fields without `ingame` are about levels bought outside a run.
struct SO_PowerUp {
    static constexpr int kFirstIndex = 100;

    std::string powerUpName;
    PowerUpType type = PowerUpType::damageUp;
    std::string detail;
    Sprite spriteIcon;
    float levelUpValue = 0;
    int maxLevel = 0;
    int cost = 0;
    bool isExistIngame = false;
    float levelUpValue_ingame = 0;
    int maxLevel_ingame = 0;

    int index() const { return static_cast<int>(type) + kFirstIndex; }
};

struct SO_DB_PowerUp {
    using type = PowerUpType;

    Rows<SO_PowerUp> SO_PowerUps;
    SO_PowerUp SO_curePortion;  ///< The card that heals.

    static int Get_Index(PowerUpType type) { return static_cast<int>(type) + SO_PowerUp::kFirstIndex; }
    const SO_PowerUp* Get_PowerUpDate_Index(int index) const;
    const SO_PowerUp* Get_PowerUpData_CurePortion() const { return &SO_curePortion; }
};

}  // namespace duskrun
