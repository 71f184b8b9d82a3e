/*
 * Sets when a button falls back to idle: one rule raises a hook on a hover change while the click
 * state is `Click`, the other resets the button when a value turns false.
 */
#include "framework/actions/reactive_button_policies.h"

#include "framework/actions/reactive_button.h"

namespace duskrun::QXButtons2 {

void OnHoverChange::RegisterInvoke(QXButton2& Provider, const Event<>& onBackToIdle) {
    button_ = Provider;
    subscription_ = Provider.IsHover.Subscribe(&Provider, [wanted = hover_, &Provider, &onBackToIdle](bool hover) {
        if (hover == wanted && Provider.ClickState.Get() == State::Click) onBackToIdle.Raise();
    });
}

void OnHoverChange::Dispose() {
    if (const auto button = std::exchange(button_, nullptr)) button->IsHover.Unsubscribe(subscription_);
}

void ResetWhenFalse(QXButton2& Provider, bool value) {
    if (value) return;
    // The click state goes first: when the hover change below reaches `OnHoverChange`, the state
    // is no longer `Click`, so the hook is not raised.
    Provider.ClickState.Set(State::Idle);
    Provider.IsHover.Set(false);
}

}  // namespace duskrun::QXButtons2
