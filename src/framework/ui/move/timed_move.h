#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace duskrun {

/// When a move plays by itself: as it is created, each time it is enabled, or never.
enum class AutoStart { OnlyOnce, EachActive, None };

/// The base of the components that slide their own object when it is shown.
class TimedMove : public Component {
public:
    duskrun::AutoStart AutoStart = duskrun::AutoStart::EachActive;
    /// Seconds, or units a second when `SetSpeedBased`.
    float Duration = 0.3f;
    duskrun::Ease Ease = duskrun::Ease::OutQuad;
    float Overshoot = kDefaultOvershoot;
    float DelaySec = 0;
    bool SetSpeedBased = false;
    /// Ignores the time scale.
    bool IsIndependentUpdate = false;

protected:
    float SecondsFor(float distance) const {
        if (!SetSpeedBased) return Duration;
        return Duration > 0 ? distance / Duration : 0;
    }
    Tween Timed(const Tween& tween) const {
        return tween.SetEase(Ease, Overshoot).SetDelay(std::max(DelaySec, 0.0f)).Unscaled(IsIndependentUpdate);
    }

    /// The last tween.
    Tween t;
};

}  // namespace duskrun
