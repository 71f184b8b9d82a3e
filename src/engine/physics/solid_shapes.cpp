#include "engine/physics/solid_shapes.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "engine/physics/box2d_math.h"

namespace duskrun {
namespace {

/// Box2D welds corners that lie close together and aborts on what is left of a sliver.
constexpr float kThinnestPolygon = 2 * b2_linearSlop;

b2CircleShape Circle(Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(center);
    circle.m_radius = radius;
    return circle;
}

void VisitPolygon(const Outline& outline, const std::function<void(const b2Shape&)>& visit) {
    const Rect bounds = outline.Bounds();
    if (!(outline.Area() > kThinnestPolygon * glm::distance(bounds.min, bounds.max))) return;
    std::array<b2Vec2, Outline::kMaxPoints> corners;
    std::ranges::transform(outline.Points(), corners.begin(), ToBox2D);
    b2PolygonShape polygon;
    polygon.Set(corners.data(), outline.count);
    visit(polygon);
}

/// The straight part of a capsule. It is a little narrower than the ends, so that its corners catch on nothing.
Outline Shaft(const Outline& capsule) {
    const Vec2 from = capsule.points[0];
    const Vec2 to = capsule.points[1];
    const Vec2 along = glm::normalize(to - from);
    const Vec2 side = Vec2(-along.y, along.x) * (capsule.radius - b2_polygonRadius);
    return {4, 0, {from - side, to - side, to + side, from + side}};
}

}  // namespace

void ForEachSolidShape(const Outline& outline, const std::function<void(const b2Shape&)>& visit) {
    if (outline.IsEmpty()) return;
    if (outline.count > 2) return VisitPolygon(outline, visit);
    for (const Vec2& end : outline.Points()) visit(Circle(end, outline.radius));
    if (outline.count == 2 && outline.points[0] != outline.points[1]) VisitPolygon(Shaft(outline), visit);
}

}  // namespace duskrun
