/*
 * Narrows the clip for a node's subtree, and draws a cover with a round hole as two rings of quads
 * around the hole: a soft edge, then the solid rest.
 */
#include "engine/ui/masks.h"

#include "engine/render/draw_list.h"

namespace duskrun {
namespace {

constexpr int kRingSegments = 96;

struct Circle {
    float radius;
    Color color;
};

void AddRing(DrawList& list, Vec2 center, const Circle& inner, const Circle& outer) {
    const AtlasRegion white = list.Region(Sprite(), Vec2(1));
    const auto corner = [center](const Circle& circle, int segment) {
        // The remainder brings corner 96 back to corner 0, so the ring closes exactly.
        const Vec2 direction = DirectionOf(360.0f * (segment % kRingSegments) / kRingSegments);
        return Vertex{center + direction * circle.radius, Vec2(0.5f), circle.color};
    };
    for (int i = 0; i < kRingSegments; ++i) {
        list.AddQuad(white, {corner(inner, i), corner(outer, i), corner(outer, i + 1), corner(inner, i + 1)});
    }
}

}  // namespace

void RectClip::PassDown(UiState& state) {
    // Intersecting means that a nested clip can only shrink the area.
    state.clip = state.clip.Intersection(state.toCanvas.Bounds(Box().LocalRect()));
}

void IrisMask::Draw(DrawList& list, float opacity) {
    const Rect rect = Box().LocalRect();
    const Color cover = Faded(color, opacity);
    if (!hole || !hole->GetNode().IsActive()) {
        list.AddRect(rect, cover);
        return;
    }

    const Rect opening = GetNode().LocalToWorld().Inverse().Bounds(hole->WorldRect());
    const float radius = opening.Size().x / 2;
    // Reaches beyond the farthest corner wherever the hole is. For a 400 x 300 rectangle and a
    // radius of 50, 30 off centre, it is 50 + 30 + 500 = 580.
    const float pastEveryCorner = radius + Length(opening.Center() - rect.Center()) + Length(rect.Size());
    list.PushClip(rect);
    AddRing(list, opening.Center(), {radius * (1 - softness), Faded(cover, 0)}, {radius, cover});
    AddRing(list, opening.Center(), {radius, cover}, {pastEveryCorner, cover});
    list.PopClip();
}

}  // namespace duskrun
