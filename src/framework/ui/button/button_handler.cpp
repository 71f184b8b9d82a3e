/*
 * Adds a duration to state changes and measures progress through it. A change sent by QXButton
 * goes through OnEventSend_Simple, which needs `Provider` to be set, and arrives at OnSimpleEvent.
 */
#include "framework/ui/button/button_handler.h"

#include "framework/ui/button/button.h"

namespace duskrun {

void IQXButton_Simple::OnEventSend(ButtonAnimationState old, ButtonAnimationState mew) {
    EX_IQXButton_Simple::OnEventSend_Simple(*this, old, mew);
}

int EX_IQXButton_Simple::GetMiliDuration(const QXButton& button, const IQXButton_GetDuration& durations,
                                         ButtonAnimationState old, ButtonAnimationState mew) {
    if (mew == ButtonAnimationState::First || !button.IsActive()) return 0;
    // From `First` to `Idle` the duration of `First` is used, not that of `Idle`.
    return durations.GetMiliDuration(old == ButtonAnimationState::First ? old : mew);
}

void EX_IQXButton_Simple::OnEventSend_Simple(IQXButton_Simple& self, ButtonAnimationState old,
                                             ButtonAnimationState mew) {
    self.OnSimpleEvent(old, mew, GetMiliDuration(*self.Provider, self, old, mew));
}

float EX_IQXButtonEventHandler::Tick(float& timeLeft, float duration) {
    // Both times must be in the unit of the frame delta. With 0.2 left of 0.5 and a frame of 0.1,
    // 0.1 remains and the progress is 0.8; a zero duration is complete at once.
    timeLeft = std::max(0.0f, timeLeft - Time::UnscaledDelta());
    return duration == 0 ? 1 : 1 - timeLeft / duration;
}

}  // namespace duskrun
