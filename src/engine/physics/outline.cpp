/*
 * Measures convex shapes made of a few points and a radius around them. Bounds gives a box for a
 * quick first test, and Overlaps settles the matter, by plain arithmetic for two circles and
 * through Box2D's distance routine for other pairs.
 */
#include "engine/physics/outline.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/box2d_math.h"

namespace duskrun {
namespace {

constexpr float kSmallestRadius = 1e-4f;
constexpr float kSmallestArea = 1e-7f;
constexpr float kTouchingDistance = 1e-5f;
constexpr float kRoundingError = 2e-3f;

/// An outline in the form that Box2D measures distances on.
class DistanceShape {
public:
    explicit DistanceShape(const Outline& outline) : outline_(outline) {
        std::ranges::transform(outline.Points(), points_.begin(), ToBox2D);
    }
    // The proxy points at `points_` instead of copying them, so this object must outlive its use.
    void Describe(b2DistanceProxy& proxy) const { proxy.Set(points_.data(), outline_.count, outline_.radius); }

private:
    const Outline& outline_;
    std::array<b2Vec2, Outline::kMaxPoints> points_;
};

}  // namespace

Outline Outline::Box(Vec2 center, Vec2 size) {
    const Vec2 low = center - size / 2.0f;
    const Vec2 high = center + size / 2.0f;
    return {4, 0, {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}};
}

Outline Outline::Moved(const Affine& transform) const {
    Outline moved = *this;
    for (int i = 0; i < count; ++i) moved.points[i] = transform.Point(points[i]);
    return moved;
}

float Outline::Area() const {
    // Sums a fan of triangles from the first point. A box 2 wide and 1 high adds 2 and 2, which
    // halves to 2; fewer than three points give 0.
    float doubled = 0;
    for (int i = 2; i < count; ++i) {
        const Vec2 from = points[i - 1] - points[0];
        const Vec2 to = points[i] - points[0];
        doubled += from.x * to.y - from.y * to.x;
    }
    return std::abs(doubled) / 2;
}

// Comparisons with NaN are false, so a shape whose radius and area are both NaN counts as empty.
bool Outline::IsEmpty() const { return !(radius > kSmallestRadius || Area() > kSmallestArea); }

Rect Outline::Bounds() const {
    Vec2 low = points[0];
    Vec2 high = points[0];
    for (int i = 1; i < count; ++i) {
        low = glm::min(low, points[i]);
        high = glm::max(high, points[i]);
    }
    return {low - radius, high + radius};
}

bool Outline::Overlaps(const Outline& other) const {
    if (count == 1 && other.count == 1) {
        const float reach = radius + other.radius;
        return SqrDistance(points[0], other.points[0]) <= reach * reach;
    }
    const DistanceShape mine(*this);
    const DistanceShape theirs(other);
    b2DistanceInput input;
    mine.Describe(input.proxyA);
    theirs.Describe(input.proxyB);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    // Box2D reads the cache too, and its zero count makes the search start afresh.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < kTouchingDistance;
}

bool Outline::Resembles(const Outline& other) const {
    const auto close = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < kRoundingError; };
    // Points are compared in order, so the same polygon begun at another corner does not resemble
    // this one.
    return std::abs(radius - other.radius) < kRoundingError && std::ranges::equal(Points(), other.Points(), close);
}

}  // namespace duskrun
