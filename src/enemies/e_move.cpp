/*
 * Steers an enemy's body through `Step`, which picks one way of moving: a line rush comes before
 * everything else, then the stop-and-go kind, then the current state. They all share `moveVector`,
 * whose length matters: it is a unit direction for a chase or a dash, but it carries the strength
 * of a knockback and the whole velocity of a line rush. Knockbacks and dashes go back to `Normal`
 * through waits on `CTS`, which death and a new set-up cancel.
 */
#include "enemies/e_move.h"

#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "enemies/e_controller.h"
#include "enemies/e_model.h"
#include "enemies/enemy_generator.h"
#include "enemies/spawn_geometry.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "ui/battle/ui_boss_hp.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

using MovingType = EnemyData::MovingType;

constexpr float kStep = Time::kFixedDelta;
/// A line rush is heavy enough to plough through the crowd, and ends after so many seconds.
constexpr float kLineRushMass = 10;
constexpr float kLineRushSeconds = 5;
/// The share of its speed at which a stop-and-go enemy drifts while it rests.
constexpr float kDriftShare = 0.1f;

/// Makes up for what the drag takes in the coming step.
void HoldVelocity(Body& body, Vec2 velocity) { body.SetVelocity(velocity * (1 + body.Drag() * kStep)); }

}  // namespace

// Restarting `CTS` first keeps a wait from the instance's previous life from changing the state of
// this one. The node must already stand at its spawn place, since the first heading is taken from
// there.
void E_Move::Initialize(E_controller& cont) {
    CTS.Restart();
    mE_controller = cont;
    targetPlayer = EnemyGenerator::Inst->targetPlayer;
    const EnemyData& row = *cont.mSO_Enemy_this;
    const float increase = static_cast<float>(row.increaseMoveSpeed);
    // The two rates scale the row's increase, not its base speed: with rates of 0.5 and 0.25, an
    // increase of 2 and a base of 3, the sum is 1 + 3 + 0.5 = 4.5 before the balance scale.
    moveSpeed = (EnemyGenerator::Inst->moveSpeedEnhanceRate * increase + static_cast<float>(row.moveSpeed) +
                 GameWatcher::Inst->mChallengeLevelData->speedUpRate * increase) *
                DataBase::Inst->mSO_Balance.enemySpeedScale;
    // Written directly, because `SetState` refuses to leave `Dead`.
    currentMoveState = MoveState::Normal;
    moveVector = DirectionToPlayer();
    // Undoes the heavier mass that a line rush in an earlier life leaves on the body.
    RB->SetMass(1);
}

Vec2 E_Move::DirectionToPlayer() const { return Normalized(targetPlayer->Position() - GetNode().Position()); }

void E_Move::Step() {
    if (!targetPlayer) return;
    if (flag_linerFast) return FlyStraight();
    const EnemyData& row = *mE_controller->mSO_Enemy_this;
    if (row.MType == MovingType::StopAndGo) return StopAndGo();
    switch (currentMoveState) {
        case MoveState::Normal: return row.MType == MovingType::Random ? Wander() : Chase();
        // The vector already holds the sign and strength of the knockback, so a rate of 2 flies
        // back at twice `speed_NB`.
        case MoveState::DamageBack: return HoldVelocity(*RB, moveVector * static_cast<float>(row.speed_NB));
        case MoveState::Attack_tackle: return HoldVelocity(*RB, moveVector * moveSpeed_tackle);
        case MoveState::Attack_readyLine: return Aim();
        default: return;
    }
}

/// With the force at which it settles at this speed.
void E_Move::Push(float speed) { RB->AddForce(moveVector * speed * RB->Drag()); }

void E_Move::Chase() {
    moveVector = DirectionToPlayer();
    // A slow-down rate of 0.3 leaves 70% of the speed.
    Push((1 - mE_controller->state_speedDownRate) * moveSpeed);
}

// Walks in straight legs: the heading, time and speed share stay fixed until the leg's time is up,
// and then all three are drawn anew.
void E_Move::Wander() {
    timer += kStep;
    Push(moveSpeed * randomMoveSpeedRate);
    if (timer < randomMoveTime) return;
    timer = 0;
    const float deviation = Random::Range(-deltaAngleMax, deltaAngleMax) * kDegToRad;
    moveVector = DirectionOfHeading(HeadingOf(DirectionToPlayer()) + deviation);
    randomMoveTime = Random::Range(randomMoveTime_minMax.x, randomMoveTime_minMax.y);
    randomMoveSpeedRate = Random::Range(randomMoveSpeedRate_minMax.x, randomMoveSpeedRate_minMax.y);
}

