#pragma once

#include <span>
#include <vector>

#include "engine/ui/ui_component.h"

namespace duskrun {

class DrawList;

/// An active, enabled graphic within sight, with what it inherits. Good only until nodes are next destroyed.
struct ShownGraphic {
    Graphic* graphic;
    UiState state;
};

/// Appends the graphics on and below `root` in the order of the hierarchy. `view` is the part of the world in sight.
void CollectGraphics(Node& root, const Rect& view, std::vector<ShownGraphic>& shown);

void DrawGraphics(std::span<const ShownGraphic> shown, DrawList& list, const Affine& canvasToPixels);

}  // namespace duskrun
