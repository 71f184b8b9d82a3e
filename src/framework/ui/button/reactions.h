#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "framework/ui/button/button_styles.h"

namespace duskrun {

class ClipPlayer;
class Text;

/// A handler that takes `ON` and `OFF` like any other state.
class QXButtonReaction : public Component, public IQXButtonEventHandler {
public:
    void OnEventSend_ON_OFF(ButtonAnimationState old, ButtonAnimationState mew) override { OnEventSend(old, mew); }
};

/// Plays the clip that is named after each new state.
class QXButtonStateAnimation : public QXButtonReaction {
public:
    Ref<ClipPlayer> StateAnimation;
    /// The states that have a clip.
    ButtonAnimationState ButtonAnimationEvents{};

    void Play(ButtonAnimationState old, ButtonAnimationState mew);
    /// Gives the player an empty clip for each of the states that has none.
    void ResetStateAnimation();

    void OnEventSend(ButtonAnimationState old, ButtonAnimationState mew) override { Play(old, mew); }
};

/// Plays each new state's sound.
class QXButtonSound : public QXButtonReaction {
public:
    std::shared_ptr<const QXSoSound> so;
    /// Asked before each sound whether the player wants effects.
    std::function<bool()> effectsOn = [] { return true; };

    void OnEventSend(ButtonAnimationState old, ButtonAnimationState mew) override;

private:
    Task<> PlayAfter(const QXAudio2D_ClipSO* sound, int delay);
};

/// Raises an event for chosen states.
class QXButtonEvents : public QXButtonReaction {
public:
    /// At once; when the transition of the handler beside it ends; or after `DelayMiliSeconds`.
    enum class EnWaitMode { NoWait, AutoSync, WriteHere };

    ButtonAnimationState EventNames{};
    EnWaitMode WaitMode = EnWaitMode::AutoSync;
    int DelayMiliSeconds = 0;
    Event<> Events;

    Ref<IQXButton_GetDuration> SyncTarget() const { return GetComponent<IQXButton_GetDuration>(); }
    /// The sync target's class, or "Missing".
    std::string SyncTargetLabel() const;
    bool IsAutoSync() const { return WaitMode == EnWaitMode::AutoSync; }
    bool IsWriteHere() const { return WaitMode == EnWaitMode::WriteHere; }
    int GetMiliDuration(ButtonAnimationState old, ButtonAnimationState mew) const;

    void OnEventSend(ButtonAnimationState old, ButtonAnimationState mew) override;

private:
    Task<> Async(int millisecondsDelay);
};

/// Writes each new state's name into a text, for debugging.
class QXButtonDebugText : public Component, public IQXButton_Simple {
public:
    static constexpr bool IS_DEBUG_MODE = false;

    /// Where a text is made if none is given.
    Ref<Node> Parent;
    int FontSize = 50;
    /// Also the old state, or the duration.
    bool Detail = false;
    Ref<duskrun::Text> Text;

    void OnEventSend(ButtonAnimationState old, ButtonAnimationState mew) override;
    void OnEventSend_ON_OFF(ButtonAnimationState old, ButtonAnimationState mew) override { OnEventSend(old, mew); }
    void OnSimpleEvent(ButtonAnimationState old, ButtonAnimationState mew, int durationMSec) override;
    int GetMiliDuration(ButtonAnimationState) const override { return 0; }

private:
    void Write(std::string line);
};

}  // namespace duskrun
