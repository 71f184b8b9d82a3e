/*
 * Turns pointer and life-cycle calls into one current state and passes each change to the handlers
 * found by Init. SetState is the single place where the state changes, and a delayed change also
 * ends there. A QXButtonGroup can take over the appearance: `underGroupControl_` then silences
 * OnEnable and OnDisable, and the group calls StartEnableAnim and StartDisableAnim itself.
 */
#include "framework/ui/button/button.h"

#include <utility>

#include "framework/delays.h"
#include "framework/ui/button/button_group.h"

namespace duskrun {

using enum ButtonAnimationState;

QXButton& QXButton_ExtraFunction::Button() const { return *GetComponent<QXButton>(); }

void QXButton::Init() {
    if (std::exchange(inited_, true)) return;
    eventHandler_ = GetNode().GetComponents<IQXButtonEventHandler>();
    extraFunction_ = GetComponent<QXButton_ExtraFunction>();
    for (const auto& handler : eventHandler_) {
        // Set before the call below, so that a handler can already use its Provider there.
        handler->Provider = this;
        handler->OnSingletonAwake(*this);
    }
}

void QXButton::Init(QXButtonGroup& parentGroup) {
    parentGroup_ = parentGroup;
    Init();
}

void QXButton::SetUnderGroupControl(bool flg) {
    // The flag must be set before enabling, or the OnEnable that this causes would start the
    // intro.
    underGroupControl_ = flg;
    if (flg) SetEnabled(true);
}

void QXButton::OnCreate() {
    Init();
    if (!IsEnabled()) SetState(Disable);
}

void QXButton::OnEnable() {
    // A button that its group takes in here leaves its intro to the group.
    if (underGroupControl_ || JoinGroup()) return;
    if (firstAnimState_ == FirstState::POST_START) {
        StartEnableAnim();
    } else {
        firstAnimState_ = FirstState::POST_ENABLE;
    }
}

bool QXButton::JoinGroup() {
    // A known group means that the button was collected or has joined already; it then appears by
    // itself unless under control.
    if (parentGroup_) return false;
    parentGroup_ = GetComponentInParent<QXButtonGroup>();
    return parentGroup_ && parentGroup_->Add(*this);
}

void QXButton::OnStart() {
    // Plays the intro that OnEnable put off; later enablings find POST_START and play it at once.
    if (std::exchange(firstAnimState_, FirstState::POST_START) == FirstState::POST_ENABLE) StartEnableAnim();
}

void QXButton::OnDisable() {
    if (!underGroupControl_) SetState(Disable);
}

void QXButton::OnDestroy() { TryCancel(); }

void QXButton::StartEnableAnim() {
    SetState(First);
    // With a delay of 200 the button stays in `First` for 200 ms; without group control it passes
    // to `Idle` at once.
    if (underGroupControl_ && firstDelay_ >= 1) {
        AsyncSetState(Idle, firstDelay_);
    } else {
        SetState(Idle);
    }
}

void QXButton::StartDisableAnim() { SetState(Disable); }

void QXButton::SendEvent_ON_OFF(bool flg) {
    // Sends the selection as a change from its opposite and leaves `currState_` alone.
    for (const auto& handler : eventHandler_) {
        if (handler) handler->OnEventSend_ON_OFF(flg ? OFF : ON, flg ? ON : OFF);
    }
}

void QXButton::SetState(ButtonAnimationState mew) {
    if (mew == currState_) return;
    // Any real change drops a waiting one, so a press during `First` is not overwritten by the
    // delayed `Idle`.
    TryCancel();
    prevState_ = std::exchange(currState_, mew);
    for (const auto& handler : eventHandler_) {
        if (handler) handler->OnEventSend(prevState_, currState_);
    }
}

Task<> QXButton::AsyncSetState(ButtonAnimationState state, int delay) {
    TryCancel();
    if (co_await EX_Task::Delay(this, delay, cts_.emplace().Token())) co_return;
    // The wait is over, so its source is cleared before SetState would cancel it.
    cts_.reset();
    SetState(state);
}

void QXButton::TryCancel() {
    // The member is emptied before cancelling, so code that the cancellation resumes finds no
    // pending source.
    if (auto pending = std::exchange(cts_, std::nullopt)) pending->Cancel();
}

void QXButton::OnPointerEnter(const Pointer&) {
    if (!IsEnabled()) return;
    if (IsCurrent(Idle) || (IsCurrent(Click) && ClickKeep != EnClickKeep::Lv2_再Downで解除)) SetState(Hover);
}

void QXButton::OnPointerExit(const Pointer&) {
    if (!IsActiveAndEnabled() || IsCurrent(Cancel)) return;
    // Leaving while `Down` returns to `Idle`, so a release outside finds no `Down` and makes no
    // click.
    if (!IsCurrent(Click) || ClickKeep == EnClickKeep::Lv0_マウスExitで解除) SetState(Idle);
}

void QXButton::OnPointerDown(const Pointer&) {
    if (IsEnabled()) SetState(Down);
}

void QXButton::OnPointerUp(const Pointer&) {
    if (!IsEnabled() || !IsCurrent(Down)) return;
    // Listeners of `onClick` already see `Click`. The extra function is checked after them, as
    // they may have removed it.
    SetState(Click);
    onClick.Raise();
    if (extraFunction_ && !extraFunction_->StopInvokeOnClick()) extraFunction_->OnClick();
}

void QXButton::OnBeginDrag(const Pointer&) {
    if (IsEnabled()) SetState(Cancel);
}

void QXButton::OnEndDrag(const Pointer&) {
    if (IsCurrent(Cancel)) SetState(Idle);
}

}  // namespace duskrun
