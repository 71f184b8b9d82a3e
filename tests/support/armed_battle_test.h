/*
 * Starts a quiet run with one chosen weapon and gives tests short ways to that weapon, its record
 * and the hero's perks. StartWith must come first, because it stores the index that Weapon and
 * RaiseWeapon use.
 */
#pragma once

#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "battle/run/game_watcher.h"
#include "engine/physics/character_controller.h"
#include "skills/player_attack_manager.h"
#include "skills/weapon/weapon_controller.h"
#include "support/battle_test.h"

namespace duskrun {

/// The battle on a bare field, with a hero who holds a chosen weapon and looks to the right.
class ArmedBattleTest : public BattleTest {
protected:
    /// The power-up that every weapon's evolution needs.
    static constexpr int kWeaponSupport = 100;

    void StartWith(WeaponKind kind) {
        weapon_ = static_cast<int>(kind);
        StartQuiet({.weapon = weapon_});
        Hero().mMoveController2D->SetDirection({1, 0});
        // The opening volley is let go and its objects put to sleep, so that none of them hits
        // what a test places next.
        Until([&] { return Weapon().currentAttackState == PlayerAttackBase::AttackState::Resting; });
        Weapon().pool.ForceAllToSleep();
    }

    static Player_AttackManager& Attacks() { return *Hero().mPlayer_AttackManager; }
    static Player_EquipRaritySkillManager& Perks() { return *Hero().mPlayer_EquipRaritySkillManager; }
    static AttackUnitSetting& Record(int index) { return *Attacks().Get_AttackUnitSettingData(index); }
    Player_AttackCont_000& Weapon() const {
        return dynamic_cast<Player_AttackCont_000&>(*Record(weapon_).mIAttackCont);
    }

    void RaiseWeapon(int levels) const { Attacks().DUBUG_SuperLevelUp({weapon_}, levels); }
    // The order matters: the weapon reaches its highest level, then the support is gained, and one
    // more level evolves it.
    void EvolveWeapon() const {
        RaiseWeapon(skillLevelParameter::kHighestLevel);
        Attacks().SkillLevelUp(kWeaponSupport);
        RaiseWeapon(1);
    }

private:
    int weapon_ = 0;
};

}  // namespace duskrun
