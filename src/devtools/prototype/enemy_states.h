#pragma once

#include "devtools/prototype/enemy.h"

namespace duskrun::prototype {

/// What an enemy is busy with. Each change makes a fresh state, so its timer starts at 0.
class IEnemyState {
public:
    virtual ~IEnemyState() = default;
    virtual void Enter(enemy& owner) { self = owner; }
    virtual void Execute() = 0;

protected:
    /// Counts the frame, and starts over whenever `seconds` have passed.
    bool TimeIsUp(float seconds);

    Ref<enemy> self;

private:
    float timer_ = 0;
};

class IdleState : public IEnemyState {
public:
    void Enter(enemy& owner) override;
    void Execute() override;

private:
    float idleDuration = 0;
};

class PatrolState : public IEnemyState {
public:
    void Enter(enemy& owner) override;
    void Execute() override;

private:
    float patrolDuration = 0;
};

/// Shoots at once, and then every two seconds, while walking up to the hero.
class RangedState : public IEnemyState {
public:
    void Execute() override;

private:
    static constexpr float fireCoolDown = 2;
    bool canFire = true;
};

/// Strikes at once, and then every second.
class MeleeState : public IEnemyState {
public:
    void Execute() override;

private:
    static constexpr float attackCoolDown = 1;
    bool canAttack = true;
};

}  // namespace duskrun::prototype
