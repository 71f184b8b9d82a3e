/*
 * Sets up a weapon's controller, starts the loop of its kind and paces its volleys. The rivet gun
 * counts a magazine and reloads when it is empty, while the other kinds show their cool-down on
 * the gauge. Perks and gauge are looked up through Player_Manager::Inst on each call, so that
 * instance must exist before they are used.
 */
#include "skills/weapon/weapon_controller.h"

#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "battle/hero/player_hp.h"
#include "battle/hero/player_manager.h"
#include "engine/anim/clip_player.h"
#include "skills/player_attack_manager.h"
#include "ui/battle/ui_player_attack_gauge.h"

namespace duskrun {
namespace {

/// Of the hero's full HP.
constexpr float kSlashCureShare = 0.03f;

}  // namespace

const Player_EquipRaritySkillManager& Player_AttackCont_000::Perks() {
    return *Player_Manager::Inst->mPlayer_EquipRaritySkillManager;
}

float Player_AttackCont_000::damageRate_onlyEquipSkill() const { return Perks().attackUpRate_onlyEquipDamage; }
bool Player_AttackCont_000::skill000_isFirstLevel2() const { return Perks().skill000_isFirstLevel2; }
int Player_AttackCont_000::skill001_coolTimeDownValue() const { return Perks().skill001_coolTimeDownValue; }
bool Player_AttackCont_000::skill001_isBulletCure() const { return Perks().skill001_isBulletCure; }
int Player_AttackCont_000::skill002_addLifeTime() const { return Perks().skill002_addLifeTime; }
int Player_AttackCont_000::skill003_attackUnitAddCount() const { return Perks().skill003_attackUnitAddCount; }
bool Player_AttackCont_000::skill003_isAddWave() const { return Perks().skill003_isAddWave; }
float Player_AttackCont_000::skill004_nockBackRate() const { return Perks().skill004_nockBackRate; }

UI_PlayerAttackGauge& Player_AttackCont_000::Gauge() { return *Player_Manager::Inst->mUI_PlayerAttackGauge; }

void Player_AttackCont_000::OnParametersChanged() {
    // The perk is a factor on top of the row's rate, and the cast cuts off the fraction: a base of
    // 50, a rate of 1.5 and a perk of 0.25 give 93.75, stored as 93.
    damage = static_cast<int>(Manager().BaseAttackDamage() * Row().damageRate * (1 + damageRate_onlyEquipSkill()));
}

void Player_AttackCont_000::OnFirstLevel() {
    // Past Idling, neither the set-up nor the loop is started a second time.
    if (currentAttackState != AttackState::Idling) return;
    Gauge().Initialize(skillIndex);

    if (Kind() == WeaponKind::Pick && skill000_isFirstLevel2()) {
        // The perk gives a level on every floor, but never the evolution.
        const AttackUnitSetting* record = Manager().Get_AttackUnitSettingData(skillIndex);
        if (record && record->currentState == AttackUnitSetting::EnhanceState::Enhancable) {
            Manager().SkillLevelUp(skillIndex);
        }
    } else if (Kind() == WeaponKind::RivetGun) {
        Gauge().BulletCount_Set(counterInitial_skill1);
        FillMagazine();
    } else if (Kind() == WeaponKind::Sunshard) {
        // Child 0 is the ring that BuildAroundSlash puts under its root, and the ring carries the
        // clip player.
        animSKill005_aroundSlash = Instantiate(skill005_aroundSlash, &GetNode()).Child(0).GetComponent<ClipPlayer>();
    }
    // The loop starts after the set-up, since Rest takes a rivet counter of 0 for an empty
    // magazine.
    switch (Kind()) {
        case WeaponKind::Pick: Skill_0_Start(); return;
        case WeaponKind::RivetGun: Skill_1_Start(); return;
        case WeaponKind::Blaster: Skill_2_Start(); return;
        case WeaponKind::Sickle: Skill_3_Start(); return;
        case WeaponKind::Hammer: Skill_4_Start(); return;
        case WeaponKind::Sunshard: Skill_5_Start(); return;
    }
}

Task<> Player_AttackCont_000::Rest(CancelToken stop) {
    if (Kind() == WeaponKind::RivetGun) {
        // A reload comes on top of the usual cool-down and does not replace it.
        if (counter_skill1 <= 0) co_await Reload(stop);
        co_await Delay(coolTime, stop);
    } else {
        Gauge().CoolTimeGauge_Start(static_cast<float>(coolTime));
        co_await RestFor(coolTime, stop);
    }
}

Task<> Player_AttackCont_000::Reload(CancelToken stop) {
    // With a coolTime of 500 and a rate of 7, a perk of 1000 leaves 2500. A perk above 3500 would
    // make it negative, hence the floor of 0.
    const int reloadTime = std::max(0, skill001_CTRate * coolTime - skill001_coolTimeDownValue());
    Gauge().CoolTimeGauge_Start_FromBulleteUI(static_cast<float>(reloadTime));
    co_await RestFor(reloadTime, stop);
    FillMagazine();
}

void Player_AttackCont_000::FillMagazine() {
    counter_skill1 = counterInitial_skill1;
    Gauge().RestBulletCount_AllCure();
}

void Player_AttackCont_000::BulletCureCall() {
    // Capped at the magazine's size. A call during a reload raises the counter but does not
    // shorten the wait, and FillMagazine then sets it to full.
    counter_skill1 = std::min(counter_skill1 + bulletCureCount, counterInitial_skill1);
    Gauge().RestBulletCount_Mod(counter_skill1, false);
}

void Player_AttackCont_000::Skill003_HPCure() {
    Player_HP& hp = *Player_Manager::Inst->mPlayer_HP;
    // The share is taken from the full HP, not from what is left: 200 gives about 6.
    hp.Cure(kSlashCureShare * hp.Hp_initial(), false);
}

}  // namespace duskrun
