/*
 * Plays the step components of an object one after another, each shown just before it runs. `Play`
 * replaces the running play, fixes the priority that the steps will read, and starts the coroutine
 * under a new cancel source. That source exists exactly as long as the sequence counts as playing.
 * Enabling can start a play too, after the steps have been initialised.
 */
#include "framework/ui/sequence/tween_sequence.h"

#include "engine/task/wait.h"
#include "framework/ui/sequence/steps.h"

namespace duskrun {

void QXTweenSequence::Play() {
    Stop();
    const CancelToken token = CTS.emplace().Token();
    // The old value is taken and the counter then raised. From 7, this play gets 7 and leaves 8; a
    // play that only reads the counter then gets 8, and so does the next one that raises it, so
    // those two tie.
    if (priorityMode == PriorityMode::以前の命令はスキップ) priority = StaticPriority++;
    if (priorityMode == PriorityMode::以前の命令を受け付ける) priority = StaticPriority;
    AsyncPlay(token);
}

void QXTweenSequence::Stop(bool noCancel) {
    // The source is taken out first, so whatever runs during `Cancel` already finds the sequence
    // not playing.
    std::optional<CancelSource> running = std::exchange(CTS, std::nullopt);
    if (running && !noCancel) running->Cancel();
}

Task<> QXTweenSequence::AsyncPlay(CancelToken token) {
    if (token.IsCancelled()) co_return;
    co_await AsyncPlay(GetNode().GetComponents<QXSTSequence>(), token);
    // The last step may have begun the next play, whose source must stay.
    if (CTS && CTS->Token() == token) CTS.reset();
}

// `steps` is taken by value because the coroutine outlives the caller's list. Nested lists come
// through here as well: with a delay of 200, a switch as the first step waits 200 before it and
// 200 more before its own first step.
Task<> QXTweenSequence::AsyncPlay(Steps steps, CancelToken token) {
    if (inactiveOnPlay) {
        for (const auto& step : steps) step->SetActiveBySeq(false);
    }
    co_await Delay(delay, token);
    for (const auto& step : steps) {
        step->SetActiveBySeq(true);
        co_await step->Run(*this, token);
    }
}

void QXTweenSequence::OnEnable() {
    if (autoPlay) AutoPlay();
}

Task<> QXTweenSequence::AutoPlay() {
    // Hiding comes before the wait, so the targets are not left visible during the frame that the
    // first automatic play is put off.
    for (const auto& step : GetNode().GetComponents<QXSTSequence>()) {
        step->Init();
        if (inactiveOnPlay) step->SetActiveBySeq(false);
    }
    if (std::exchange(firstAutoPlay, false)) co_await NextFrame(DestroyToken());
    Play();
}

void QXTweenSequence::OnDisable() {
    if (stopThisSequence_OnDisable) Stop();
}

QXTweenSeq_Tween& QXTweenSequence::AddPlayTween(QXTween& tween) { return GetNode().Add<QXTweenSeq_Tween>(tween); }

QXTweenSeq_TweenGroup& QXTweenSequence::AddPlayGroup(QXTweenGroup& group) {
    return GetNode().Add<QXTweenSeq_TweenGroup>(group);
}

QXTweenSeq_Button& QXTweenSequence::AddPlayButton(QXButton& button) { return GetNode().Add<QXTweenSeq_Button>(button); }

QXTweenSeq_ButtonGroup& QXTweenSequence::AddPlayButtonGroup(QXButtonGroup& group) {
    return GetNode().Add<QXTweenSeq_ButtonGroup>(group);
}

QXTweenSeq_Interval& QXTweenSequence::AddInterval(int duration) {
    auto& step = GetNode().Add<QXTweenSeq_Interval>();
    step.duration = duration;
    return step;
}

// A play already running holds its own list, so an added step takes part from the next play on.
QXTweenSeq_Callback& QXTweenSequence::AddCallback(std::function<void()> listener) {
    auto& step = GetNode().Add<QXTweenSeq_Callback>();
    step.engineEvent.Bind(std::move(listener));
    return step;
}

}  // namespace duskrun
