#pragma once

#include "engine/ui/ui_component.h"

namespace duskrun {

class DrawList;

/// Something that fills a rectangle of a canvas. Parents are drawn before their children, and children in order.
class Graphic : public UiComponent {
public:
    Color color;
    /// Whether the pointer hits it, however transparent it is. Turn it off for what only decorates.
    bool blocksPointer = true;
    /// Grows the area that the pointer hits on every side.
    float touchPadding = 0;

    /// Draws in the node's own space. `opacity` is that of the groups above.
    virtual void Draw(DrawList& list, float opacity) = 0;

    Graphic* AsGraphic() final { return this; }

protected:
    static Color Faded(Color color, float opacity) { return color.WithAlpha(color.a * opacity); }
};

/// An invisible rectangle that the pointer hits.
class PointerArea : public Graphic {
public:
    void Draw(DrawList&, float) override {}
};

}  // namespace duskrun
