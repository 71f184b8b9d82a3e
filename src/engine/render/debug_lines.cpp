/*
 * Collects coloured segments in world units in one shared list, breaking boxes and circles down
 * into lines, and later draws them through a DrawList. Drawing does not empty the list, so Clear
 * has to run between frames or old lines appear again.
 */
#include "engine/render/debug_lines.h"

#include <vector>

#include "engine/render/draw_list.h"

namespace duskrun {
namespace {

constexpr float kWidthInPixels = 1.5f;
constexpr int kCircleSegments = 32;

struct Segment {
    Vec2 from, to;
    Color color;
};

std::vector<Segment> segments;

}  // namespace

void DebugLines::Line(Vec2 from, Vec2 to, Color color) { segments.push_back({from, to, color}); }

void DebugLines::Box(const Rect& rect, Color color) {
    const Vec2 topLeft(rect.min.x, rect.max.y);
    const Vec2 bottomRight(rect.max.x, rect.min.y);
    Line(rect.min, bottomRight, color);
    Line(bottomRight, rect.max, color);
    Line(rect.max, topLeft, color);
    Line(topLeft, rect.min, color);
}

void DebugLines::Circle(Vec2 centre, float radius, Color color) {
    // Each step turns 11.25 degrees. Segment 32 lands on 360, which closes the circle.
    const auto point = [&](int segment) { return centre + DirectionOf(360.0f * segment / kCircleSegments) * radius; };
    for (int segment = 0; segment < kCircleSegments; ++segment) Line(point(segment), point(segment + 1), color);
}

void DebugLines::Clear() { segments.clear(); }

void DebugLines::Draw(DrawList& list, const Affine& worldToPixels) {
    list.SetTransform({});
    list.SetBlend(Blend::Alpha);
    for (const Segment& segment : segments) {
        list.AddLine(worldToPixels.Point(segment.from), worldToPixels.Point(segment.to), kWidthInPixels, segment.color);
    }
}

}  // namespace duskrun
