/*
 * Decides what a guard does next. Idling and patrolling alternate by timer until a target comes
 * into range, then RangedState and MeleeState swap by distance and return to idling when the
 * target is lost. States act through self, which Enter must set before Execute runs.
 */
#include "devtools/prototype/enemy_states.h"

#include "engine/core/random_source.h"

namespace duskrun::prototype {
namespace {

float SetOrRandom(float seconds) { return seconds != 0 ? seconds : float(RandomSource::Global().Range(1, 10)); }

}  // namespace

bool IEnemyState::TimeIsUp(float seconds) {
    timer_ += Time::Delta();
    if (timer_ < seconds) return false;
    // Drops the surplus: 2.01 of 2 seconds starts again from 0, not 0.01.
    timer_ = 0;
    return true;
}

void IdleState::Enter(enemy& owner) {
    IEnemyState::Enter(owner);
    idleDuration = SetOrRandom(owner.idleduration);
}

void IdleState::Execute() {
    self->anim->SetFloat("speed", 0);
    // The timer is asked first, so it counts this frame even when a target cuts the wait short.
    if (TimeIsUp(idleDuration) || self->Target) self->ChangeState(std::make_shared<PatrolState>());
}

void PatrolState::Enter(enemy& owner) {
    IEnemyState::Enter(owner);
    patrolDuration = SetOrRandom(owner.walkingduration);
}

void PatrolState::Execute() {
    // Execute goes on after the change. Move then finds an IdleState and does not turn at the
    // border, and a target in throw range still replaces idling with RangedState.
    if (TimeIsUp(patrolDuration)) self->ChangeState(std::make_shared<IdleState>());
    self->Move();
    if (self->InThrowRange()) self->ChangeState(std::make_shared<RangedState>());
}

void RangedState::Execute() {
    if (TimeIsUp(fireCoolDown)) canFire = true;
    // Reads and clears the flag in one go, so one cooldown gives one shot.
    if (std::exchange(canFire, false)) self->anim->SetTrigger("throw");
    if (self->InMeleeRange()) {
        self->ChangeState(std::make_shared<MeleeState>());
    } else if (self->Target) {
        self->Move();
    } else {
        self->ChangeState(std::make_shared<IdleState>());
    }
}

void MeleeState::Execute() {
    if (TimeIsUp(attackCoolDown)) canAttack = true;
    if (std::exchange(canAttack, false)) {
        // Draws 0 or 1, an even chance for either strike.
        self->anim->SetTrigger(RandomSource::Global().Range(0, 2) == 0 ? "attack" : "attack2");
    }
    if (self->InThrowRange() && !self->InMeleeRange()) {
        self->ChangeState(std::make_shared<RangedState>());
    } else if (!self->Target) {
        self->ChangeState(std::make_shared<IdleState>());
    }
}

}  // namespace duskrun::prototype
