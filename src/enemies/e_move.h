#pragma once

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun {

class Body;
class E_controller;

/// Moves one enemy by its body: it chases, wanders or stops and goes, and is knocked back, aims, dashes or flies in a
/// line rush. Once it is `Dead`, only the next set-up changes its state.
class E_Move : public Component {
public:
    enum class MoveState { Normal, DamageBack, Dead, Attack_tackle, Attack_readyLine, Stop, StopAttackingNow };

    Ref<Body> RB;
    /// The speed at which the chase settles, in units a second.
    float moveSpeed = 0;
    Vec2 moveVector{0, 0};
    MoveState currentMoveState = MoveState::Normal;
    bool flag_linerFast = false;

    /// A wanderer heads up to so many degrees past the hero, for a time and at a speed drawn from these ranges.
    float deltaAngleMax = 30;
    Vec2 randomMoveTime_minMax{2, 4};
    Vec2 randomMoveSpeedRate_minMax{0.75f, 1.25f};
    /// The seconds of one go and one stop, and the share of them spent going.
    float duration_stopAndGo = 5;
    float rate_stopAndGo = 0.5f;

    void Initialize(E_controller& cont);
    /// One physics step.
    void Step();
    void MoveVectorSet_LinerFast(Vec2 moveVec);
    void ReceiveDamage_MoveBack(float nockBackRate);
    /// Dashes at the hero for `time` ms. The speed is in tenths of a unit a second.
    void AttackMove(float speed, int time);
    /// Stands and aims for `time` ms.
    Task<> AttackMove_ready(int time);
    void SetState(MoveState setState, bool isMoveStop);
    void Dead_VelocityZero();
    /// Squared. Coming near also raises the enemy's animation rate.
    float Get_DistanceToPlayer();
    Vec2 DirectionToPlayer() const;

private:
    void OnDestroy() override { CTS.Cancel(); }

    Task<> HoldState(MoveState state, int milliseconds);
    void Push(float speed);
    void Chase();
    void Wander();
    void StopAndGo();
    void Aim();
    void FlyStraight();

    Ref<E_controller> mE_controller;
    Ref<Node> targetPlayer;
    float timer = 0;
    float timer_max = 0;
    float moveSpeed_tackle = 0;
    float randomMoveTime = 2;
    float randomMoveSpeedRate = 1;
    /// Ends the waits of one life.
    CancelSource CTS;
};

}  // namespace duskrun
