#pragma once

namespace duskrun {

// Where the bullets of a volley go, in degrees from the aim. The attacks and their warnings share these.

inline constexpr float kOffsetShotDegrees = 30;

/// The middle first, then outward on alternate sides.
inline float FanAngle(int shot) {
    constexpr int kStepDegrees = 15;
    const int steps = (shot + 1) / 2;
    return static_cast<float>(kStepDegrees * (shot % 2 == 1 ? steps : -steps));
}

inline float RingAngle(int shot, int count) { return 360 / static_cast<float>(count) * static_cast<float>(shot); }

}  // namespace duskrun
