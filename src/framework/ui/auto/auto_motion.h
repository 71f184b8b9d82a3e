#pragma once

#include "engine/scene/node.h"

// Components that keep their object moving by themselves, on scaled time.

namespace duskrun {

/// Swings one value of its node about where it stood at the start.
template <class Value, auto kGet, void (Node::*kSet)(Value)>
class Pendulum : public Component {
public:
    /// What other code does to the value moves the centre of the swing, instead of being undone.
    bool canMoveByOther = false;
    /// The starting phase, as a fraction of `interval`.
    float firstTimePosition = 0;
    /// The seconds of one swing.
    float interval = 4;
    Value amplitude;

protected:
    explicit Pendulum(Value swing) : amplitude(swing) {}

private:
    Value Current() const { return (GetNode().*kGet)(); }

    void OnStart() override {
        originValue_ = lastValue_ = Current();
        lapse_ += interval * firstTimePosition;
    }

    void OnUpdate() override {
        lapse_ += Time::Delta();
        if (canMoveByOther) originValue_ += Current() - lastValue_;
        lastValue_ = originValue_ + amplitude * std::sin(lapse_ * 2 * kPi / interval);
        (GetNode().*kSet)(lastValue_);
    }

    float lapse_ = 0;
    Value originValue_{};
    Value lastValue_{};
};

class AutoMove_Pendulum : public Pendulum<Vec2, &Node::LocalPosition, &Node::SetLocalPosition> {
public:
    AutoMove_Pendulum() : Pendulum({0, 0.5f}) {}
};

/// Its amplitude is in degrees.
class AutoRotate_Pendulum : public Pendulum<float, &Node::LocalRotation, &Node::SetLocalRotation> {
public:
    AutoRotate_Pendulum() : Pendulum(30) {}
};

class AutoScale_Pendulum : public Pendulum<Vec2, &Node::LocalScale, &Node::SetLocalScale> {
public:
    AutoScale_Pendulum() : Pendulum({0, 0.1f}) {}
};

class AutoRotate : public Component {
public:
    /// Degrees a second, counter-clockwise.
    float speed = 0;

private:
    void OnUpdate() override { GetNode().SetLocalRotation(GetNode().LocalRotation() + speed * Time::Delta()); }
};

/// Keeps its object upright to the camera, however its parents turn.
class QXBillboard : public Component {
public:
    /// Turns its top toward the camera's position instead.
    bool unholdY = false;

    void LookAtMainCamera();

private:
    void OnLateUpdate() override { LookAtMainCamera(); }
};

}  // namespace duskrun
