/*
 * Sizes and places UI rectangles shortly before drawing. Enabled layouts register in one list,
 * which is run through repeatedly, because a size set by one layout can change what another works
 * out. Group layouts share a sequence: gather the children that count, measure them, fit the own
 * rectangle to that content, then place each child from the bottom-left corner.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/ui/enabled_list.h"
#include "engine/ui/text.h"

namespace duskrun {
namespace {

/// More than any nesting needs; it only stops layouts that contradict each other.
constexpr int kMaxPasses = 8;

class Layouts : public EnabledList<Layout> {
public:
    void Run(Phase phase) override {
        if (phase == Phase::BeforeDrawing) Layout::ArrangeAll();
    }
};

}  // namespace

// An override has to call this, or the layout is left out of `ArrangeAll`.
void Layout::OnEnable() { World::Get<Layouts>().Add(*this); }

void Layout::ArrangeAll() {
    // Taken once, so a layout first enabled during the passes is not part of them. The order is
    // that of enabling, not of nesting.
    const std::vector<Layout*> current = World::Get<Layouts>().Current();
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const unsigned resizesBefore = RectTransform::ResizeCount();
        for (Layout* layout : current) layout->Arrange();
        // Only resizes count as unrest, not moves. A pass that changes sizes is therefore followed
        // by another, up to the limit.
        if (RectTransform::ResizeCount() == resizesBefore) break;
    }
}

std::vector<RectTransform*> GroupLayout::Items() {
    std::vector<RectTransform*> items;
    for (Node* child : GetNode().Children()) {
        if (!child->IsActiveSelf() || child->IsDoomed() || child->GetComponent<IgnoreLayout>()) continue;
        if (child->GetComponent<CollapseWhenEmpty>() &&
            std::ranges::none_of(child->Children(), [](const Node* inner) { return inner->IsActiveSelf(); }))
            continue;
        if (const Ref<RectTransform> box = child->GetComponent<RectTransform>()) items.push_back(box.Get());
    }
    return items;
}

Rect GroupLayout::FitAround(Vec2 contentSize) {
    const Vec2 needed = contentSize + padding.Total();
    if (fitWidth) Box().Width(needed.x);
    if (fitHeight) Box().Height(needed.y);
    // Read after the fitting above, so a fitted axis has nothing left over to align. Otherwise,
    // with padding of 10 a side, content 180 wide centred in a box of 300 starts at 10 + (300 -
    // 200) / 2 = 60.
    const Vec2 corner = padding.BottomLeft() + (Box().Size() - needed) * AnchorFraction(align);
    return {corner, corner + contentSize};
}

void GroupLayout::Place(RectTransform& item, Vec2 bottomLeft) {
    const Vec2 size = item.Size();
    // The size of a stretched item depends on its anchors, so it is read beforehand and set again
    // once they are moved to the corner.
    if (item.AnchorMax() != Vec2(0)) item.Anchors(Vec2(0), Vec2(0)).Size(size);
    item.At(bottomLeft + size * item.Pivot());
}

void LineLayout::Arrange() {
    // The axis doubles as a vector index, which lets one routine serve rows and columns.
    const int along = static_cast<int>(axis_);
    const int across = 1 - along;
    const std::vector<RectTransform*> items = Items();
    const Vec2 room = Box().Size() - padding.Total();

    const float gaps = items.empty() ? 0 : spacing * (items.size() - 1);
    Vec2 contentSize(0);
    contentSize[along] = gaps;
    for (RectTransform* item : items) {
        Vec2 size = item->Size();
        if (stretchAcross) size[across] = room[across];
        // Three items in a room of 320 with gaps of 10 get (320 - 20) / 3 = 100 each.
        if (shareLength) size[along] = (room[along] - gaps) / items.size();
        if (stretchAcross || shareLength) item->Size(size);
        contentSize[along] += size[along];
        contentSize[across] = std::max(contentSize[across], size[across]);
    }

    const Rect content = FitAround(contentSize);
    float offset = 0;
    for (RectTransform* item : items) {
        const Vec2 size = item->Size();
        Vec2 corner = content.min + (contentSize - size) * AnchorFraction(align);
        // Columns run downwards: with the content's top at 200, items 50 high and a spacing of 10,
        // the bottoms lie at 150 and 90.
        corner[along] = axis_ == Axis::Horizontal ? content.min.x + offset : content.max.y - offset - size.y;
        Place(*item, corner);
        offset += size[along] + spacing;
    }
}

void GridLayout::Arrange() {
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2 pitch = cellSize + spacing;
    // One extra spacing is added because the last cell in a row needs no gap after it. Cells of
    // 100 with gaps of 10 fit three times into 320: 330 / 110 = 3.
    const float room = Box().Width() - padding.Total().x + spacing.x;
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>(room / std::max(pitch.x, 1.0f)));
    const int rows = (count + perRow - 1) / perRow;

    // Without children there are no rows, and taking off the spacing would make the height
    // negative but for the clamp.
    const Rect content = FitAround(glm::max(pitch * Vec2(perRow, rows) - spacing, 0.0f));
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Seven items at three to a row leave two empty cells in the last row, so its single item
        // moves one column in, to the middle. Full rows get 0.
        const int emptyCells = centerLastRow ? std::max(0, (row + 1) * perRow - count) : 0;
        const float column = i % perRow + emptyCells / 2.0f;
        Place(items[i]->Size(cellSize), {content.min.x + pitch.x * column, content.max.y - pitch.y * row - cellSize.y});
    }
}

void FitToText::Arrange() {
    const Ref<Text> text = GetComponent<Text>();
    // Without a text the rectangle is left as it is.
    if (!text) return;
    if (axis_ == Axis::Horizontal) {
        Box().Width(text->NaturalSize().x);
    } else {
        Box().Height(text->PreferredHeight());
    }
}

void SafeArea::Arrange() {
    const Rect safe = Screen::SafeArea();
    // Anchors are fractions of the parent, so this fits only under a parent that covers the
    // screen. Zero size delta makes the rectangle end exactly at its anchors.
    Box().Anchors(safe.min / Screen::Size(), safe.max / Screen::Size()).SizeDelta(Vec2(0)).At(0, 0);
}

}  // namespace duskrun
