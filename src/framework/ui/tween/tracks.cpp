/*
 * Turns a state's asset into a tween of opacity, position, scale or colour. The base class
 * captures the target's value once, before the first tween is built, and `Restore` writes it back
 * on disabling, whatever the plays in between have done. Each `Animate` applies an optional start
 * value and then tweens from the present value to the end value. The helpers at the end add tracks
 * and choose their targets.
 */
#include "framework/ui/tween/tracks.h"

#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace duskrun {

void QXTween_CanvasGroup::Capture() { alpha_ = target->alpha; }

void QXTween_CanvasGroup::Restore() {
    // The target may have been destroyed before this track is disabled.
    if (target) target->alpha = alpha_;
}

Tween QXTween_CanvasGroup::Animate(const QXTween_CanvasGroup_SO& so, float seconds) {
    CanvasGroup& group = *target;
    // Must come before the tween is built, which reads the present alpha as its start. Without an
    // override, a fade cut off at 0.4 continues from 0.4.
    if (so.overrideStartValue) group.alpha = so.startValue;
    return TweenValue(group, group.alpha, so.endValue, seconds, [&group](float alpha) { group.alpha = alpha; })
        .SetEase(so.ease, so.overshoot);
}

void QXTween_Move2D::Capture() { position_ = target->AnchoredPosition(); }

void QXTween_Move2D::Restore() {
    if (target) target->At(position_);
}

Tween QXTween_Move2D::Animate(const QXTween_Move2D_SO& so, float seconds) {
    if (so.overrideStartValue) target->At(Vec2(so.startValue));
    return TweenAnchoredPosition(*target, Vec2(so.endValue), seconds).SetEase(so.ease, so.overshoot);
}

void QXTween_Scale::Restore() {
    if (target) target->SetLocalScale(scale_);
}

// Assets hold one whole number for both axes, while the captured scale keeps them apart: a target
// built at (2, 1) ends a tween to 1 at (1, 1) and gets (2, 1) back when disabled.
Tween QXTween_Scale::Animate(const QXTween_Scale_SO& so, float seconds) {
    if (so.overrideStartValue) target->SetLocalScale(static_cast<float>(so.startValue));
    return TweenScale(*target, static_cast<float>(so.endValue), seconds).SetEase(so.ease, so.overshoot);
}

void QXTween_Tint::Capture() {
    // Each colour is stored with its image, so restoring does not depend on later changes to
    // `targets`. An image added after the capture is not restored.
    for (const auto& image : targets) colors_.emplace_back(image, image->color);
}

void QXTween_Tint::Restore() {
    for (const auto& [image, color] : colors_) {
        if (image) image->color = color;
    }
}

Tween QXTween_Tint::Animate(const QXTween_Tint_SO& so, float seconds) {
    const Sequence together(*this);
    for (const auto& image : targets) {
        if (so.overrideStartValue) image->color = so.startValue;
        // Joined tweens run side by side, each image from its own colour unless the start is
        // overridden.
        together.Join(TweenColor(*image, so.endValue, seconds).SetEase(so.ease, so.overshoot));
    }
    return together;
}

QXTween_Move2D& AddSimpleMove(Node& object) {
    // Looked up before adding, so that both tracks act on one node even if the scale track was
    // aimed elsewhere in the meantime. `AddSimpleScale` does the same in reverse.
    const auto scale = object.GetComponent<QXTween_Scale>();
    auto& track = object.Add<QXTween_Move2D>();
    track.target = RectTransform::Of(scale ? *scale->target : object);
    return track;
}

QXTween_Scale& AddSimpleScale(Node& object) {
    const auto move = object.GetComponent<QXTween_Move2D>();
    auto& track = object.Add<QXTween_Scale>();
    track.target = move ? move->target->GetNode() : object;
    return track;
}

QXTween_Tint& AddSimpleTint(Node& object) {
    auto& track = object.Add<QXTween_Tint>();
    // The list is fixed here; images added to the object later are not tinted.
    track.targets = object.GetComponentsInChildren<Image>();
    return track;
}

}  // namespace duskrun
