/*
 * Runs a node's steps one at a time under a cancel source that belongs to the current run. `Run`
 * gets the source from `Begin`, hands its token to each step in turn and drops the source at the
 * end, so `IsPlaying` is just whether a source exists. The play step forwards an event to other
 * players and either awaits them or lets them go on alone.
 */
#include "framework/actions/action_sequence.h"

namespace duskrun {

void QXActionSequence::Play(std::vector<State> activeStates) {
    QXStateEvent_Simple2 event = StateEvent;
    event.ActiveStates = std::move(activeStates);
    Play(PayloadOf(std::move(event)));
}

void QXActionSequence::Play(StateTable activeStates) {
    QXStateEvent_Table event;
    event.Transitions = StateEvent.Transitions;
    event.ActiveStateTable = std::move(activeStates);
    Play(PayloadOf(std::move(event)));
}

void QXActionSequence::Begin() {
    Dispose();
    source_.emplace();
}

void QXActionSequence::Dispose() {
    currentTween_ = nullptr;
    // Empties `source_` before cancelling, so code that the cancel wakes already sees no run.
    if (auto source = std::exchange(source_, std::nullopt)) source->Cancel();
}

Task<> QXActionSequence::Run(StateEventData data) {
    Begin();
    const auto steps = GetNode().GetComponents<QXActionSequence_Tween>();
    // All steps get their parent before the first one plays, so waiting steps show the warning
    // colour too.
    for (const auto& step : steps) step->ControlParent = this;
    const CancelToken token = source_->Token();
    for (const auto& step : steps) {
        currentTween_ = step;
        co_await step->CtPlay(data, token);
        // Some steps end normally when they are cancelled, and the source is then another run's.
        if (token.IsCancelled()) co_return;
    }
    currentTween_ = nullptr;
    source_.reset();
}

Color QXActionSequence_Tween::GetGUIColor() const {
    if (!ControlParent || !ControlParent->IsPlaying()) return Color::White();
    return ControlParent->CurrentTween() == this ? kActiveLabelColor : kWarningLabelColor;
}

Task<> QXActionSequence_Play::CtPlay(StateEventData data, CancelToken ct) {
    if (Condition && !Condition->IsMatch(data)) co_return;
    // The condition has judged the incoming event; this replaces only what the targets receive.
    if (OverrideSendState) data = {this, std::make_shared<QXStateEvent_Simple>(StateEvent)};
    if (NoWait) {
        // Passes no token, so the sequence's cancel is not handed on to these targets.
        Play(data);
    } else {
        co_await WhenAll(PlayAsE(data, ct));
    }
}

void QXActionSequence_Play::Play(const StateEventData& data) {
    for (const auto& target : Targets) {
        if (target) target->Play(data);
    }
}

std::vector<Task<>> QXActionSequence_Play::PlayAsE(const StateEventData& data, CancelToken ct) {
    std::vector<Task<>> tasks;
    for (const auto& target : Targets) {
        if (target) AppendTasks(tasks, target->PlayAsE(data, ct));
    }
    return tasks;
}

std::string_view QXActionSequence_Play::Option() const {
    const bool isPlain = dynamic_cast<const C0001_Any*>(Condition.get()) && !NoWait && !OverrideSendState;
    return isPlain ? "Option" : "Option ( ! )";
}

}  // namespace duskrun
