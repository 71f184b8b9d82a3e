/*
 * Runs one pooled enemy from set-up to death and back to the pool, leaving health, movement,
 * attacks and looks to its sibling components. Initialize claims the instance and starts Appear,
 * which loads the model, counts the enemy as active and shows it. The spawner then drives it
 * through DriveFrame and DriveStep while driven_ holds. E_HP reports hits and the killing blow
 * here, and Die plays the death out in timed steps up to ReturnToPool. A change to isReusable, the
 * node's visibility or the move state must be followed by UpdateDriven, or driven_ goes stale.
 */
#include "enemies/e_controller.h"

#include "battle/creature_model.h"
#include "battle/field/digable_rock.h"
#include "battle/items/item_generator.h"
#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "enemies/e_attack.h"
#include "enemies/e_effect.h"
#include "enemies/e_hp.h"
#include "enemies/e_model.h"
#include "enemies/e_move.h"
#include "enemies/enemy_generator.h"
#include "enemies/enemy_skills.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "ui/battle/ui_damage_controller.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

using EnemyType = EnemyData::EnemyType;

constexpr int kBossFallMs = 300;
/// The instance stays on the field this long after its death, for its burst and its death skills.
constexpr int kCorpseMs = 750;
constexpr int kWallRemovalMs = 10;
constexpr float kBombShareOfElite = 0.5f;
constexpr float kBombShareOfBoss = 0.25f;
/// A wall's barrier is smaller than its touch, so that the hero who leans on it gets hurt.
constexpr float kBarrierShare = 0.85f;

}  // namespace

void E_controller::Initialize(const EnemyData& enemyData) {
    // Claimed before the model loads, so that the instance does not count as free in the meantime.
    isReusable = false;
    ++life_;
    mSO_Enemy_this = &enemyData;
    // The parts read the row through this controller, as E_HP does for its HP, so mSO_Enemy_this
    // must be set before them.
    mE_HP->Initialize(*this);
    mE_Move->Initialize(*this);
    mE_Attack->Initialize(*this);
    UpdateDriven();
    const SO_DB_Enemy& table = DataBase::Inst->mSO_DB_Enemy;
    GetNode().SetLayer(enemyData.ignoreWall ? table.flyEnemyLayerIndex : table.enemyLayerIndex);
    // Not awaited: Initialize may return while the model is still loading, so whatever needs
    // createModel belongs in Appear.
    Appear();
}

Task<> E_controller::Appear() {
    const Template* model = co_await DataBase::Inst->LoadAsset(mSO_Enemy_this->obejctModelPath);
    if (!model) {
        LogFault("Enemy {} has no model at '{}'", mSO_Enemy_this->index, mSO_Enemy_this->obejctModelPath);
        // This enemy has not been counted as active yet, so this way out frees the instance
        // without lowering the count.
        mE_HP->HpSet_ForceKill();
        mE_Attack->DeadCall_AttackEndCheck();
        SetReusable();
        co_return;
    }
    mE_Model->Initialize(*model, *this);
    EnemyGenerator::Inst->ActiveEnemyCount_Mod(1);
    FitColliders();
    // Drops a slow-down that a skill left on the instance's last enemy.
    state_speedDownRate = 0;
    if (Type() == EnemyType::Boss) UI_Manager::Inst->BossHP_Initialize(mSO_Enemy_this->index);
    if (Type() == EnemyType::Wall) mE_Move->RB->FreezeAll(true);
    GetNode().SetActive(true);
    // Its enable hook does not run while the pool above it is hidden.
    UpdateDriven();
    AttachDeathSkills();
    // E_ModelConnect::Initialize puts a new model on the low rate, and this flag has to agree with
    // it.
    isLowPFS_amin = true;
}

void E_controller::FitColliders() {
    const CreatureModel& shape = *mE_Model->createModel->GetComponent<CreatureModel>();
    const float scale = mE_Model->createModel->LocalScale().x;
    const auto fit = [&](CircleCollider& collider, float share) {
        // With a scale of 2 and a shape radius of 0.5, the damage trigger gets radius 1, the
        // barrier 0.85, and the solid body 1 times enemyColllder_largeRate.
        collider.SetRadius(scale * shape.radius * share);
        collider.SetOffset(scale * shape.offset);
        collider.SetEnabled(true);
    };
    fit(*collider_this, enemyColllder_largeRate);
    fit(*collider_this_damage, 1);
    if (barrier) fit(*barrier, kBarrierShare);
}

void E_controller::AttachDeathSkills() {
    // Cleared before the early return, or an enemy without a skill would fire those of the
    // instance's last one.
    enemySkills.clear();
    if (mSO_Enemy_this->exSkill_1.empty()) return;
    for (const EnemySkillData& skill : DataBase::Inst->mSO_DB_Enemy.enemySkills) {
        // Entries that share the id are all attached, and Die fires them in table order.
        if (skill.skillId == mSO_Enemy_this->exSkill_1) enemySkills.push_back(&EnemySkillBase::Of(skill.kind));
    }
}

void E_controller::Initialize_LinerFast(Vec2 moveVec) { mE_Move->MoveVectorSet_LinerFast(moveVec); }

void E_controller::UpdateDriven() {
    const E_Move* move = mE_Move.Get();
    // The test for a mover lets the enable and disable hooks call this before one is linked.
    driven_ = !isReusable && GetNode().IsActiveSelf() && move && move->currentMoveState != E_Move::MoveState::Dead;
}

void E_controller::DriveFrame(float dt, const std::optional<Rect>& view) {
    if (driven_) mE_Model->Animate(dt, view);
}

