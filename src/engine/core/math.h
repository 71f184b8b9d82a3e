#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/color.h"

namespace duskrun {

using Vec2 = glm::vec2;
using Vec2Int = glm::ivec2;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 57.29578f;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped: a `t` outside 0..1 goes past the ends.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two ends, clamped to 0..1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float SqrLength(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float Length(Vec2 v) { return std::sqrt(SqrLength(v)); }
inline float SqrDistance(Vec2 a, Vec2 b) { return SqrLength(a - b); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

/// The unit vector, or zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{0, 0};
}

/// The unit vector at this angle from +x, counter-clockwise.
inline Vec2 DirectionOf(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
inline float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * kRadToDeg; }

inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 turn = DirectionOf(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = Distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

/// An upright rectangle between its bottom-left and top-right corners.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Expanded(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

/// A 2D transform, given by where it takes the two axes and the origin. `a * b` applies `b` first.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    static Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {0, 0}}; }
    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : DirectionOf(degrees);
        return {{turn.x * scale.x, turn.y * scale.x}, {-turn.y * scale.y, turn.x * scale.y}, position};
    }

    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    /// The upright box around the transformed rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::FromCenter(Point(rect.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }
    float Determinant() const { return x.x * y.y - y.x * x.y; }
    /// A transform that flattens the plane has no inverse; the answer then takes every point to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return Scaling({0, 0});
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    Vec2 operator*(Vec2 point) const { return Point(point); }
    bool operator==(const Affine&) const = default;
};

}  // namespace duskrun
