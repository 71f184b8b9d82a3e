/*
 * Runs the batches of a state table. Opening clears the last batch's transitions, `Join` records
 * changes, and `Close` raises the table to the subscribers. The table object is reused, so a
 * subscriber that needs the transitions later must copy them.
 */
#include "framework/actions/state_event_observable.h"

#include <algorithm>

namespace duskrun {

QXStateEvent_Observable::Closer QXStateEvent_Observable::InitAndOpen() {
    if (HasInited) throw std::logic_error("既に Init されています。");
    IsOpen = true;
    table_->Transitions.clear();
    return Closer(*this, true).Join("HasInited", State::Inited);
}

QXStateEvent_Observable::Closer QXStateEvent_Observable::Open() {
    if (!HasInited) throw std::logic_error("事前に Inited を確認するか、TryOnNextを検討してください。");
    if (IsOpen) throw std::logic_error("事前に IsOpen を確認するか、TryOnNextを検討してください。");
    IsOpen = true;
    table_->Transitions.clear();
    return {*this, false};
}

bool QXStateEvent_Observable::TryOnNext(const std::string& Key, const State& NextState) {
    // Tests beforehand the two conditions for which `Open` would throw.
    if (!HasInited || IsOpen) return false;
    OnNext(Key, NextState);
    return true;
}

QXStateEvent_Observable::Closer& QXStateEvent_Observable::Closer::Join(const std::string& Key, const State& NextState) {
    QXStateEvent_Table& table = *owner_->table_;
    StateTable& states = table.ActiveStateTable ? *table.ActiveStateTable : table.ActiveStateTable.emplace();
    auto entry = std::ranges::find(states, Key, &StateTable::value_type::first);
    // A new key starts from `Default`, so the first `Join` of "HasInited" records Default to
    // Inited.
    if (entry == states.end()) entry = states.emplace(states.end(), Key, State::Default);
    // The exchange yields the old state while storing the new one. Joining a key twice in a batch
    // therefore records a chain, and joining an unchanged state still records a transition.
    table.Add({std::exchange(entry->second, NextState), NextState});
    return *this;
}

void QXStateEvent_Observable::Closer::Close() {
    if (isFirst_) owner_->HasInited = true;
    // The batch counts as closed before the raise, so `TryOnNext` is not refused when a listener
    // calls it.
    if (!std::exchange(owner_->IsOpen, false)) throw std::logic_error("事前に IsOpen を確認してください。");
    owner_->subject_.Raise(owner_->table_);
}

}  // namespace duskrun
