/*
 * Moves, scales or tints a button's parts from their present look to that of a new state. An event
 * makes the subclass note start and end through `Aim` and then sets the time; `Glide` calls `Show`
 * step by step until no time is left. Handler and coroutine share these fields, which is how one
 * running glide can serve several changes.
 */
#include "framework/ui/button/simple_handlers.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "framework/delays.h"

namespace duskrun {

void QXButtonTransition::OnSimpleEvent(ButtonAnimationState old, ButtonAnimationState mew, int durationMSec) {
    Aim(old, mew);
    // A negative duration asks for the style's own time for the new state; 100 ms then becomes 0.1
    // s.
    if (durationMSec < 0) durationMSec = GetMiliDuration(mew);
    duration_ = timeLeft_ = static_cast<float>(durationMSec) * 0.001f;
    // The running glide picks up the new ends and time at its next step; a second one would write
    // to the same target.
    if (transition_) return;
    if (duration_ == 0) {
        Show(1);
    } else {
        Glide();
    }
}

Task<> QXButtonTransition::Glide() {
    transition_ = true;
    do {
        Show(EX_IQXButtonEventHandler::Tick(timeLeft_, duration_));
    } while (timeLeft_ > 0 && !co_await EX_Task::Yield(this));
    transition_ = false;
}

void QXButtonSimpleMove2D::Aim(ButtonAnimationState old, ButtonAnimationState mew) {
    startPos_ = posChangeTransform->AnchoredPosition();
    endPos_ = so->GetPos(mew);
    ease_ = so->GetEase(old, mew);
    easeOvershoot_ = so->GetEaseOvershoot(old, mew);
}

void QXButtonSimpleMove2D::Show(float progress) {
    posChangeTransform->At(Lerp(startPos_, endPos_, Evaluate(ease_, progress, easeOvershoot_)));
}

void QXButtonSimpleScale::Aim(ButtonAnimationState old, ButtonAnimationState mew) {
    // Only x is read, so the scale is taken to be the same on both axes.
    startScale_ = scaleChangeTransform->LocalScale().x;
    endScale_ = so->GetScale(mew);
    ease_ = so->GetEase(old, mew);
    easeOvershoot_ = so->GetEaseOvershoot(old, mew);
}

void QXButtonSimpleScale::Show(float progress) {
    scaleChangeTransform->SetLocalScale(Lerp(startScale_, endScale_, Evaluate(ease_, progress, easeOvershoot_)));
}

void QXButtonSimpleTint::OnSingletonAwake(QXButton&) {
    for (const auto& graphic : graphics) Include(*graphic, graphic->color);
}

void QXButtonSimpleTint::Aim(ButtonAnimationState, ButtonAnimationState mew) {
    for (Tinted& tinted : tinted_) {
        // The colour lies inside the component, so its pointer may be followed only while `holder`
        // is there.
        if (tinted.holder) tinted.startColor = *tinted.color;
    }
    endColor_ = so->GetColor(mew);
}

void QXButtonSimpleTint::Show(float progress) {
    for (const Tinted& tinted : tinted_) {
        if (tinted.holder) *tinted.color = progress >= 1 ? endColor_ : Lerp(tinted.startColor, endColor_, progress);
    }
}

void QXButtonSimpleTint_SpriteRenderer::OnSingletonAwake(QXButton& button) {
    QXButtonSimpleTint::OnSingletonAwake(button);
    for (const auto& renderer : spriteRenderers) Include(*renderer, renderer->color);
}

}  // namespace duskrun
