#pragma once

#include "engine/scene/template.h"
#include "skills/player_attack_base.h"
#include "skills/weapon/weapon_kind.h"

namespace duskrun {

class ClipPlayer;
class Player_attackSkill_000;
class Player_EquipRaritySkillManager;
class UI_PlayerAttackGauge;

/// The controller of a weapon. The scene has one of each kind, and only the equipped one ever starts. Unlike a skill it
/// drives the gauge under the hero, and gains perks from the weapon's rarity.
///
/// The six patterns are in weapon_volleys.cpp.
class Player_AttackCont_000 : public PlayerAttackBase {
public:
    /// The rivet gun aims within this many degrees of the hero's way, and reloads for this many cool-downs.
    int searchAngleHalf_skill001 = 25;
    int skill001_CTRate = 7;
    /// Its magazine: what is left, its size, and what a kill gives back under the perk.
    int counter_skill1 = 0;
    int counterInitial_skill1 = 6;
    int bulletCureCount = 1;

    /// How far from the hero the sickle cuts.
    float skill003_positionOffset = 10;
    AttackPool list_skill0sub_pool;

    /// The sunshard blade's volleys since its last spin, and the look of that spin.
    int skill005_counter = 0;
    Template skill005_aroundSlash;

    explicit Player_AttackCont_000(WeaponKind kind) : PlayerAttackBase(static_cast<int>(kind)) {}

    /// The perks of the equipped weapon's rarity, as the hero's rarity skills have them.
    float damageRate_onlyEquipSkill() const;
    bool skill000_isFirstLevel2() const;
    int skill001_coolTimeDownValue() const;
    bool skill001_isBulletCure() const;
    int skill002_addLifeTime() const;
    int skill003_attackUnitAddCount() const;
    bool skill003_isAddWave() const;
    float skill004_nockBackRate() const;

    void BulletCureCall();
    void Skill003_HPCure();

private:
    void OnParametersChanged() override;
    void OnFirstLevel() override;
    Task<> Rest(CancelToken stop) override;
    Task<> Volley(CancelToken stop) override;
    bool KeepsAttacking() const override { return currentAttackState != AttackState::Idling; }

    WeaponKind Kind() const { return static_cast<WeaponKind>(skillIndex); }
    static const Player_EquipRaritySkillManager& Perks();
    static UI_PlayerAttackGauge& Gauge();

    void FillMagazine();
    Task<> Reload(CancelToken stop);

    /// The loop of each kind.
    Task<> Skill_0_Start() { return StartAttack(); }
    Task<> Skill_1_Start() { return StartAttack(); }
    Task<> Skill_2_Start() { return StartAttack(); }
    Task<> Skill_3_Start() { return StartAttack(); }
    Task<> Skill_4_Start() { return StartAttack(); }
    Task<> Skill_5_Start() { return StartAttack(); }

    /// The volleys of the six kinds: picks, rivets, gravel, slashes with their waves, the hammer's swing and the
    /// blade's fans.
    Task<> State_attacking(CancelToken stop);
    Task<> State_attacking_1(CancelToken stop);
    Task<> State_attacking_2(CancelToken stop);
    Task<> State_attacking_3(CancelToken stop);
    Task<> State_attacking_4(CancelToken stop);
    Task<> State_attacking_5(CancelToken stop);
    Task<> CastFans(float baseAngle);
    void Skill5_AttackObject_Create(float baseAngle, float deltaAngle, bool isEvolveObj);

    /// A new object, for the main pool placed on the controller, for the pool of waves as the template has it.
    AttackObject& GetAttackObject(bool _isMain);
    /// A free main object, placed and turned.
    Player_attackSkill_000& TakeTurned(float rotation);
    /// The sound of an object that has just left, and the wait for the next.
    Wait AfterShot(CancelToken stop) const;

    Ref<ClipPlayer> animSKill005_aroundSlash;
};

}  // namespace duskrun
