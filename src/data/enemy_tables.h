#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/rows.h"

namespace duskrun {

/// One kind of enemy. Its HP and damage are factors of the stage's base values.
struct EnemyData {
    /// `Wall` enemies form the arena around a boss.
    enum class EnemyType { Normal, Elite, Boss, Wall };
    enum class MovingType { TargetPlayer, Random, StopAndGo };

    int index = 0;
    std::string name;  ///< A working name.
    int hpRate = 0;
    int increaseHp = 0;        ///< Weighed by the challenge level, like the other `increase` fields.
    float timeGrowRateHP = 0;  ///< Multiplied by the minutes elapsed plus one.
    int damage_col = 0;        ///< Contact damage.
    int increaseDamage_col = 0;
    float timeGrowRateDamage = 0;
    std::string obejctModelPath;
    EnemyType EType = EnemyType::Normal;
    int moveSpeed = 0;
    int increaseMoveSpeed = 0;
    int speed_NB = 0;  ///< Knock-back.
    int duration_NB = 0;
    MovingType MType = MovingType::TargetPlayer;
    bool ignoreWall = false;
    int digWallPow = 0;     ///< Above 0 it digs through rocks.
    int dropItemIndex = 0;  ///< A field item; 0 is an experience ball of a drawn size.
    int dropCount = 0;
    int deadTrap = 0;       ///< The attack unit that its death skill leaves.
    std::string exSkill_1;  ///< The id of its death skill, or empty.
};

/// One attack of an enemy, or what a bullet or a dead enemy leaves behind. Times are milliseconds.
struct AttackUnitData {
    enum class AttackType {
        bullet_line,
        bullet_allAround,
        bullet_ougi,
        bullete_hensa,
        bullet_hensa_l,
        bullet_hensa_r,
        tackle,
        tackleBullet,
        tackleReadyLine,
        bullet_playerAroundRrandom,
        bullet_playerAroundCircle,
        generateEnemy,
    };
    enum class BulleteType { Normal, Reflect, PoisonTrap, Curve, Chase, Boomerang };
    /// What destroys the bullet.
    enum class WeekType { None, Fire, Sword };

    static constexpr int kEveryStage = -1;

    int index = 0;  ///< The owner's id, or the id that a `deadAttackId` or `deadTrap` names.
    int stage = 0;
    AttackType AType = AttackType::bullet_line;
    int createCount = 0;
    float damage = 0;
    int duration = 0;  ///< Between the objects of a volley.
    BulleteType BType = BulleteType::Normal;
    WeekType WType = WeekType::None;
    float speed = 0;
    int lifeTime = 0;
    int readyTime = 0;        ///< The wait before the attack.
    int unitCreateCount = 0;  ///< Volleys in one attack.
    int unitCreateDuration = 0;
    std::string attackObjectPath;  ///< The bullet's template; for `generateEnemy`, an enemy id.
    int deadAttackId = 0;          ///< The unit that a bullet leaves when it ends, or -1.
};

/// A death skill that an enemy's `exSkill_1` can name.
struct EnemySkillData {
    /// `DestinyBond` explodes and then leaves the enemy's trap; `DeadTrap` only leaves it.
    enum class Kind { Nothing, DestinyBond, DeadTrap };

    std::string skillId;
    Kind kind = Kind::Nothing;
};

/// The enemies and their attacks.
struct SO_DB_Enemy {
    Rows<EnemyData> allEnemyDatas;
    Rows<AttackUnitData> allAttackUnitDatas;
    Rows<EnemySkillData> enemySkills;
    int enemyLayerIndex = 0;     ///< The physics layer of enemies that walls stop.
    int flyEnemyLayerIndex = 0;  ///< That of enemies that pass them.

    const EnemyData* Get_EnemyData(int index) const;
    /// Null when there is no elite.
    const EnemyData* Get_EnemyData_RandomEliete() const;
    const AttackUnitData* Get_AttackUnitData(int index) const;
    std::vector<const AttackUnitData*> Get_AttackUnitAllDatas(int enemyID, int stageNum) const;
};

/// An enemy and its share of a wave, in percent.
struct EnemyGenerateData {
    int enemyIndex = 0;
    int rate = 0;
};

/// A wave: what spawns until the stage timer reaches `endTimer`.
struct GenerateSettingNormal {
    int stage = 0;
    int index = 0;
    float endTimer = 0;
    int enemyId_0 = 0;
    int rate_0 = 0;
    int enemyId_1 = 0;
    int rate_1 = 0;
    int enemyId_2 = 0;
    int rate_2 = 0;
    int duration_generate = 0;  ///< Milliseconds between spawn steps.
    int generateCount = 0;      ///< Enemies in a step.
    int radius = 0;             ///< Of the spawn ring.

    std::array<EnemyGenerateData, 3> EnemyGenerateDatas() const {
        return {{{enemyId_0, rate_0}, {enemyId_1, rate_1}, {enemyId_2, rate_2}}};
    }
};

/// An event that fires when the stage timer reaches `checkTime`.
struct GenerateSettingSpecial {
    /// `LinerMove` sweeps a line of enemies across the field.
    enum class Type { EnemyRush, EliteAppear, BossAppear, LinerMove };
    enum class WallType { circle, squeare };

    int stage = 0;
    int index = 0;
    float checkTime = 0;
    Type SP_type = Type::EnemyRush;
    int enemyID_Elite = 0;
    int enemyID_boss = 0;
    int enemyID_boss2 = 0;  ///< Joins on a challenge level with `doubleBoss`.
    int hpRate_boss = 0;
    WallType W_type = WallType::circle;
    int enemyCount_wall = 0;
    int wallSize = 0;
    int enemyID_wall = 0;  ///< -1 for no arena.
    int enemyID_liner = 0;
    int enemyCount_liner = 0;
    int moveSpeed_liner = 0;
};

/// The waves and events of every stage.
struct SO_EnemyGenerate {
    int maxEnemyCount = 0;
    Rows<GenerateSettingNormal> enemyGenerateDatas_normal;
    Rows<GenerateSettingSpecial> enemyGenerateDatas_special;

    std::vector<const GenerateSettingNormal*> Get_EnemyGenerateDatas_Normal(int stageNumber) const;
    std::vector<const GenerateSettingSpecial*> Get_EnemyGenerateDatas_Special(int stageNumber) const;
};

}  // namespace duskrun
