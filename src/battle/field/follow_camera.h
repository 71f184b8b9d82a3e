#pragma once

#include "engine/scene/node.h"

namespace duskrun {

class Camera;
class Collider;

/// Moves the `Camera` of its node after a target, a little behind, within what the stage allows, and shakes it.
class FollowCamera : public Component {
public:
    Ref<Node> target;
    Ref<Camera> lens;
    /// The view stays at the height where it started.
    bool lockY = false;
    /// When set, the view stays inside this shape's bounds, or centred on it where it is the larger.
    Ref<Collider> confiner;

    /// A short jolt, which plays on while time stands still.
    void Shake();

private:
    void OnLateUpdate() override;

    Vec2 Confined(Vec2 center) const;
    Vec2 ShakeOffset();

    Vec2 center_{0, 0};
    float shakeLeft_ = 0;
    float shakeAngle_ = 0;
};

}  // namespace duskrun
