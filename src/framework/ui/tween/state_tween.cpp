/*
 * Plays named states, either on one object's tracks or across a group of such players. Each
 * request passes through `Init`, a lookup of the state and `MakeWay`, and only then builds a
 * sequence that is kept in `seq_`, where disabling can kill it. A group locks the automatic play
 * of its children and starts them by index at its own priority. Completion raises the state's
 * event and then hides the object if the state asks for it.
 */
#include "framework/ui/tween/state_tween.h"

#include "framework/helpers/collections.h"

namespace duskrun {
namespace {

float Seconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000; }

int IndexOfState(const auto& states, std::string_view key) {
    return key.empty() ? -1 : EX_List::FindIndex(states, [key](const auto& state) { return state.Name == key; });
}

// The pointer leads into the vector, so it is good only until states are added or removed.
auto* FindState(auto& states, std::string_view key) {
    const int index = IndexOfState(states, key);
    return index < 0 ? nullptr : &states[index];
}

void Finish(const auto& state, Node& owner) {
    // Read before the event, since a handler may change the state list and leave `state` dangling.
    const bool hides = state.inactiveOnComplete;
    state.onComplete.Raise();
    if (hides) owner.SetActive(false);
}

}  // namespace

void QXStatePlayer::Init() {
    // The flag is set before `Collect`, so a nested call does not collect twice.
    if (!std::exchange(inited_, true)) Collect();
}

void QXStatePlayer::OnEnable() {
    // This plays at the top priority, so a sequence's play at a lower one is refused until it
    // ends.
    if (!autoPlayLocker) Play(autoPlay);
}

// With 5 running, 4 is refused, 5 is let in beside it and 7 kills it. Once nothing runs, any
// priority is accepted, and the record may fall.
bool QXStatePlayer::MakeWay(int priority) {
    if (seq_.IsActive() && priority < priority_) return false;
    if (priority > priority_) seq_.Kill();
    priority_ = priority;
    return true;
}

void QXTween::Collect() { children_ = GetNode().GetComponentsInChildren<IQXTween>(); }

QXTween::StateData* QXTween::Find(std::string_view key) { return FindState(stateDataArray, key); }

void QXTween::Play(std::string_view key, int priority) { Play(IndexOfState(stateDataArray, key), priority); }

Sequence QXTween::GetTween(int index, int priority) {
    Init();
    // The index is checked first, so a request for a missing state does not kill the running one.
    if (!EX_List::ContainsIndex(stateDataArray, index) || !MakeWay(priority)) return {};
    const Sequence sequence(*this);
    for (const auto& track : children_) {
        // Building a track applies its start value at once, even though the sequence is paused and
        // may have a delay. Each track needs an asset at this index, or its lookup throws.
        if (track) sequence.Join(track->GetTween(index));
    }
    sequence.SetDelay(Seconds(stateDataArray[index].delay))
        .OnStart([this] { GetNode().SetActive(true); })
        .OnComplete([this, index] { Complete(index); })
        .Unscaled(ignoreTimeScale)
        .Pause();
    return seq_ = sequence;
}

void QXTween::Complete(int index) { Finish(stateDataArray.at(index), GetNode()); }

void QXTweenGroup::Collect() {
    children_ = GetNode().GetComponentsInChildren<QXTween>(true);
    for (const auto& child : children_) {
        child->autoPlayLocker = this;
        child->Init();
    }
}

QXTweenGroup::StateData* QXTweenGroup::Find(std::string_view key) { return FindState(stateDataArray, key); }

void QXTweenGroup::Play(std::string_view key, int priority) {
    Init();
    // Destroyed children go first, so that the list's last entry, used below, is a live one.
    std::erase_if(children_, [](const Ref<QXTween>& child) { return !child; });
    const int index = IndexOfState(stateDataArray, key);
    if (index < 0 || children_.empty() || !MakeWay(priority)) return;
    const StateData& state = stateDataArray[index];

    ShowWithoutAutoPlay();
    // Hiding a child kills its sequence and restores its tracks, so this must precede building the
    // last child's tween.
    for (const auto& child : children_) child->GetNode().SetActive(!state.inactiveChildrenOnPlay);

    seq_ = Sequence(*this).AppendInterval(Seconds(state.firstDelay));
    // With three children, no first delay and 100 between them, they start at 0, 100 and 200. The
    // sequence ends with the third, even if an earlier one is still running.
    for (const auto& child : std::span(children_).first(children_.size() - 1)) {
        seq_.AppendCallback([child, index, priority] {
            if (child) child->Play(index, priority);
        });
        seq_.AppendInterval(Seconds(state.eachDelay));
    }
    // The last child plays as a part of this sequence, so that the two end together.
    seq_.Append(children_.back()->GetTween(index, priority)).OnComplete([this, index] { Complete(index); });
}

void QXTweenGroup::ShowWithoutAutoPlay() {
    // Without the lock, showing the object would start the `autoPlay` state in the middle of this
    // play. The former lock is put back, as a sequence step may hold it.
    const Ref<Component> locker = std::exchange(autoPlayLocker, this);
    GetNode().SetActive(true);
    autoPlayLocker = locker;
}

void QXTweenGroup::Complete(int index) { Finish(stateDataArray.at(index), GetNode()); }

}  // namespace duskrun
