#pragma once

#include "engine/core/math.h"
#include "framework/random.h"

namespace duskrun {

namespace EX_Math {

inline int AsP1M1(bool value) { return value ? 1 : -1; }
inline int AsP1M1(int value) { return (value > 0) - (value < 0); }
inline int AsP1M1(float value) { return value == 0 ? 0 : AsP1M1(value > 0); }
inline bool IsSameSign(int a, int b) { return AsP1M1(a) == AsP1M1(b); }
/// The smallest int has no opposite, and stays as it is.
inline int Abs(int v) { return v < 0 ? static_cast<int>(0u - static_cast<unsigned>(v)) : v; }
inline float Abs(float v) { return std::abs(v); }

}  // namespace EX_Math

namespace EX_Vector {

/// A random number between x and y; a whole number stays below y.
inline float MMRange(Vec2 bounds) { return Random::Range(bounds.x, bounds.y); }
inline int MMRange(Vec2Int bounds) { return Random::Range(bounds.x, bounds.y); }
inline int MMRangeInclusive(Vec2Int bounds) { return Random::Range(bounds.x, bounds.y + 1); }

inline void Inverse(Vec2& v) { v = 1.0f / v; }
inline Vec2 SetX(Vec2 v, float x) { return {x, v.y}; }
inline Vec2 SetY(Vec2 v, float y) { return {v.x, y}; }

}  // namespace EX_Vector
}  // namespace duskrun
