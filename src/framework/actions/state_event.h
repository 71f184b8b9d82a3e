#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/node.h"
#include "framework/actions/state.h"

namespace duskrun {

/// Says which states were just entered and, for some kinds, which are active now.
class IQXStateEvent {
public:
    virtual ~IQXStateEvent() = default;

    virtual std::span<const StateTransition> GetTransitions() const = 0;
    /// Absent for the kinds that have none.
    virtual std::optional<std::vector<State>> GetActiveStates() const { return std::nullopt; }

    int TransitionCount() const { return static_cast<int>(GetTransitions().size()); }
    int ActiveStatesCount() const { return static_cast<int>(GetActiveStates().value_or(std::vector<State>()).size()); }
};

/// Exactly one transition.
class QXStateEvent1 final : public IQXStateEvent {
public:
    const StateTransition Transition;

    explicit QXStateEvent1(StateTransition transition) : Transition(std::move(transition)) {}
    std::span<const StateTransition> GetTransitions() const override { return {&Transition, 1}; }
};

class QXStateEvent_Simple : public IQXStateEvent {
public:
    std::vector<StateTransition> Transitions;

    QXStateEvent_Simple& Add(StateTransition transition) {
        Transitions.push_back(std::move(transition));
        return *this;
    }
    QXStateEvent_Simple& AddEnter() { return Add({State::Any, State::Enter}); }

    std::span<const StateTransition> GetTransitions() const override { return Transitions; }
};

class QXStateEvent_Simple2 final : public QXStateEvent_Simple {
public:
    std::optional<std::vector<State>> ActiveStates;

    std::optional<std::vector<State>> GetActiveStates() const override { return ActiveStates; }
};

/// A state for each key, in the order the keys first appeared.
using StateTable = std::vector<std::pair<std::string, State>>;

class QXStateEvent_Table final : public QXStateEvent_Simple {
public:
    std::optional<StateTable> ActiveStateTable;

    std::optional<std::vector<State>> GetActiveStates() const override {
        if (!ActiveStateTable) return std::nullopt;
        std::vector<State> states;
        for (const auto& [key, state] : *ActiveStateTable) states.push_back(state);
        return states;
    }
};

/// What one play hands to every action and element.
struct StateEventData {
    Ref<Component> DataCreator;
    /// Without transitions for a forced play.
    std::shared_ptr<const IQXStateEvent> States = std::make_shared<QXStateEvent_Simple>();
    /// An element that fails as it starts is skipped, instead of failing the play.
    bool SkipExceptions = true;
};

}  // namespace duskrun
