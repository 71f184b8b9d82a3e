#include "ui/theme/motion.h"

#include <functional>

#include "engine/tween/node_tweens.h"

namespace duskrun::theme {
namespace {

constexpr float kPopSeconds = 0.28f;
constexpr float kBumpSeconds = 0.22f;

/// Owns the one scale tween of its node, so that a new one never starts from the middle of the last.
class ScaleAccent : public Component {
public:
    Tween Play(float from, float seconds, Ease ease) {
        tween_.Kill();
        GetNode().SetLocalScale(from);
        return tween_ = TweenScale(GetNode(), 1.0f, seconds).SetEase(ease).Unscaled();
    }

private:
    Tween tween_;
};

class PopOnEnable : public Component {
public:
    explicit PopOnEnable(float delaySeconds) : delaySeconds_(delaySeconds) {}

private:
    void OnEnable() override { PopIn(GetNode(), delaySeconds_); }

    float delaySeconds_;
};

/// Poses its node by the time for which it has been shown, and goes back to the pose of time 0 when it stops.
class IdleMotion : public Component {
public:
    using Pose = std::function<void(Node&, float seconds)>;

    explicit IdleMotion(Pose pose) : pose_(std::move(pose)) {}

private:
    void OnUpdate() override { pose_(GetNode(), seconds_ += Time::UnscaledDelta()); }
    void OnDisable() override { pose_(GetNode(), seconds_ = 0); }

    Pose pose_;
    float seconds_ = 0;
};

float Wave(float seconds, float period) { return std::sin(seconds * 2 * kPi / period); }

}  // namespace

Tween PopIn(Node& node, float delaySeconds) {
    return node.GetOrAdd<ScaleAccent>().Play(0, kPopSeconds, Ease::OutBack).SetDelay(delaySeconds);
}

void PopInWhenShown(Node& node, float delaySeconds) { node.Add<PopOnEnable>(delaySeconds); }

Tween Bump(Node& node, float amount) {
    return node.GetOrAdd<ScaleAccent>().Play(1 + amount, kBumpSeconds, Ease::OutQuad);
}

Component& Pulse(Node& node, float amount, float periodSeconds) {
    return node.Add<IdleMotion>(
        [=](Node& moved, float seconds) { moved.SetLocalScale(1 + amount * Wave(seconds, periodSeconds)); });
}

Component& Float(Node& node, float height, float periodSeconds) {
    // Moves by differences, so that the node may be placed or moved by others meanwhile.
    return node.Add<IdleMotion>([=, lift = 0.0f](Node& moved, float seconds) mutable {
        const float last = std::exchange(lift, height * Wave(seconds, periodSeconds));
        moved.SetLocalPosition(moved.LocalPosition() + Vec2{0, lift - last});
    });
}

Component& Spin(Node& node, float degreesPerSecond) {
    return node.Add<IdleMotion>(
        [=](Node& moved, float seconds) { moved.SetLocalRotation(degreesPerSecond * seconds); });
}

}  // namespace duskrun::theme
