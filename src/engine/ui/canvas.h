#pragma once

#include <vector>

#include "engine/ui/layout.h"
#include "engine/ui/shown_graphics.h"

namespace duskrun {

/// The root of a piece of screen UI: its rectangle is the screen, and it is drawn over the world.
///
/// Canvases are drawn by rising `sortOrder`. One that lies below another canvas keeps its own rectangle, and only
/// lifts its nodes to its own order and out of any clipping.
class Canvas : public Layout {
public:
    int sortOrder = 0;

    explicit Canvas(int order = 0) : sortOrder(order) {}

    /// Adds a canvas and sizes it at once, so that a builder can measure what it puts in.
    static Canvas& AddTo(Node& node, int sortOrder = 0);

    /// The graphics of every screen canvas from back to front.
    static std::vector<ShownGraphic> ShownGraphics();
    static void DrawAll(DrawList& list);

    void Arrange() override;
    void PassDown(UiState& state) override;

protected:
    void OnEnable() override;

private:
    bool IsRoot();
};

}  // namespace duskrun