void E_controller::DriveStep() {
    if (!driven_) return;
    mE_Move->Step();
    digTimer -= Time::kFixedDelta;
}

void E_controller::DigInto(DigableRock& rock) {
    // DriveStep lowers digTimer by one fixed step at a time. With a cool time of 0.25 s, an enemy
    // lands at most about four blows a second.
    if (digTimer > 0 || mSO_Enemy_this->digWallPow <= 0) return;
    rock.DoDamage(mSO_Enemy_this->digWallPow, false);
    digTimer = digRequireCoolTime;
}

void E_controller::EnemyDamaged(int damage, ColorType type, float nockBackRate) {
    // E_HP picks this form for Normal enemies only; the other types react without being pushed.
    mE_Move->ReceiveDamage_MoveBack(nockBackRate);
    EnemyDamaged_NBnone(damage, type);
}

void E_controller::EnemyDamaged_NBnone(int damage, ColorType type) {
    mE_Model->ReceiveDamage(type);
    UI_Manager::Inst->mUI_DamageController->DamageUI_Activate_AtWorldSpace(damage, GetNode().Position(), false);
}

void E_controller::EnemyDeathCall(float nockBackRate) {
    // Two tests, because Die sets Hp from kDoomed back to 0: the first covers the wait for the
    // knock-back, the second the time after it.
    if (mE_HP->Hp == E_HP::kDoomed || mE_Move->currentMoveState == E_Move::MoveState::Dead) return;
    mE_HP->Hp = E_HP::kDoomed;
    Die(nockBackRate);
}

Task<> E_controller::Die(float nockBackRate) {
    // A rate of 0.5 and a duration_NB of 200 wait 100 ms. This is the only wait in Die that CTS
    // can cancel.
    co_await Delay(static_cast<int>(nockBackRate * static_cast<float>(mSO_Enemy_this->duration_NB)), CTS.Restart());
    mE_HP->HpSet_ForceKill();
    mE_Move->Dead_VelocityZero();
    // The mover's state changes without telling driven_, so it is worked out again here to stop
    // the spawner from driving the corpse.
    UpdateDriven();
    mE_Model->EnemyDead();
    mE_Effect->HideWarning();
    mE_Effect->ParticleON_Dead(false);

    if (Type() == EnemyType::Elite) {
        GameWatcher::Inst->KillCounterMod_Boss(1);
        EnemyGenerator::Inst->EliteDead_ParticleOn(GetNode().Position());
    } else if (Type() == EnemyType::Boss) {
        EnemyGenerator::Inst->BossDead_ParticleOn(GetNode().Position());
        co_await Delay(kBossFallMs);
        GameWatcher::Inst->BossButtle_CountSet(-1);
        GameWatcher::Inst->KillCounterMod_Boss(1);
    }
    // The drops, the kill and the death skills use this enemy's row and place, so they must come
    // before ReturnToPool lets another enemy take the instance.
    DropCheck();
    GameWatcher::Inst->KillCounterMod(1, GetNode());
    for (const EnemySkillBase* skill : enemySkills) skill->DeadSkill(this);
    mE_Attack->DeadCall_AttackEndCheck();

    co_await Delay(kCorpseMs);
    ReturnToPool();
    EnemyGenerator::Inst->ActiveEnemyCount_Mod(-1);
}

Task<> E_controller::EnemyDeathCall_forWall() {
    mE_Model->EnemyDead();
    // Balances the count raised in Appear, as the last line of Die does for the other deaths; an
    // enemy must go through only one of the two.
    EnemyGenerator::Inst->ActiveEnemyCount_Mod(-1);
    co_await Delay(kWallRemovalMs);
    ReturnToPool();
}

void E_controller::ReturnToPool() {
    // Hidden first, because SetReusable reports the instance to the spawner as free.
    GetNode().SetActive(false);
    SetReusable();
}

void E_controller::SetReusable() {
    isReusable = true;
    UpdateDriven();
    if (poolIndex_ && EnemyGenerator::Inst) EnemyGenerator::Inst->InstanceFreed(*poolIndex_);
}

void E_controller::GetBom() {
    if (Type() == EnemyType::Wall) return;
    if (Type() == EnemyType::Normal) return EnemyDeathCall(0);
    const float share = Type() == EnemyType::Elite ? kBombShareOfElite : kBombShareOfBoss;
    // Goes through the normal hit, so criticals and bonuses still apply: with an Hp_max of 1000,
    // an elite is hit for 500 and a boss for 250 before them.
    mE_HP->AttackDamage(static_cast<int>(static_cast<float>(mE_HP->Hp_max) * share), ColorType::White, 0);
}

void E_controller::PlayerDead_GameEndCall() {
    // Stops a death that still waits for its knock-back, so no kill or drop follows from it.
    CTS.Cancel();
    mE_Attack->DeadCall_AttackEndCheck();
    mE_Effect->HideWarning();
}

void E_controller::DropCheck() {
    ItemGenerator::Inst->CreateItemCheck(GetNode().Position(), mSO_Enemy_this->dropItemIndex, mSO_Enemy_this->dropCount,
                                         Type());
}

void E_controller::FieldOut_EnemyNotActivate() {
    // An enemy sent on a fast straight run is not brought back when it leaves the field.
    if (!mE_Move->flag_linerFast) EnemyGenerator::Inst->EnemyAreaOut_ReGenerate(*this);
}

float E_controller::Get_DistanceToPlayer() { return mE_Move->Get_DistanceToPlayer(); }

// A doomed enemy, at -1, already counts as dead here, though it is still driven until its
// knock-back is over.
bool E_controller::Get_isAlive() const { return mE_HP->Hp > 0; }

}  // namespace duskrun
