/*
 * Staggers the appearance and disabling of a set of buttons. OnEnable either hides the buttons and
 * lets DelayActive reveal them in turn, or shows them at once with growing intro delays; OnDisable
 * can hand over to DelayDeisable. One `cts_` serves both runs, so starting or stopping the group
 * cancels whichever is under way. Buttons that come later enter through Add and continue the same
 * rhythm.
 */
#include "framework/ui/button/button_group.h"

#include <utility>

#include "framework/delays.h"
#include "framework/ui/button/radio.h"

namespace duskrun {
namespace {

// Control comes first, so that hiding the object doesn't put the button into `Disable`.
void Withhold(QXButton& button) {
    button.SetUnderGroupControl(true);
    button.GetNode().SetActive(false);
}

// Control stays on while the object is switched on, so OnEnable starts no second intro, and during
// StartEnableAnim, which ignores the first delay without it. Releasing it afterwards doesn't stop
// the delayed change to `Idle`.
void Reveal(QXButton& button) {
    button.SetUnderGroupControl(true);
    button.GetNode().SetActive(true);
    button.StartEnableAnim();
    button.SetUnderGroupControl(false);
}

/// A copy of the list without the buttons that were destroyed, safe to walk while others join.
std::vector<Ref<QXButton>> Living(std::vector<Ref<QXButton>> buttons) {
    std::erase_if(buttons, [](const Ref<QXButton>& button) { return !button; });
    return buttons;
}

}  // namespace

void QXButtonGroup::Init() {
    if (std::exchange(inited_, true)) return;
    delayTimeActive_ = {firstDelay_Active, eachDelay_Active};
    delayTimeAnim_ = {firstDelay_FirstTransition, eachDelay_FirstTransition};
    delayTimeDisable_ = {firstDelay_Disabled, eachDelay_Disabled};
    buttons = GetNode().GetComponentsInChildren<QXButton>(!excludeInactive);
    for (const auto& button : buttons) button->Init(*this);
}

void QXButtonGroup::OnEnable() {
    TryCancel();
    // The slot after the last button: with 3 buttons, first 100 and each 50, their intros last
    // 100, 150 and 200 ms, and a newcomer's may end at 250.
    nextDelayTime_ = Time::Elapsed() + delayTimeAnim_.Sum(Count()) / 1000.0;
    int position = 0;
    for (const auto& button : Living(buttons)) {
        if (delayTimeAnim_.IsRequested()) button->SetFirstDelay(delayTimeAnim_.Sum(position++));
        if (delayTimeActive_.IsRequested()) {
            Withhold(*button);
        } else if (delayTimeAnim_.IsRequested()) {
            Withhold(*button);
            Reveal(*button);
        } else {
            button->SetUnderGroupControl(false);  // a staggered disabling may have been cut short
            button->SetEnabled(true);
        }
    }
    // Starts after the loop, when all the buttons are hidden.
    if (delayTimeActive_.IsRequested()) DelayActive(cts_.emplace().Token(), false, 0);
}

void QXButtonGroup::OnDisable() {
    TryCancel();
    if (delayTimeDisable_.IsRequested()) {
        DelayDeisable(cts_.emplace().Token());
        return;
    }
    for (const auto& button : Living(buttons)) button->SetEnabled(false);
}

bool QXButtonGroup::Add(QXButton& button) {
    // Taken before the insertion, so it is the new button's index.
    const int position = Count();
    buttons.emplace_back(button);
    if (!delayTimeActive_.IsRequested() && !delayTimeAnim_.IsRequested()) return false;

    if (auto* radio = dynamic_cast<QXButtonRadio*>(button.ExtraFunction().Get())) {
        radio->Init(GetComponent<QXButtonRadioGroup>(), position, false);
    }
    ScheduleLateIntro(button);
    Withhold(button);
    if (!delayTimeActive_.IsRequested()) {
        // With no staggered showing, the newcomer appears now and just its intro is delayed.
        Reveal(button);
    } else if (!cts_) {
        // A run under way reaches the newcomer by itself. A finished run left its index at the old
        // count: after 3 buttons it is 3, equal to the fourth's position, so that one follows
        // without the first wait.
        DelayActive(cts_.emplace().Token(), currentFirstAnimIndex_ == position, position);
    }
    return true;
}

void QXButtonGroup::ScheduleLateIntro(QXButton& button) {
    // At time 10 with a slot at 10.25 the intro lasts 250 ms, and with each 50 the next slot is
    // 10.3. A slot already past counts as now.
    const double introEnd = std::max(nextDelayTime_, Time::Elapsed());
    button.SetFirstDelay(static_cast<int>((introEnd - Time::Elapsed()) * 1000));
    nextDelayTime_ = introEnd + delayTimeAnim_.each / 1000.0;
}

void QXButtonGroup::TryCancel() {
    CTSDispose(true);
    currentFirstAnimIndex_ = -1;
}

void QXButtonGroup::CTSDispose(bool cancel) {
    // With `cancel` false this just marks the run as finished, which lets Add start another.
    auto running = std::exchange(cts_, std::nullopt);
    if (running && cancel) running->Cancel();
}

Task<> QXButtonGroup::DelayActive(CancelToken token, bool noWait, int firstIndex) {
    if (!noWait && co_await EX_Task::Delay(this, delayTimeActive_.first, token)) co_return;
    // Count() is read anew on each pass, so buttons added during a wait are included.
    for (currentFirstAnimIndex_ = firstIndex; currentFirstAnimIndex_ < Count(); ++currentFirstAnimIndex_) {
        // The reference is copied, because handlers called by Reveal could add a button and move
        // the list's storage.
        if (const Ref<QXButton> button = buttons[currentFirstAnimIndex_]) Reveal(*button);
        if (delayTimeActive_.each >= 1 && co_await EX_Task::Delay(this, delayTimeActive_.each, token)) co_return;
        // Without a wait between buttons, this is what notices a cancellation made during Reveal.
        if (token.IsCancelled()) co_return;
    }
    CTSDispose(false);
}

Task<> QXButtonGroup::DelayDeisable(CancelToken token) {
    const std::vector<Ref<QXButton>> leaving = Living(buttons);
    for (const auto& button : leaving) {
        // Control keeps OnDisable from changing the state: all the buttons stop reacting now, but
        // turn to `Disable` one by one below. With first 100 and each 50 that is at 100, 150 and
        // 200 ms.
        button->SetUnderGroupControl(true);
        button->SetEnabled(false);
    }
    if (delayTimeDisable_.first >= 1 && co_await EX_Task::Delay(this, delayTimeDisable_.first, token)) co_return;
    for (const auto& button : leaving) {
        // A button may have been destroyed during a wait.
        if (!button) continue;
        button->StartDisableAnim();
        button->SetUnderGroupControl(false);
        if (delayTimeDisable_.each >= 1 && co_await EX_Task::Delay(this, delayTimeDisable_.each, token)) co_return;
    }
    CTSDispose(false);
}

}  // namespace duskrun
