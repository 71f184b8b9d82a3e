/*
 * Makes the containers that other interface pieces are put into: screens, safe areas, panels,
 * rows, columns, grids and scrolling lists. Each function adds a node under the given parent, puts
 * the matching component on it and returns it for further placing.
 */
#include "ui/theme/containers.h"

namespace duskrun::theme {
namespace {

/// Room for the badges and outlines of a list's entries.
constexpr float kListPadding = 16;

Node& MakeScreen(Node& node, int sortOrder) {
    // This asks before the node gets a canvas of its own, so only a canvas above it counts. A
    // screen with none above is left unstretched.
    if (node.GetComponentInParent<Canvas>()) RectTransform::Of(node).Stretch();
    Canvas::AddTo(node, sortOrder);
    return node;
}

}  // namespace

Node& AddScreen(Node& parent, std::string name, int sortOrder) {
    return MakeScreen(parent.AddChild(std::move(name)), sortOrder);
}

Node& AddScreen(std::string name, int sortOrder) { return MakeScreen(Node::Create(std::move(name)), sortOrder); }

Node& AddSafeArea(Node& screen, std::string name) {
    return AddBox(screen, std::move(name)).Stretch().Add<SafeArea>().GetNode();
}

Sprite PanelSprite(PanelKind kind) {
    // Indexed by PanelKind, so the order must match the enum: Highlight is 3 and gives
    // "ui/panel_highlight". A new kind needs its picture at the same position.
    constexpr std::string_view kArt[] = {"ui/panel_raised", "ui/panel_sunken", "ui/panel_card",   "ui/panel_highlight",
                                         "ui/pill",         "ui/panel_flat",   "ui/panel_outline"};
    return Sprite(kArt[static_cast<int>(kind)]);
}

Placed<Image> AddPanel(Node& parent, std::string name, PanelKind kind) {
    Image& panel = AddBox(parent, std::move(name)).Add<Image>(PanelSprite(kind));
    // An outline lies over other things, so presses have to pass through it.
    panel.blocksPointer = kind != PanelKind::Outline;
    return panel;
}

Placed<RowLayout> AddRow(Node& parent, std::string name, float gap) {
    return AddBox(parent, std::move(name)).Add<RowLayout>(gap);
}

Placed<ColumnLayout> AddColumn(Node& parent, std::string name, float gap) {
    return AddBox(parent, std::move(name)).Add<ColumnLayout>(gap);
}

Placed<GridLayout> AddGrid(Node& parent, std::string name, Vec2 cell, Vec2 gap, int columns) {
    return AddBox(parent, std::move(name)).Add<GridLayout>(cell, gap, columns);
}

Placed<ScrollView> AddScrollList(Node& parent, std::string name, float gap, Axis axis) {
    ScrollView& view = ScrollView::AddTo(AddBox(parent, std::move(name)), axis);
    if (axis == Axis::Vertical) {
        // The layout goes on the content, not on the view: the content grows with its entries
        // while the view keeps its size.
        auto& column = view.content->Add<ColumnLayout>(gap);
        column.padding = kListPadding;
        column.fitHeight = column.stretchAcross = true;
    } else {
        auto& row = view.content->Add<RowLayout>(gap);
        row.padding = kListPadding;
        row.fitWidth = true;
    }
    return view;
}

}  // namespace duskrun::theme
