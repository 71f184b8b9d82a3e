#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace duskrun {

/// The nine natural points of a rectangle.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The point as fractions of the rectangle, from its bottom-left corner.
Vec2 AnchorFraction(Anchor anchor);

/// Distances inward from the edges of a rectangle.
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    Margins() = default;
    Margins(float all) : Margins(all, all) {}
    Margins(float sides, float ends) : Margins(sides, ends, sides, ends) {}
    Margins(float left, float top, float right, float bottom) : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 BottomLeft() const { return {left, bottom}; }
    Vec2 TopRight() const { return {right, top}; }
    Vec2 Total() const { return BottomLeft() + TopRight(); }
};

/// The rectangle of a UI node, fastened to the rectangle of its parent. It starts as 100 x 100 in the middle.
///
/// The anchors are two fractions of the parent's rectangle. The size is the span between them plus the size delta, and
/// the pivot lies at the anchored position from them. The pivot is the node's own position, so the node's scale and
/// rotation apply around it, and moving the node moves the rectangle. On a screen canvas a node's world position is
/// its point on the screen.
///
///     Text& title = AddBox(panel, "Title").Anchor(Anchor::Top).At(0, -40).Size(600, 120).Add<Text>();
class RectTransform : public Component {
public:
    /// The node's rectangle, which is added if the node has none.
    static RectTransform& Of(Node& node);

    /// Puts both anchors and the pivot on this point of the parent.
    RectTransform& Anchor(duskrun::Anchor anchor);
    RectTransform& Anchors(Vec2 min, Vec2 max);
    RectTransform& Pivot(duskrun::Anchor pivot) { return Pivot(AnchorFraction(pivot)); }
    RectTransform& Pivot(Vec2 pivot);
    /// Sets the anchored position.
    RectTransform& At(float x, float y) { return At({x, y}); }
    RectTransform& At(Vec2 anchoredPosition);
    /// Sets the size that the rectangle has now, whatever its anchors.
    RectTransform& Size(float width, float height) { return Size({width, height}); }
    RectTransform& Size(Vec2 size);
    RectTransform& Width(float width);
    RectTransform& Height(float height);
    RectTransform& SizeDelta(Vec2 sizeDelta);
    /// Fills the parent, less the margins.
    RectTransform& Stretch(Margins margins = {});
    /// Fills the parent along one axis and leaves the other as it is. Call these after `Anchor`, `At` and `Size`.
    RectTransform& StretchX(float left = 0, float right = 0);
    RectTransform& StretchY(float top = 0, float bottom = 0);

    /// Ends a chain of set-up calls by adding a component to the node.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return GetNode().Add<T>(std::forward<Args>(args)...);
    }
    operator Node&() const { return GetNode(); }
    operator Ref<Node>() const { return GetNode(); }

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 AnchoredPosition();
    Vec2 Size() { return LocalRect().Size(); }
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    /// In the node's own space, where the pivot is the origin.
    Rect LocalRect();
    /// The upright box around the rectangle in the world, which on a screen canvas is the screen.
    Rect WorldRect();
    /// Takes a point of the screen to the node's own space.
    Vec2 ScreenToLocal(Vec2 screenPoint);

    /// Rises whenever any rectangle changes its size, so that layouts can tell when they have settled.
    static unsigned ResizeCount();

private:
    RectTransform& StretchAlong(int axis, float lowMargin, float highMargin);
    RectTransform& SizeAlong(int axis, float length);
    Vec2 AnchorPoint() const;
    /// Catches up with a new parent, and with a node that was moved directly.
    void Sync();
    /// Moves the node to where the rectangle belongs, and lets the children follow a change of shape.
    RectTransform& Apply();

    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    Vec2 anchoredPosition_{0}, sizeDelta_{100};
    Rect rect_{};
    Rect parentRect_{};
    /// Absent until the rectangle is first worked out.
    std::optional<const Node*> parent_;
    Vec2 appliedPosition_{0};
};

/// Makes a child node with a rectangle. The parent may be given as a `RectTransform` too.
RectTransform& AddBox(Node& parent, std::string name);

}  // namespace duskrun
