#pragma once

#include <functional>
#include <optional>

#include "engine/tween/ease.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_component.h"

namespace duskrun {

/// A window onto longer content, which drags and the wheel move along one axis. It coasts after a flick and springs
/// back from beyond its ends, on unscaled time. A button inside hands on its drags by calling the three drag methods.
///
/// The content's rectangle is the only record of where the view stands, so it may also be moved directly.
class ScrollView : public UiComponent, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> content;
    /// When set, it is told where the view would come to rest after a drag, and answers where it should instead.
    std::function<float(float)> snap;

    explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis) {}

    /// Makes the rectangle a clipping, draggable view with a child "Content", which hangs from the top (or the left)
    /// and spans the other axis. Give that a length, or a layout that fits it.
    static ScrollView& AddTo(RectTransform& viewport, Axis axis = Axis::Vertical);

    Axis GetAxis() const { return axis_; }
    /// How far the view's top (or left) edge is past the content's.
    float ScrollPosition();
    /// Stops all motion and goes there, or to the nearer end.
    void SetScrollPosition(float position);
    /// Glides there. A touch interrupts it.
    void ScrollTo(float position, float seconds, Ease ease = Ease::OutQuad);
    /// The scroll position at the far end: by how much the content is longer than the view.
    float ScrollSize();
    float ViewLength() { return Box().Size()[static_cast<int>(axis_)]; }
    void StopMovement();
    /// Whether the player is dragging it or it is still moving from that. A glide does not count.
    bool IsScrolling() const { return drag_ || goal_ || velocity_ != 0; }

    void OnTouched(const Pointer&) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(float notches) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Drag {
        int pointerId;
        float startPointer, startPosition, lastPosition;
    };
    struct Glide {
        float from, to, seconds;
        Ease ease;
        float elapsed = 0;
    };

    /// A vector of the view's own space, as a distance in the direction of rising scroll positions.
    float Along(Vec2 vector) const { return axis_ == Axis::Horizontal ? -vector.x : vector.y; }
    float ContentLength() { return content->Size()[static_cast<int>(axis_)]; }
    float Clamped(float position);
    void MoveTo(float position);
    Ref<ScrollView> OuterViewFor(const Pointer& pointer);
    void Coast(float seconds);
    void SpringTo(float goal, float seconds);

    Axis axis_;
    float velocity_ = 0;
    std::optional<Drag> drag_;
    std::optional<Glide> glide_;
    /// Where the wheel or a snap is taking it.
    std::optional<float> goal_;
    /// The view around this one that was handed the current drag, because it runs across this one's axis.
    Ref<ScrollView> outer_;
};

}  // namespace duskrun
