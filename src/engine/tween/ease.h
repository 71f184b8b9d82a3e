#pragma once

#include <cstdint>

namespace duskrun {

// clang-format off
enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Makes the back eases swing 10 % past their end.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// How far along a tween is at `t` (0 to 1) of its time. Exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace duskrun
