#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "ui/theme/labels.h"

namespace duskrun::theme {

/// A canvas that fills the screen, drawn by rising `sortOrder`. Below another canvas it fills its parent.
Node& AddScreen(Node& parent, std::string name, int sortOrder = 0);
/// The same at the top of the scene.
Node& AddScreen(std::string name, int sortOrder = 0);
/// The part of a screen that no notch or system bar covers.
Node& AddSafeArea(Node& screen, std::string name = "SafeArea");

enum class PanelKind {
    /// The body of a popup or a section.
    Raised,
    /// A dark well inside a panel, for a list or a value.
    Sunken,
    /// One entry of a list or a shelf.
    Card,
    /// A card that stands out: the chosen one, or one with something to claim.
    Highlight,
    /// A small dark capsule behind a count or a timer.
    Pill,
    /// A white rounded shape, to be tinted through `color`.
    Flat,
    /// A white rounded outline, to be tinted and laid over a selection.
    Outline,
};

/// A rounded panel. Apart from an outline, it keeps the pointer from what lies under it.
Placed<Image> AddPanel(Node& parent, std::string name, PanelKind kind = PanelKind::Raised);
/// The picture of that kind, for a panel that changes its look.
Sprite PanelSprite(PanelKind kind);

// These arrange their children, centred in the rectangle that they are given.

Placed<RowLayout> AddRow(Node& parent, std::string name, float gap = 20);
Placed<ColumnLayout> AddColumn(Node& parent, std::string name, float gap = 20);
/// With 0 columns, as many as fit.
Placed<GridLayout> AddGrid(Node& parent, std::string name, Vec2 cell, Vec2 gap = {20, 20}, int columns = 0);

// Put the entries under `*list->content`.

/// The entries of a vertical list are made as wide as the list, and keep their heights.
Placed<ScrollView> AddScrollList(Node& parent, std::string name, float gap = 20, Axis axis = Axis::Vertical);

}  // namespace duskrun::theme
