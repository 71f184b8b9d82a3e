#pragma once

#include <vector>

#include "engine/ui/ui_component.h"

namespace duskrun {

/// A component that places or sizes rectangles. Every enabled one does so at the end of each frame, and before a
/// hit test.
class Layout : public UiComponent {
public:
    /// Call it yourself only to read the outcome in the same frame.
    virtual void Arrange() = 0;
    /// Arranges every enabled layout, again and again until nested ones have settled.
    static void ArrangeAll();

protected:
    void OnEnable() override;
};

/// A layout that places the active children of its node. Their pivots, scales and rotations stay their own.
class GroupLayout : public Layout {
public:
    Margins padding;
    /// Where the children lie in the rectangle when they do not fill it.
    Anchor align = Anchor::Center;
    /// Whether the rectangle takes the width or height of the children with the padding.
    bool fitWidth = false;
    bool fitHeight = false;

    void PassDown(UiState& state) override { state.cullsChildren = true; }

protected:
    std::vector<RectTransform*> Items();
    /// Fits the rectangle to content of this size, and returns where that content lies, from the bottom-left corner.
    Rect FitAround(Vec2 contentSize);
    static void Place(RectTransform& item, Vec2 bottomLeft);
};

/// Sets its children side by side at their own sizes. Use `RowLayout` or `ColumnLayout`.
class LineLayout : public GroupLayout {
public:
    float spacing = 0;
    /// The children are made as wide as a column, or as high as a row.
    bool stretchAcross = false;
    /// The children share the line's length equally.
    bool shareLength = false;

    void Arrange() override;

protected:
    LineLayout(Axis axis, float gap) : spacing(gap), axis_(axis) {}

private:
    Axis axis_;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    explicit RowLayout(float gap = 0) : LineLayout(Axis::Horizontal, gap) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    explicit ColumnLayout(float gap = 0) : LineLayout(Axis::Vertical, gap) {}
};

/// Gives its children one size and sets them in rows, from the top-left.
class GridLayout : public GroupLayout {
public:
    Vec2 cellSize;
    Vec2 spacing;
    /// 0: as many as the width holds.
    int columns;
    /// A row that is not full is centred, instead of starting at the left.
    bool centerLastRow = false;

    explicit GridLayout(Vec2 cell = Vec2(100), Vec2 gap = Vec2(0), int columnCount = 0)
        : cellSize(cell), spacing(gap), columns(columnCount) {}

    void Arrange() override;
};

/// Put it on a child that its parent's layout should leave alone, such as a background or a badge.
class IgnoreLayout : public Component {};

/// Put it on a wrapper that only holds other objects: while none of its children is active, its parent's layout
/// gives it no room, so that the siblings after it close up.
class CollapseWhenEmpty : public Component {};

/// Makes the rectangle as wide as its node's text on one line, or as high as that text wrapped.
class FitToText : public Layout {
public:
    explicit FitToText(Axis axis) : axis_(axis) {}

    void Arrange() override;

private:
    Axis axis_;
};

/// Keeps a child of a screen canvas stretched over the part of the screen that no notch or system bar covers.
class SafeArea : public Layout {
public:
    void Arrange() override;
};

}  // namespace duskrun
