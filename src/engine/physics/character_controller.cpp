/*
 * Turns the last input into a velocity that is set on the body anew at every physics step,
 * replacing whatever collisions made of it.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/body.h"

namespace duskrun {

void CharacterController::SetMovement(Vec2 input) {
    walking_ = Normalized(input) != Vec2(0, 0);
    SetDirection(input);
}

void CharacterController::SetDirection(Vec2 direction) {
    const Vec2 unit = Normalized(direction);
    if (unit != Vec2(0, 0)) direction_ = unit;
}

void CharacterController::OnCreate() {
    body_ = GetNode().GetOrAdd<Body>();
    body_->FreezeRotation(true);
}

void CharacterController::OnFixedUpdate() { body_->SetVelocity(CurrentMovement()); }

void CharacterController::OnDisable() {
    // The body may already have been destroyed by then.
    if (body_) body_->Stop();
}

}  // namespace duskrun
