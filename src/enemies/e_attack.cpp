/*
 * Sets an enemy's damage, hurts the hero on touch and runs its attack loop. Initialize reads the
 * enemy's row and starts the loop, which picks a unit, waits, plays it to its end and picks again
 * until its token is cancelled. Death units run beside this under a token source of their own, so
 * stopping one kind does not by itself stop the other.
 */
#include "enemies/e_attack.h"

#include "battle/hero/player_manager.h"
#include "battle/run/game_watcher.h"
#include "battle/tags.h"
#include "data/data_base.h"
#include "enemies/attack_warning.h"
#include "enemies/e_controller.h"
#include "enemies/e_effect.h"
#include "enemies/e_hp.h"
#include "enemies/e_model.h"
#include "enemies/enemy_generator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "framework/random.h"

namespace duskrun {
namespace {

/// The wait before an attack varies by these factors.
constexpr float kShortestWait = 0.85f;
constexpr float kLongestWait = 1.15f;

}  // namespace

void E_Attack::Initialize(E_controller& cont) {
    const EnemyGenerator& spawner = *EnemyGenerator::Inst;
    const GameWatcher& run = *GameWatcher::Inst;
    const EnemyData& row = *cont.mSO_Enemy_this;
    CTS_Dead.Cancel();  // whatever the instance's last enemy left running
    isIndiscriminate = false;
    mE_controller = cont;
    attackUnitAllDatas = DataBase::Inst->mSO_DB_Enemy.Get_AttackUnitAllDatas(row.index, run.stageNumber);

    // The minute counts from one here, so the first minute already deals damage. A rate of 0.5,
    // minute counter 3 and base attack 10 give 0.5 * 4 * 10 = 20.
    damage_base =
        static_cast<int>(row.timeGrowRateDamage * static_cast<float>(run.minuteCounter + 1) * spawner.enemyBaseAttack);
    // A factor on the base damage, not an amount: 0.25 + 0.25 * 2 + 1 = 1.75 turns a base of 20
    // into 35.
    const float touch = spawner.colDamageEnhanceRate +
                        run.mChallengeLevelData->attackUpRate * static_cast<float>(row.increaseDamage_col) +
                        static_cast<float>(row.damage_col);
    damage_col = static_cast<int>(touch * static_cast<float>(damage_base));
    if (row.EType == EnemyData::EnemyType::Elite) {
        const float bonus = spawner.EliteEnhanceRate + 1;
        // Touch damage was worked out from the plain base, so each value gets the bonus once. With
        // a bonus of 1.5, 35 becomes 52, cut down from 52.5, and 20 becomes 30.
        damage_col = static_cast<int>(bonus * static_cast<float>(damage_col));
        damage_base = static_cast<int>(bonus * static_cast<float>(damage_base));
    }
    if (!attackUnitAllDatas.empty()) Attack_BulletStart();
}

void E_Attack::DamageSet() {
    if (mE_controller->Type() == EnemyData::EnemyType::Boss) return;
    const float minutes = static_cast<float>(GameWatcher::Inst->minuteCounter);
    damage_base = static_cast<int>(EnemyGenerator::Inst->enemyBaseAttack * minutes);
    damage_col = damage_base * mE_controller->mSO_Enemy_this->damage_col;
}

// Entering and staying in contact both lead here, so the hero is hit again for as long as the
// contact is reported.
void E_Attack::Touch(Collider& other) {
    if (!other.GetNode().HasTag(tags::kPlayer) || !mE_controller->Get_isAlive()) return;
    if (GameWatcher::Inst->IsPlayStopped()) return;
    Player_Manager::Inst->mIDamagable->AttackDamage(damage_col, SO_Ani_DamageColor::ColorType::White, 0);
}

Task<> E_Attack::Attack_BulletStart() {
    const CancelToken token = CTS.Restart();
    while (!attackUnitAllDatas.empty()) {
        // The upper bound is left out, so the pick is a valid index as long as the list is not
        // empty.
        const int pick = Random::Range(0, static_cast<int>(attackUnitAllDatas.size()));
        const AttackUnitData& unit = *attackUnitAllDatas[static_cast<size_t>(pick)];
        // A readyTime of 2000 gives a wait between 1700 and 2300 ms.
        const int wait =
            static_cast<int>(static_cast<float>(unit.readyTime) * Random::Range(kShortestWait, kLongestWait));
        // An aimed dash warns while it aims.
        if (unit.AType != AttackUnitData::AttackType::tackleReadyLine) Announce(unit, wait);
        co_await Delay(wait, token);
        const Ref<Node> muzzle = mE_controller->mE_Model->Get_BulletPosi();
        // Waits for the whole pattern, so two units of this loop do not overlap. Without a muzzle
        // the bullets leave from the enemy's own node.
        co_await AttackStart(unit, muzzle ? *muzzle : mE_controller->GetNode(), token);
    }
}

void E_Attack::Announce(const AttackUnitData& unit, int inMs) {
    if (mE_controller->Type() == EnemyData::EnemyType::Normal || !mE_controller->Get_isAlive()) return;
    if (GameWatcher::Inst->IsPlayStopped()) return;
    mE_controller->mE_Effect->Warning().Announce(unit, static_cast<float>(inMs) / 1000);
}

Task<> E_Attack::AttackStart(const AttackUnitData& selectAttackData, Node& createTrans, CancelToken CT) {
    return PlayPattern({.unit = &selectAttackData, .muzzle = createTrans, .token = std::move(CT)});
}

Task<> E_Attack::BulleteDeath_CreateEndAttackUnit(Ref<Node> baseTrans, int deadAttackId, bool /*isIndiscriminate*/) {
    const AttackUnitData* unit = DataBase::Inst->mSO_DB_Enemy.Get_AttackUnitData(deadAttackId);
    if (!unit) {
        Log("DeadAttackID:{} is data none!! attackEnd", deadAttackId);
        co_return;
    }
    // Initialize and death both leave this source cancelled, and a token taken from it would stop
    // the unit at once. A live source is kept, since other death units may be using it.
    if (CTS_Dead.IsCancelled()) CTS_Dead = {};
    isIndiscriminate = true;
    const Play play{.unit = unit,
                    .muzzle = baseTrans,
                    .spot = baseTrans->Position(),
                    .token = CTS_Dead.Token(),
                    .afterDeath = true};
    co_await PlayPattern(play);
    // The last bullets are still in flight when the pattern ends.
    co_await play.Pause(unit->lifeTime).OrCancelled();
}

void E_Attack::DeadCall_AttackEndCheck() {
    CTS.Cancel();
    CTS_Dead.Cancel();
}

}  // namespace duskrun
