#pragma once

#include "engine/ui/rect_transform.h"

namespace duskrun::theme {

/// What a builder answers: the piece it made, with the placing calls of its rectangle. It converts to the piece or its
/// node, as a reference or a `Ref`, and `->` reaches the piece.
template <class T>
class Placed {
public:
    Placed(T& piece) : piece_(&piece), box_(&RectTransform::Of(piece.GetNode())) {}

    Placed Anchor(duskrun::Anchor anchor) const { return After(box_->Anchor(anchor)); }
    Placed Anchors(Vec2 min, Vec2 max) const { return After(box_->Anchors(min, max)); }
    Placed Pivot(duskrun::Anchor pivot) const { return After(box_->Pivot(pivot)); }
    Placed Pivot(Vec2 pivot) const { return After(box_->Pivot(pivot)); }
    Placed At(float x, float y) const { return After(box_->At(x, y)); }
    Placed At(Vec2 position) const { return After(box_->At(position)); }
    Placed Size(float width, float height) const { return After(box_->Size(width, height)); }
    Placed Size(Vec2 size) const { return After(box_->Size(size)); }
    Placed Size(float side) const { return Size(side, side); }
    Placed Width(float width) const { return After(box_->Width(width)); }
    Placed Height(float height) const { return After(box_->Height(height)); }
    Placed Stretch(Margins margins = {}) const { return After(box_->Stretch(margins)); }
    Placed StretchX(float left = 0, float right = 0) const { return After(box_->StretchX(left, right)); }
    Placed StretchY(float top = 0, float bottom = 0) const { return After(box_->StretchY(top, bottom)); }

    /// Switches its node off.
    Placed Hidden() const {
        GetNode().SetActive(false);
        return *this;
    }
    /// Ends the chain by adding another component to the node.
    template <class Other, class... Args>
    Other& Add(Args&&... args) const {
        return GetNode().template Add<Other>(std::forward<Args>(args)...);
    }

    Node& GetNode() const { return box_->GetNode(); }
    RectTransform& Box() const { return *box_; }
    T* operator->() const { return piece_; }
    T& operator*() const { return *piece_; }
    operator T&() const { return *piece_; }
    operator Node&() const { return GetNode(); }
    operator Ref<Node>() const { return GetNode(); }
    operator Ref<RectTransform>() const { return box_; }
    template <class Base>
        requires std::derived_from<T, Base>
    operator Ref<Base>() const {
        return piece_;
    }

private:
    Placed After(RectTransform&) const { return *this; }

    T* piece_;
    RectTransform* box_;
};

}  // namespace duskrun::theme
