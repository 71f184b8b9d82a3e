/*
 * Works out an enemy's HP from its row, the stage and the minute, and turns hits into losses.
 * AttackDamage gets the loss from LossFrom, lowers Hp, has the controller show the reaction and,
 * at zero, starts the death through EnemyDeathCall. Hp also carries the state of dying: above zero
 * is alive, kDoomed waits for the knock-back, and zero is dead. OnTriggerExit reports an enemy
 * that has left the active field.
 */
#include "enemies/e_hp.h"

#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "battle/hero/player_manager.h"
#include "battle/run/game_watcher.h"
#include "battle/tags.h"
#include "data/data_base.h"
#include "enemies/e_controller.h"
#include "enemies/enemy_generator.h"
#include "engine/physics/collider.h"
#include "skills/player_attack_manager.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

using EnemyType = EnemyData::EnemyType;

// Drops the fraction, so 1.5 times 3 gives 4; scaling in several steps can lose a little at each.
int Scaled(float factor, int value) { return static_cast<int>(factor * static_cast<float>(value)); }

int UnscaledHp(const EnemyData& row) {
    const EnemyGenerator& spawner = *EnemyGenerator::Inst;
    const GameWatcher& run = *GameWatcher::Inst;
    const float base = static_cast<float>(spawner.enemyBaseHp);
    const float minutes = static_cast<float>(run.minuteCounter + 1);
    const float increase = run.mChallengeLevelData->attackUpRate * static_cast<float>(row.increaseHp);
    // With a base of 10, an increase of 6 and an hpRate of 4, ownHp is 100. In the second minute,
    // a Normal row with a growth rate of 1 then gets 200 HP.
    const float ownHp = (increase + static_cast<float>(row.hpRate)) * base;
    switch (row.EType) {
        case EnemyType::Normal: return static_cast<int>(ownHp * (row.timeGrowRateHP * minutes));
        case EnemyType::Elite: return static_cast<int>((spawner.EliteEnhanceRate + 1) * (ownHp * minutes));
        // Leaves out hpRate and the minute, so a boss is equally strong whenever it comes. With
        // the same numbers and a bossHpRate of 20, it gets 7 * 10 * 20 = 1400.
        case EnemyType::Boss: return Scaled((increase + 1) * base, spawner.bossHpRate);
        case EnemyType::Wall: break;
    }
    return row.hpRate * spawner.enemyBaseHp * (run.minuteCounter + 1);
}

}  // namespace

void E_HP::Initialize(E_controller& cont) {
    mE_controller = cont;
    HpSet();
}

void E_HP::HpSet() {
    Hp = Scaled(DataBase::Inst->mSO_Balance.enemyHealthScale, UnscaledHp(*mE_controller->mSO_Enemy_this));
    // A wall keeps its old Hp_max, -1 on a fresh instance, so its hits do not earn the full-health
    // bonus in LossFrom.
    if (mE_controller->Type() != EnemyType::Wall) Hp_max = Hp;
}

int E_HP::LossFrom(int damage) const {
    const Player_AttackManager& attacks = *Player_Manager::Inst->mPlayer_AttackManager;
    const Player_EquipRaritySkillManager& bonuses = *Player_Manager::Inst->mPlayer_EquipRaritySkillManager;
    int loss = attacks.CriticalCheck(static_cast<float>(damage));
    // The bonuses multiply: if CriticalCheck gives 100, two bonuses of 0.5 make it 150 and then
    // 225.
    if (Hp == Hp_max) loss = Scaled(bonuses.attackUpRate_enemyHp100 + 1, loss);
    if (mE_controller->Type() == EnemyType::Wall) return loss;
    if (mE_controller->Type() != EnemyType::Normal) return Scaled(bonuses.attackUpRate_boss + 1, loss);
    // A head shot takes the whole Hp_max and so kills at once; only Normal enemies get this far.
    return attacks.HeadShotCheck() ? Hp_max : Scaled(bonuses.attackUpRate_enemy + 1, loss);
}

bool E_HP::AttackDamage(int damage, SO_Ani_DamageColor::ColorType type, float nockBackRate) {
    if (GameWatcher::Inst->HasEnded() || !mE_controller || Hp <= 0) return false;
    E_controller& enemy = *mE_controller;
    const int loss = LossFrom(damage);
    // Held at zero because an overshoot could land on kDoomed: 10 HP less 11 is -1, which
    // EnemyDeathCall would take for a death already under way. A wall shows the damage but loses
    // nothing.
    if (enemy.Type() != EnemyType::Wall) Hp = std::max(0, Hp - loss);
    if (enemy.Type() == EnemyType::Boss) {
        UI_Manager::Inst->BossHP_Mod(enemy.mSO_Enemy_this->index, static_cast<float>(Hp) / static_cast<float>(Hp_max));
    }
    if (enemy.Type() == EnemyType::Normal) {
        enemy.EnemyDamaged(loss, type, nockBackRate);
    } else {
        enemy.EnemyDamaged_NBnone(loss, type);
    }
    if (Hp != 0) return false;
    enemy.EnemyDeathCall(nockBackRate);
    return true;
}

void E_HP::AddDebuff(DebuffType type, float rate) {
    // A new slow-down replaces the old one instead of adding to it, and other debuffs have no
    // effect on enemies.
    if (type == DebuffType::SpeedDown) mE_controller->state_speedDownRate = rate == kLiftDebuff ? 0 : rate;
}

void E_HP::OnTriggerExit(Collider& other) {
    if (!other.GetNode().HasTag(tags::kActivateField) || !mE_controller) return;
    // Going back to the pool ends the contact too, and by now the instance may be a new enemy in its proper place.
    if (mE_controller->isReusable || other.Contains(GetNode().Position())) return;
    if (mE_controller->Type() != EnemyType::Wall) mE_controller->FieldOut_EnemyNotActivate();
}

}  // namespace duskrun
