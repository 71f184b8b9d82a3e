/*
 * Works out where a UI node and its rectangle lie from its anchors, pivot, anchored position and
 * size delta. Setters first call `Sync` to catch up with the node, then change their values and
 * call `Apply`, which moves the node and passes a changed rectangle down to the children. Resizing
 * therefore travels from parent to child, while `Sync` looks upward only when the parent is a
 * different one.
 */
#include "engine/ui/rect_transform.h"

#include <utility>

namespace duskrun {
namespace {

constexpr int kX = 0, kY = 1;

unsigned resizeCount = 0;

}  // namespace

Vec2 AnchorFraction(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    // The enum runs row by row from the bottom, three to a row: `Top` is 7, so column 1 and row 2,
    // which gives (0.5, 1).
    return Vec2(index % 3, index / 3) * 0.5f;
}

RectTransform& AddBox(Node& parent, std::string name) { return RectTransform::Of(parent.AddChild(std::move(name))); }

RectTransform& RectTransform::Of(Node& node) {
    RectTransform& box = node.GetOrAdd<RectTransform>();
    box.Sync();
    return box;
}

RectTransform& RectTransform::Anchor(duskrun::Anchor anchor) {
    const Vec2 point = AnchorFraction(anchor);
    return Anchors(point, point).Pivot(point);
}

RectTransform& RectTransform::Anchors(Vec2 min, Vec2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    return Apply();
}

RectTransform& RectTransform::Pivot(Vec2 pivot) {
    Sync();
    pivot_ = pivot;
    return Apply();
}

RectTransform& RectTransform::At(Vec2 anchoredPosition) {
    Sync();
    anchoredPosition_ = anchoredPosition;
    return Apply();
}

RectTransform& RectTransform::Size(Vec2 size) {
    Sync();
    // The anchors already span part of the size. In a parent 400 wide with anchors at 0 and 1, a
    // width of 300 needs a delta of -100.
    return SizeDelta(size - parentRect_.Size() * (anchorMax_ - anchorMin_));
}

RectTransform& RectTransform::Width(float width) { return SizeAlong(kX, width); }

RectTransform& RectTransform::Height(float height) { return SizeAlong(kY, height); }

RectTransform& RectTransform::SizeAlong(int axis, float length) {
    Sync();
    sizeDelta_[axis] = length - parentRect_.Size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    return Apply();
}

RectTransform& RectTransform::SizeDelta(Vec2 sizeDelta) {
    Sync();
    sizeDelta_ = sizeDelta;
    return Apply();
}

RectTransform& RectTransform::Stretch(Margins margins) {
    return StretchX(margins.left, margins.right).StretchY(margins.top, margins.bottom);
}

RectTransform& RectTransform::StretchX(float left, float right) { return StretchAlong(kX, left, right); }

// The y axis points up, so the bottom margin is the low one.
RectTransform& RectTransform::StretchY(float top, float bottom) { return StretchAlong(kY, bottom, top); }

RectTransform& RectTransform::StretchAlong(int axis, float lowMargin, float highMargin) {
    Sync();
    anchorMin_[axis] = 0;
    anchorMax_[axis] = 1;
    sizeDelta_[axis] = -(lowMargin + highMargin);
    // The position depends on the pivot, so set the pivot first. With margins 20 and 30 and a
    // pivot of 0.5, the delta is -50 and the position 20 - 25 = -5. In a parent 400 wide the box
    // then runs from 20 to 370.
    anchoredPosition_[axis] = lowMargin + sizeDelta_[axis] * pivot_[axis];
    return Apply();
}

Vec2 RectTransform::AnchoredPosition() {
    Sync();
    return anchoredPosition_;
}

Rect RectTransform::LocalRect() {
    Sync();
    return rect_;
}

Rect RectTransform::WorldRect() {
    // Taken first, because it may move the node and so change the matrix used below.
    const Rect local = LocalRect();
    return GetNode().LocalToWorld().Bounds(local);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) {
    Sync();
    return GetNode().LocalToWorld().Inverse() * screenPoint;
}

unsigned RectTransform::ResizeCount() { return resizeCount; }

Vec2 RectTransform::AnchorPoint() const {
    return parentRect_.min + parentRect_.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Sync() {
    Node& node = GetNode();
    const Node* parent = node.Parent();
    bool moved = node.LocalPosition() != appliedPosition_;
    // Before the first run `parent_` is absent, which differs even from a null parent, so a root
    // is worked out too.
    if (parent == parent_ && !moved) return;

    if (parent != parent_) {
        moved |= parentRect_ != Rect{};  // out of another rectangle, it stays where `SetParent` left the node
        parent_ = parent;
        const Ref<RectTransform> parentBox = parent ? parent->GetComponent<RectTransform>() : nullptr;
        parentRect_ = parentBox ? parentBox->LocalRect() : Rect{};
    }
    if (moved) {
        appliedPosition_ = node.LocalPosition();
        // The reverse of the sum in `Apply`: the node keeps its place and the anchored position is
        // adapted to it.
        anchoredPosition_ = appliedPosition_ - AnchorPoint();
    }
    Apply();
}

RectTransform& RectTransform::Apply() {
    Node& node = GetNode();
    const Vec2 position = AnchorPoint() + anchoredPosition_;
    if (position != appliedPosition_) node.SetLocalPosition(position);
    appliedPosition_ = position;

    const Vec2 size = parentRect_.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect rect{-pivot_ * size, (1.0f - pivot_) * size};
    // Children depend on this rectangle alone, so an unchanged one ends the descent here.
    if (rect == rect_) return *this;
    rect_ = rect;
    ++resizeCount;
    for (Node* child : node.Children()) {
        if (const Ref<RectTransform> box = child->GetComponent<RectTransform>()) {
            // Must come before the new `parentRect_`: a child that was moved directly has its
            // anchored position worked out against the old rectangle, and then follows the new
            // one.
            box->Sync();
            box->parentRect_ = rect;
            box->Apply();
        }
    }
    return *this;
}

}  // namespace duskrun
