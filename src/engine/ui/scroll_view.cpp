/*
 * Moves a content rectangle behind a viewport, driven by drags, the wheel, glides and springs.
 * Input handlers mostly record an intention in the drag, glide, goal or velocity state, and
 * OnUpdate carries out one of them per frame, in that order of precedence. All movement goes
 * through MoveTo, and ScrollPosition reads the result back from the rectangles, so no separate
 * position can fall out of step. StopMovement clears everything but a drag.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/masks.h"

namespace duskrun {
namespace {

// Rates are per second.
constexpr float kFriction = 2.6f;
constexpr float kSpringRate = 16;
constexpr float kVelocityTrackingRate = 25;
constexpr float kRestSpeed = 20;
constexpr float kRestDistance = 0.5f;
constexpr float kWheelStep = 220;
/// How much of a pull beyond an end the content follows at first.
constexpr float kStretchiness = 0.55f;

/// The further the pull, the less it gives, and never more than the view's length.
float RubberBand(float pull, float viewLength) {
    // In a view of 1000, a pull of 100 moves the content by about 52 and a pull of 1000 by about
    // 355. The lower bound of 1 avoids dividing by a zero length.
    return pull * kStretchiness / (1 + std::abs(pull) * kStretchiness / std::max(viewLength, 1.0f));
}

}  // namespace

ScrollView& ScrollView::AddTo(RectTransform& viewport, Axis axis) {
    viewport.Add<RectClip>();
    viewport.Add<PointerArea>();
    ScrollView& view = viewport.Add<ScrollView>(axis);
    RectTransform& content = AddBox(viewport, "Content");
    view.content =
        axis == Axis::Vertical ? &content.Anchor(Anchor::Top).StretchX() : &content.Anchor(Anchor::Left).StretchY();
    return view;
}

float ScrollView::ScrollPosition() {
    const Rect view = Box().LocalRect();
    const Rect own = content->LocalRect();
    // Comparing the top left corners makes the result independent of both pivots.
    const Vec2 topLeftOffset = Vec2(own.min.x - view.min.x, own.max.y - view.max.y);
    return Along(content->GetNode().LocalPosition() + topLeftOffset);
}

void ScrollView::SetScrollPosition(float position) {
    StopMovement();
    Layout::ArrangeAll();  // the content may just have been filled
    MoveTo(Clamped(position));
}

void ScrollView::ScrollTo(float position, float seconds, Ease ease) {
    // Also keeps the duration of a glide above zero, since OnUpdate divides by it.
    if (seconds <= 0) return SetScrollPosition(position);
    StopMovement();
    glide_ = Glide{ScrollPosition(), position, seconds, ease};
}

float ScrollView::ScrollSize() { return std::max(0.0f, ContentLength() - ViewLength()); }

void ScrollView::StopMovement() {
    velocity_ = 0;
    goal_.reset();
    glide_.reset();
}

void ScrollView::OnTouched(const Pointer&) {
    if (!snap) StopMovement();  // a snapping view must not be left between two stops
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    // The first pointer keeps the drag; a second one is ignored here and by the id checks in
    // OnDrag and OnEndDrag.
    if (drag_ || !IsActiveAndEnabled()) return;
    outer_ = OuterViewFor(pointer);
    if (outer_) return outer_->OnBeginDrag(pointer);
    StopMovement();
    drag_ = Drag{pointer.id, Along(Box().ScreenToLocal(pointer.position)), ScrollPosition(), ScrollPosition()};
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (outer_) return outer_->OnDrag(pointer);
    if (!drag_ || drag_->pointerId != pointer.id) return;
    // Measured from where the drag began rather than from the last event, so the rubber band is
    // applied once to the whole pull and does not build up.
    const float wanted = drag_->startPosition + Along(Box().ScreenToLocal(pointer.position)) - drag_->startPointer;
    const float allowed = Clamped(wanted);
    MoveTo(allowed + RubberBand(wanted - allowed, ViewLength()));
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    // Cleared as the drag ends, so that the next one chooses its view afresh.
    if (outer_) return std::exchange(outer_, {})->OnEndDrag(pointer);
    if (!drag_ || drag_->pointerId != pointer.id) return;
    drag_.reset();
    // Looks ahead along the flick: a velocity of 800 adds 800 / 16 * 2 = 100 to the position
    // before the snap is asked. Without a snap the velocity stays and the view coasts.
    if (snap) goal_ = snap(Clamped(ScrollPosition() + velocity_ / kSpringRate * 2));
}

void ScrollView::OnWheel(float notches) {
    if (drag_) return;
    // Starts from a pending goal, so quick notches add up: two of -1 from position 0 aim at 440,
    // not at 220 from wherever the spring has got to.
    const float wanted = Clamped(goal_.value_or(ScrollPosition()) - notches * kWheelStep);
    glide_.reset();
    goal_ = snap ? snap(wanted) : wanted;
}

void ScrollView::OnUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    const float position = ScrollPosition();
    if (drag_) {
        const float current = (position - std::exchange(drag_->lastPosition, position)) / seconds;
        // Smooths the speed so that one uneven frame does not decide the flick. The exponential
        // makes the smoothing depend on time, not on the number of frames.
        velocity_ = std::lerp(current, velocity_, std::exp(-kVelocityTrackingRate * seconds));
    } else if (glide_) {
        glide_->elapsed += seconds;
        const float progress = std::min(glide_->elapsed / glide_->seconds, 1.0f);
        MoveTo(std::lerp(glide_->from, Clamped(glide_->to), Evaluate(glide_->ease, progress)));
        if (progress == 1) glide_.reset();
    } else if (goal_ || std::abs(position - Clamped(position)) > kRestDistance) {
        // Clamped again each frame, as the content or the view may change length on the way.
        // Without a goal, this is where content beyond an end gets one.
        goal_ = Clamped(goal_.value_or(position));
        SpringTo(*goal_, seconds);
    } else if (velocity_ != 0) {
        Coast(seconds);
    }
}

void ScrollView::OnDisable() {
    StopMovement();
    drag_.reset();
}

float ScrollView::Clamped(float position) {
    const float spare = ViewLength() - ContentLength();
    // A view of 500 on content of 800 allows 0 to 300.
    if (spare <= 0) return std::clamp(position, 0.0f, -spare);
    // Short content rests where its pivot says: at the start, in the middle or at the end.
    return -spare * (axis_ == Axis::Horizontal ? content->Pivot().x : 1 - content->Pivot().y);
}

void ScrollView::MoveTo(float position) {
    const float step = position - ScrollPosition();
    content->At(content->AnchoredPosition() + (axis_ == Axis::Horizontal ? Vec2(-step, 0) : Vec2(0, step)));
}

Ref<ScrollView> ScrollView::OuterViewFor(const Pointer& pointer) {
    const Vec2 travel = glm::abs(pointer.position - pointer.pressPosition);
    const Axis direction = travel.x > travel.y ? Axis::Horizontal : Axis::Vertical;
    // The search starts at the parent, so a view cannot find itself.
    if (direction == axis_ || !GetNode().Parent()) return {};
    return GetNode().Parent()->GetComponentInParent<ScrollView>();
}

void ScrollView::Coast(float seconds) {
    velocity_ *= std::exp(-kFriction * seconds);
    MoveTo(ScrollPosition() + velocity_ * seconds);
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
}

void ScrollView::SpringTo(float goal, float seconds) {
    // One exact step of a critically damped spring, which is stable at any frame time.
    const float offset = ScrollPosition() - goal;
    // With an offset of 100, no velocity and a step of 1/16 second, travel is 100, decay about
    // 0.368 and the remaining offset about 73.6.
    const float travel = (velocity_ + kSpringRate * offset) * seconds;
    const float decay = std::exp(-kSpringRate * seconds);
    const float remaining = (offset + travel) * decay;
    velocity_ = (velocity_ - kSpringRate * travel) * decay;

    // Both must be small: a view that shoots through its goal is near it but has not arrived.
    const bool arrived = std::abs(remaining) < kRestDistance && std::abs(velocity_) < kRestSpeed;
    MoveTo(arrived ? goal : goal + remaining);
    if (arrived) StopMovement();
}

}  // namespace duskrun
