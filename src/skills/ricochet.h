#pragma once

#include "skills/attack_object.h"

namespace duskrun {

/// An attack object that stays in play: the edges of the view turn it back, and it glances off rocks.
class Ricochet : public AttackObject {
protected:
    /// Whether it points along its flight.
    bool turnsAlong = true;
    /// While its sideways turn has to wait, the vertical one waits too.
    bool sidewaysFirst = true;
    /// It may turn again once the pause has passed in full, not only after that.
    bool turnsAtPause = false;
    /// Seconds that must pass between two turns on the same axis.
    float refDuration = 0.25f;

    /// Call it each frame. True while the object is outside the view.
    bool ReflectionCheck();
    void OnRock(Collider& rock) override;
    void Steer(Vec2 velocity);

private:
    /// Seconds since the last turn on each axis.
    Vec2 refTimer{0, 0};
};

}  // namespace duskrun
