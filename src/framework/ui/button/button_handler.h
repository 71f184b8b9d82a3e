#pragma once

#include "engine/core/ref.h"
#include "framework/ui/button/button_state.h"

namespace duskrun {

class QXButton;

/// A component beside a `QXButton` that reacts to its states. It must be there when the button is created.
class IQXButtonEventHandler {
public:
    Ref<QXButton> Provider;

    virtual ~IQXButtonEventHandler() = default;

    virtual void OnSingletonAwake(QXButton&) {}
    virtual void OnEventSend(ButtonAnimationState old, ButtonAnimationState mew) = 0;
    /// The selection of a toggle or a radio button, also while the button is disabled.
    virtual void OnEventSend_ON_OFF(ButtonAnimationState /*old*/, ButtonAnimationState /*mew*/) {}
};

class IQXButton_GetDuration {
public:
    virtual ~IQXButton_GetDuration() = default;

    /// How long the way into this state takes.
    virtual int GetMiliDuration(ButtonAnimationState ev) const = 0;
};

/// A handler that is told each change together with the time it should take.
class IQXButton_Simple : public IQXButtonEventHandler, public IQXButton_GetDuration {
public:
    void OnEventSend(ButtonAnimationState old, ButtonAnimationState mew) override;
    virtual void OnSimpleEvent(ButtonAnimationState old, ButtonAnimationState mew, int durationMSec) = 0;
};

namespace EX_IQXButton_Simple {

/// Nothing takes time on a hidden button, nor does the way into `First`; the way out of it takes `First`'s time.
int GetMiliDuration(const QXButton& button, const IQXButton_GetDuration& durations, ButtonAnimationState old,
                    ButtonAnimationState mew);
void OnEventSend_Simple(IQXButton_Simple& self, ButtonAnimationState old, ButtonAnimationState mew);

}  // namespace EX_IQXButton_Simple

namespace EX_IQXButtonEventHandler {

/// Takes the frame's unscaled time off `timeLeft`, and answers the progress from 0 to 1.
float Tick(float& timeLeft, float duration);

}  // namespace EX_IQXButtonEventHandler
}  // namespace duskrun