void E_Move::StopAndGo() {
    const bool going = currentMoveState == MoveState::Normal;
    if (!going && currentMoveState != MoveState::Stop) return;
    timer += kStep;
    // The heading is not renewed during a rest, so the enemy drifts on along its last chase
    // direction.
    going ? Chase() : Push(moveSpeed * kDriftShare);
    // With a cycle of 5 seconds and a share of 0.4, it goes for 2 seconds and rests for 3.
    if (timer < duration_stopAndGo * (going ? rate_stopAndGo : 1 - rate_stopAndGo)) return;
    currentMoveState = going ? MoveState::Stop : MoveState::Normal;
    timer = 0;
}

void E_Move::Aim() {
    RB->SetVelocity({0, 0});
    timer += kStep;
    moveVector = DirectionToPlayer();
    // The gauge takes the elapsed share of the aiming time: 1.5 seconds into 2 gives 0.75.
    UI_Manager::Inst->mUI_BossHP->AttackGaugeMod(timer / timer_max, AngleOf(moveVector));
}

// `moveVec` is a velocity, not just a direction. Call this after `Initialize`, which would
// overwrite both the vector and the mass.
void E_Move::MoveVectorSet_LinerFast(Vec2 moveVec) {
    flag_linerFast = true;
    moveVector = moveVec;
    RB->SetMass(kLineRushMass);
    timer = 0;
}

void E_Move::FlyStraight() {
    // Without a velocity the countdown to the end of the rush does not run either.
    if (SqrLength(moveVector) < 1e-10f) return;
    HoldVelocity(*RB, moveVector);
    timer += kStep;
    if (timer < kLineRushSeconds || !mE_controller->Get_isAlive()) return;
    timer = 0;
    mE_controller->EnemyDeathCall(0);
}

// Only plain chasers are knocked back, and not while they dash or aim.
void E_Move::ReceiveDamage_MoveBack(float nockBackRate) {
    const EnemyData& row = *mE_controller->mSO_Enemy_this;
    if (nockBackRate == 0 || row.MType != MovingType::TargetPlayer || flag_linerFast) return;
    if (currentMoveState == MoveState::Attack_tackle || currentMoveState == MoveState::Attack_readyLine) return;
    moveVector = -nockBackRate * DirectionToPlayer();
    // The rate scales both speed and time: at rate 2 and a `duration_NB` of 100, the push lasts 2
    // * 100 * 0.5 = 100 ms.
    HoldState(MoveState::DamageBack, static_cast<int>(nockBackRate * static_cast<float>(row.duration_NB) * 0.5f));
}

// The heading is fixed at the start of the dash, so it does not follow a hero who steps aside. A
// speed of 80 means 8 units a second.
void E_Move::AttackMove(float speed, int time) {
    moveSpeed_tackle = speed / 10;
    moveVector = DirectionToPlayer();
    HoldState(MoveState::Attack_tackle, time);
}

Task<> E_Move::HoldState(MoveState state, int milliseconds) {
    SetState(state, false);
    co_await Delay(milliseconds, CTS.Token());
    SetState(MoveState::Normal, false);
}

// The aiming state outlasts the wait: nothing here returns to `Normal`, so whoever awaits this
// must choose the next state.
Task<> E_Move::AttackMove_ready(int time) {
    SetState(MoveState::Attack_readyLine, false);
    timer = 0;
    // At least one millisecond, because `Aim` divides by it.
    timer_max = static_cast<float>(std::max(1, time)) / 1000;
    const Ref<UI_BossHP> gauge = UI_Manager::Inst->mUI_BossHP;
    const Vec2 position = GetNode().Position();
    gauge->AttackGaugeActivate(true, position);
    // A cancelled wait still goes on to the next line, so the gauge is also put away when the
    // enemy dies while aiming.
    co_await Delay(time, CTS.Token()).OrCancelled();
    gauge->AttackGaugeActivate(false, position);
}

void E_Move::SetState(MoveState setState, bool isMoveStop) {
    if (currentMoveState == MoveState::Dead) return;
    if (isMoveStop) RB->SetVelocity({0, 0});
    currentMoveState = setState;
}

void E_Move::Dead_VelocityZero() {
    currentMoveState = MoveState::Dead;
    // `Step` looks at this flag before the state, so `Dead` alone would not end a line rush.
    flag_linerFast = false;
    CTS.Cancel();
}

float E_Move::Get_DistanceToPlayer() {
    const float distance = SqrDistance(targetPlayer->Position(), GetNode().Position());
    // The flag lets the rate be raised once rather than at each query. Both distances are squared.
    if (mE_controller->isLowPFS_amin && distance <= EnemyGenerator::Inst->distance_animFPS_high) {
        mE_controller->isLowPFS_amin = false;
        mE_controller->mE_Model->SetFPS(EnemyGenerator::Inst->FPS_setting_high);
    }
    return distance;
}

}  // namespace duskrun
