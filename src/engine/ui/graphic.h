#pragma once

#include "engine/ui/ui_component.h"

namespace duskrun {

class DrawList;

/// Something that fills a rectangle of a canvas. Parents are drawn before their children, and children in order.
class Graphic : public UiComponent {
public:
    Color color;
    /// Whether the pointer hits its whole rectangle, however transparent it is. Turn it off for a picture or a text
    /// that only decorates: the pointer then passes through it, except where it is drawn as a part of a control.
    bool blocksPointer = true;
    /// For one that lets the pointer through: whether it is a part of the control that it lies in, the nearest node at
    /// or above its own that hears presses, so that the control answers wherever it draws, as on a badge that stands
    /// out past the corner. Turn it off for a glow or rays that lie around a control rather than on it.
    bool answersForControl = true;
    /// Grows the rectangle of one that blocks the pointer on every side.
    float touchPadding = 0;

    /// Draws in the node's own space. `opacity` is that of the groups above.
    virtual void Draw(DrawList& list, float opacity) = 0;
    /// Whether it puts anything at this point of its node's space: its rectangle, unless its kind knows better (a
    /// picture knows its transparent margin, a text its lines).
    virtual bool DrawsAt(Vec2 point) { return Box().LocalRect().Contains(point); }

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
