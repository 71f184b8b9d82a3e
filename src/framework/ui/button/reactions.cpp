/*
 * Reacts to a button's state changes with clips, sounds, events and debug text. The handlers
 * receive the old and the new state, pick what belongs to the change from their own settings or
 * asset, and either act at once or start a coroutine that waits first. They do not wait for that
 * coroutine themselves.
 */
#include "framework/ui/button/reactions.h"

#include "engine/anim/clip_player.h"
#include "engine/ui/text.h"
#include "framework/audio/clip_so.h"
#include "framework/delays.h"

namespace duskrun {

using enum ButtonAnimationState;

void QXButtonStateAnimation::Play(ButtonAnimationState old, ButtonAnimationState mew) {
    if (mew == First && (old == First || old == Disable)) return;
    // The way from `First` to `Idle` belongs to `First`, so its clip is played there. If `First`
    // is not among the chosen states, `Idle` is looked up instead.
    const bool endsIntro = old == First && mew == Idle && Includes(ButtonAnimationEvents, First);
    const ButtonAnimationState shown = endsIntro ? First : mew;
    if (Includes(ButtonAnimationEvents, shown)) StateAnimation->Play(NameOf(shown));
}

void QXButtonStateAnimation::ResetStateAnimation() {
    for (const ButtonAnimationState state : MembersOf(ButtonAnimationEvents)) {
        const std::string name(NameOf(state));
        if (!StateAnimation->HasClip(name)) StateAnimation->Add(Clip(name));
    }
}

void QXButtonSound::OnEventSend(ButtonAnimationState, ButtonAnimationState mew) {
    const QXAudio2D_ClipSO* sound = so ? so->GetSoundSO(mew) : nullptr;
    if (sound && effectsOn()) PlayAfter(sound, so->GetDelayMSec(mew));
}

Task<> QXButtonSound::PlayAfter(const QXAudio2D_ClipSO* sound, int delay) {
    if (delay > 0) {
        co_await Delay(delay);
    } else {
        co_await AfterThisStep();  // still in this frame, so that a button that leaves the scene is heard
    }
    // After the wait only the parameters are used, none of this component's fields.
    sound->Play();
}

std::string QXButtonEvents::SyncTargetLabel() const {
    const IQXButton_GetDuration* target = SyncTarget().Get();
    return target ? TypeName(typeid(*target)) : "Missing";
}

int QXButtonEvents::GetMiliDuration(ButtonAnimationState old, ButtonAnimationState mew) const {
    // Needs a sync target; `OnEventSend` checks for one before it comes here.
    return EX_IQXButton_Simple::GetMiliDuration(*Provider, *SyncTarget(), old, mew);
}

void QXButtonEvents::OnEventSend(ButtonAnimationState old, ButtonAnimationState mew) {
    if (!Includes(EventNames, mew)) return;
    if (IsAutoSync() && SyncTarget()) {
        Async(GetMiliDuration(old, mew));
    } else if (IsWriteHere() && DelayMiliSeconds >= 1) {
        Async(DelayMiliSeconds);
    } else {
        // Reached with `NoWait`, but also with `AutoSync` when no handler is beside it and with
        // `WriteHere` when the delay is below 1.
        Events.Raise();
    }
}

Task<> QXButtonEvents::Async(int millisecondsDelay) {
    // A true result from the delay ends the coroutine without the event.
    if (!co_await EX_Task::Delay(this, millisecondsDelay)) Events.Raise();
}

void QXButtonDebugText::OnEventSend(ButtonAnimationState old, ButtonAnimationState mew) {
    Write(Detail ? fmt::format("{} -> {}", NameOf(old), NameOf(mew)) : std::string(NameOf(mew)));
}

void QXButtonDebugText::OnSimpleEvent(ButtonAnimationState, ButtonAnimationState mew, int durationMSec) {
    Write(Detail ? fmt::format("{}:{}", NameOf(mew), durationMSec) : std::string(NameOf(mew)));
}

void QXButtonDebugText::Write(std::string line) {
    // The text is made at the first write and kept for later ones.
    if (!Text) {
        const TextStyle style{.size = static_cast<float>(FontSize), .wrap = false, .rich = false};
        // The class needs its namespace here because the member `Text` hides it.
        Text = AddBox(Parent ? *Parent : GetNode(), "DebugText").Stretch().Add<duskrun::Text>(style);
    }
    Text->SetText(std::move(line));
}

}  // namespace duskrun
