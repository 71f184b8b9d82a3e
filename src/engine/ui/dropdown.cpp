/*
 * Keeps a chosen index and builds its list of options only while that is open. Opening adds an
 * overlay below the dropdown's own node, with a screen-wide blocker and one row for each option. A
 * click on a row or on the blocker destroys the overlay, and a row then sets the value. The
 * reference to the overlay also serves as the open state.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace duskrun {
namespace {

constexpr int kListSortOrder = 30000;
constexpr float kListGap = 8;
constexpr float kListPadding = 10;
constexpr float kRowTextMargin = 24;
/// Reaches past every edge of the screen from wherever the list is.
constexpr float kBlockerSize = 20000;

}  // namespace

void Dropdown::SetValue(int index) {
    if (options.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    // The caption is written even when the index stays the same, so the call at start shows the
    // first option without raising the event. With three options, an index of 7 becomes 2.
    if (caption) caption->SetText(options[index]);
    if (std::exchange(value_, index) != index) valueChanged.Raise(index);
}

void Dropdown::Open() {
    if (IsOpen()) return;
    RectTransform& overlay = AddBox(GetNode(), "Dropdown List").Stretch();
    // A canvas of its own lifts the list to its high sort order and out of any clipping around the
    // dropdown.
    overlay.Add<Canvas>(kListSortOrder);
    // The blocker has no handler, so its clicks go to this trigger, the nearest one above it, and
    // not to the dropdown, whose click opens the list.
    overlay.Add<PointerTrigger>().clicked.Bind([this](const Pointer&) { Close(); });
    AddBox(overlay, "Blocker").Size(Vec2(kBlockerSize)).Add<PointerArea>();
    list_ = &overlay.GetNode();

    const float height = Box().Height() * options.size() + 2 * kListPadding;
    // Three options of height 60 make a list of 3 * 60 + 2 * 10 = 200, which needs 208 free below
    // the dropdown. With less, it opens upwards.
    const bool fitsBelow = Box().WorldRect().min.y >= height + kListGap;
    RectTransform& list = AddBox(overlay, "Options").Height(height);
    if (fitsBelow) {
        list.Anchor(Anchor::Bottom).Pivot(Anchor::Top).At(0, -kListGap).StretchX();
    } else {
        list.Anchor(Anchor::Top).Pivot(Anchor::Bottom).At(0, kListGap).StretchX();
    }
    list.Add<Image>(listSprite, listColor);
    for (int i = 0; i < std::ssize(options); ++i) AddRow(list, i);
}

void Dropdown::Close() {
    // The reference is emptied before the overlay is destroyed, so `IsOpen` is false at once and a
    // second call does nothing.
    if (IsOpen()) std::exchange(list_, {})->Destroy();
}

void Dropdown::AddRow(RectTransform& list, int index) {
    const float height = Box().Height();
    RectTransform& row = AddBox(list, "Option " + std::to_string(index));
    row.Anchor(Anchor::Top).At(0, -kListPadding - height * index).Height(height).StretchX(kListPadding, kListPadding);
    row.Add<Image>(listSprite, index == value_ ? chosenColor : Color::Clear());
    row.Add<PointerTrigger>().clicked.Bind([this, index](const Pointer&) {
        // Closing first lets handlers of `valueChanged` find the list already closed.
        Close();
        SetValue(index);
    });

    Text& label = AddBox(row, "Label").Stretch({kRowTextMargin, 0}).Add<Text>(caption->style);
    label.SetText(options[index]).color = caption->color;
}

}  // namespace duskrun
