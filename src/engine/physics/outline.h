#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

namespace duskrun {

/// A convex shape: everything within `radius` of the hull of a few points.
/// One point makes a circle, two a capsule, more a polygon.
struct Outline {
    static constexpr int kMaxPoints = 8;

    int count = 0;
    float radius = 0;
    std::array<Vec2, kMaxPoints> points{};

    static Outline Circle(Vec2 center, float radius) { return {1, radius, {center}}; }
    static Outline Capsule(Vec2 from, Vec2 to, float radius) { return {2, radius, {from, to}}; }
    static Outline Box(Vec2 center, Vec2 size);

    std::span<const Vec2> Points() const { return {points.data(), static_cast<std::size_t>(count)}; }
    /// The same shape with its points transformed. The radius stays.
    Outline Moved(const Affine& transform) const;

    /// The area between the points, which must be in order around it.
    float Area() const;
    /// True for a shape that has shrunk to nothing.
    bool IsEmpty() const;
    Rect Bounds() const;
    bool Overlaps(const Outline& other) const;
    bool Contains(Vec2 point) const { return Overlaps(Circle(point, 0)); }
    /// Whether the two differ by no more than rounding.
    bool Resembles(const Outline& other) const;
};

}  // namespace duskrun
