#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/shown_graphics.h"

namespace duskrun {

/// Draws the UI nodes below it in the world, such as a gauge over the hero or damage numbers. The pointer ignores them.
/// Their sizes are still UI units, so give the canvas's node a small scale; `AddTo` does.
class WorldCanvas : public Renderer {
public:
    WorldCanvas();

    /// Adds a canvas, and scales the node so that a UI unit covers this much of the world.
    static WorldCanvas& AddTo(Node& node, float worldUnitsPerUnit = 1 / 32.0f);

    Rect WorldBounds() const override;
    void Draw(DrawList& list, const Affine& worldToPixels) override;

private:
    std::vector<ShownGraphic> shown_;
};

}  // namespace duskrun
