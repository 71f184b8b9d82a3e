#pragma once

#include "framework/actions/state_event.h"

namespace duskrun {

/// A table of states that publishes its changes in batches. Each publication carries the transitions of its batch and
/// the current state of every key. Misuse throws `std::logic_error` and changes nothing.
class QXStateEvent_Observable final : public IQXStateEvent {
public:
    using Publication = const std::shared_ptr<QXStateEvent_Table>&;

    /// An open batch.
    class Closer {
    public:
        QXStateEvent_Observable& Owner() const { return *owner_; }
        bool IsOpen() const { return owner_->IsOpen; }
        Closer& Join(const std::string& Key, const State& NextState);
        /// Ends the batch and publishes it.
        void Close();

    private:
        friend class QXStateEvent_Observable;
        Closer(QXStateEvent_Observable& owner, bool isFirst) : owner_(&owner), isFirst_(isFirst) {}

        QXStateEvent_Observable* owner_;
        bool isFirst_;
    };

    bool IsOpen = false;
    /// The first batch has been closed.
    bool HasInited = false;

    Closer InitAndOpen();
    Closer Open();
    void OnNext(const std::string& Key, const State& NextState) { Open().Join(Key, NextState).Close(); }
    /// Drops the change, and answers false, before the first batch is closed or while another is open.
    bool TryOnNext(const std::string& Key, const State& NextState);

    /// Every publication is the same table object.
    ListenerId Subscribe(Event<Publication>::Listener observer) { return subject_.Add(std::move(observer)); }
    void Unsubscribe(ListenerId subscription) { subject_.Remove(subscription); }
    void Dispose() { subject_.RemoveAll(); }

    const std::optional<StateTable>& Nullable_StateTable() const { return table_->ActiveStateTable; }
    std::span<const StateTransition> GetTransitions() const override { return table_->GetTransitions(); }
    std::optional<std::vector<State>> GetActiveStates() const override { return table_->GetActiveStates(); }

private:
    Event<Publication> subject_;
    std::shared_ptr<QXStateEvent_Table> table_ = std::make_shared<QXStateEvent_Table>();
};

}  // namespace duskrun
