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
    Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

/// Makes the back eases swing 10 % past their end.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// How far along a tween is at `t` (0 to 1) of its time: exactly 0 and 1 at the ends. For the elastic eases `period` is
/// the length of one swing. The flash eases go there and back, `overshoot` ways in all, so an even number ends at 0;
/// their `period`, from -1 to 1, makes the flashes grow or fade.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace duskrun
