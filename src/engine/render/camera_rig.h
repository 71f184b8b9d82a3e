#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace duskrun {

class Collider;
enum class Phase;

/// One jolt of the camera, which dies away.
struct CameraShake {
    /// In world units.
    float amplitude = 0.6f;
    float duration = 0.3f;
    /// Swings a second.
    float frequency = 14;
};

/// Steers the `Camera` of its node: it follows a target, keeps the view inside a shape, and shakes.
/// It acts after every late update, so it sees the target where it will be drawn.
class CameraRig : public Component {
public:
    Ref<Node> target;
    Vec2 offset{0, 0};
    /// About how many seconds it takes to catch up. At 0 it sticks to the target.
    float damping = 0.3f;
    /// A locked axis stays where it is.
    bool lockX = false;
    bool lockY = false;
    /// While set, the view stays inside this collider's bounds, or centred on them where it is too large for that.
    /// The collider may be switched off, and so meet nothing.
    Ref<Collider> confiner;

    /// The zoom: half the height of the view. Tween it through these two.
    float Size() const;
    void SetSize(float size);

    /// Shakes add up, and run on real time so that one never freezes behind a menu.
    void Shake(const CameraShake& shake = {});

private:
    template <class, Phase>
    friend class Ticker;

    struct RunningShake {
        CameraShake shake;
        float age;
        float angle;
    };

    void OnEnable() override;
    bool WantsTicks() const { return IsActiveAndEnabled(); }
    void Tick();

    Vec2 Follow(Vec2 from) const;
    Vec2 Confine(Vec2 center) const;
    Vec2 AdvanceShakes();

    std::vector<RunningShake> shakes_;
    /// The part of the node's position that is only shaking.
    Vec2 shakeOffset_{0, 0};
    float nextShakeAngle_ = 0;
    bool snap_ = true;
    bool ticking_ = false;
};

}  // namespace duskrun
