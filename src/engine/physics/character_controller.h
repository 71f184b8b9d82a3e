#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace duskrun {

class Body;

/// Walks a top-down character: it keeps the last input and moves that way at the walk speed, sliding along solids.
/// It uses the `Body` of its node, adding a dynamic one if there is none, and keeps it from turning.
class CharacterController : public Component {
public:
    /// Takes effect at the next step.
    float walkSpeed = 5;

    /// Only the direction of the input counts. Zero stands still.
    void SetMovement(Vec2 input);
    /// The velocity that the character is trying to walk at.
    Vec2 CurrentMovement() const { return walking_ ? direction_ * walkSpeed : Vec2(0, 0); }
    /// The last input that was not zero, as a unit vector; zero until the first.
    Vec2 CurrentDirection() const { return direction_; }
    /// Faces a way without walking.
    void SetDirection(Vec2 direction);

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnDisable() override;

    Ref<Body> body_;
    Vec2 direction_{0, 0};
    bool walking_ = false;
};

}  // namespace duskrun
