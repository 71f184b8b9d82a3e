/*
 * Lets a sequence run steps that sit on another object. A switch asks its condition for an index,
 * shows that state's object if told to, and hands the state's steps back to the calling sequence,
 * whose delay, priority and token then govern them. The steps are collected again whenever a state
 * is shown or hidden, so a play uses those present at that moment.
 */
#include "framework/ui/sequence/branches.h"

#include "framework/random.h"

namespace duskrun {

int Switches::Random::GetStateIndex(const QXTweenSeq_Switch& player) {
    return duskrun::Random::Range(0, static_cast<int>(player.States.size()));
}

void QXTweenSeq_Switch::State::Init() {
    if (seqs.empty()) seqs = Target->GetComponents<QXSTSequence>();
    for (const auto& step : seqs) step->Init();
}

void QXTweenSeq_Switch::State::SetActiveBySeq(bool flg) {
    seqs = Target->GetComponents<QXSTSequence>();
    for (const auto& step : seqs) step->SetActiveBySeq(flg);
}

// `QXTweenSequence::Play` does not call `Init`, so the collecting done by `SetActiveBySeq` must
// come before `seqs` is passed on.
Task<> QXTweenSeq_Switch::State::AsyncPlay(QXTweenSequence& parent, CancelToken token) {
    SetActiveBySeq(true);
    return parent.AsyncPlay(seqs, token);
}

std::string QXTweenSeq_Switch::ExplainText() const {
    if (!Condition) return "条件をセットしてください。";
    const std::string text = Condition->ExplainText();
    return text.empty() ? "説明文がありません。" : text;
}

void QXTweenSeq_Switch::Init() {
    ShowOnly(nullptr);
    for (State& state : States) state.Init();
}

// Showing is left to `Run`, because no state is chosen before then.
void QXTweenSeq_Switch::SetActiveBySeq(bool flg) {
    if (flg) return;
    ShowOnly(nullptr);
    for (State& state : States) state.SetActiveBySeq(false);
}

Task<> QXTweenSeq_Switch::Run(QXTweenSequence& parent, CancelToken token) {
    if (!Condition) throw std::logic_error(ExplainText());
    const int index = Condition->GetStateIndex(*this);
    if (index < 0 || index >= std::ssize(States)) {
        if (ThrowError) throw std::out_of_range(fmt::format("the switch has no state {}", index));
        co_return;
    }

    State& state = States[static_cast<size_t>(index)];
    // Copied because a step may change `States` during the wait, which would leave `state`
    // dangling.
    const Ref<Node> shown = state.Target;
    ShowOnly(&state);
    co_await state.AsyncPlay(parent, token);
    if (SetActiveWhilePlaying) shown->SetActive(false);
}

// Matches by address, so `shown` must point into `States`; a copy of a state would hide them all.
void QXTweenSeq_Switch::ShowOnly(const State* shown) {
    if (!SetActiveWhilePlaying) return;
    for (const State& state : States) state.Target->SetActive(&state == shown);
}

}  // namespace duskrun
