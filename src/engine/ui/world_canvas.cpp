/*
 * Draws a tree of UI nodes as one renderer in the world, gathering the graphics anew for each
 * draw.
 */
#include "engine/ui/world_canvas.h"

#include "engine/render/draw_list.h"

namespace duskrun {

WorldCanvas::WorldCanvas() {
    sortingLayer = SortingLayer::Overlay;
    ignoreGroup = true;
}

WorldCanvas& WorldCanvas::AddTo(Node& node, float worldUnitsPerUnit) {
    node.SetLocalScale(Vec2(worldUnitsPerUnit));
    return node.Add<WorldCanvas>();
}

Rect WorldCanvas::WorldBounds() const {
    constexpr float kEverywhere = 1e9f;  // its graphics are culled one by one
    return {Vec2(-kEverywhere), Vec2(kEverywhere)};
}

void WorldCanvas::Draw(DrawList& list, const Affine& worldToPixels) {
    // Clearing keeps the vector's memory for the next draw.
    shown_.clear();
    // The inverse turns the pixel area into the world area it shows, in which the graphics are
    // collected.
    CollectGraphics(GetNode(), worldToPixels.Inverse().Bounds({Vec2(0), list.PixelSize()}), shown_);
    DrawGraphics(shown_, list, worldToPixels);
}

}  // namespace duskrun
