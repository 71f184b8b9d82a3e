#pragma once

#include "engine/core/math.h"

// Attack pictures point up. These are the rotations that turn one along a direction.

namespace duskrun {

/// 180 / 3.14, which aimed attacks use in place of 180 / pi.
inline constexpr float kAimRadToDeg = 57.32484f;

/// The bound of random angles, in radians.
inline constexpr float kRoughFullTurn = 6.28f;

inline Vec2 DirectionOfRadians(float angle) { return {std::cos(angle), std::sin(angle)}; }
/// The direction at this many radians clockwise from straight up.
inline Vec2 DirectionOfBearing(float radians) { return {std::sin(radians), std::cos(radians)}; }
/// The angle, in degrees, of one of `count` things spread evenly round a circle.
inline float RingAngle(int i, int count) { return 360 / static_cast<float>(count) * static_cast<float>(i); }

/// Degrees clockwise from straight up.
inline float BearingOf(Vec2 direction) { return std::atan2(direction.x, direction.y) * kAimRadToDeg; }
inline float FacingRotation(Vec2 direction) { return -BearingOf(direction); }
/// The same, but exact.
inline float HeadingRotation(Vec2 direction) { return -std::atan2(direction.x, direction.y) * kRadToDeg; }

/// Where the objects of a fan lie, in steps from its middle: 0, -1, 1, -2, 2...
inline float FanStep(int i) { return static_cast<float>((i % 2 == 0 ? 1 : -1) * ((i + 1) / 2)); }

}  // namespace duskrun
