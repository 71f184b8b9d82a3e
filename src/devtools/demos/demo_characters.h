#pragma once

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun::demos {

/// Walks a sprite with the keys, half as fast up and down as sideways.
class Simple_Char_Move : public Component {
public:
    float speed = 1;

private:
    void OnUpdate() override;
};

/// Shows off the animator on its object: the unit walks, breaks into a run after two seconds, and plays a move per key.
class UnitControl : public Component {
public:
    Routine Evade();

private:
    void OnUpdate() override;
    void Walk(float direction);

    /// 0 while it is not walking.
    double walkStartTime = 0;
    bool isEvade = false;
};

/// A side-view fighter for keys and mouse.
class SkeletonWarrior : public Component {
public:
    float m_speed = 1;

private:
    void OnUpdate() override;

    /// The "Horizontal" axis, eased.
    float horizontal_ = 0;
};

}  // namespace duskrun::demos
