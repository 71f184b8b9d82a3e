/*
 * Tests conditions against the transitions and active states of one event. Two helpers do the
 * matching: one asks whether a transition ends in a key, the other also accepts a key among the
 * active states. `C0005_OR` and `C0006_AND` pass the event on to the conditions they hold.
 */
#include "framework/actions/conditions.h"

#include <algorithm>

namespace duskrun {
namespace {

using std::ranges::all_of;
using std::ranges::any_of;

auto Enters(const State& key) {
    // Keeps a reference to `key`, which must outlive the predicate.
    return [&key](const StateTransition& transition) { return key.IsMatch(transition.To); };
}

bool IsEnteredOrActive(const State& key, const IQXStateEvent& event) {
    if (any_of(event.GetTransitions(), Enters(key))) return true;
    const auto active = event.GetActiveStates();
    return active && any_of(*active, [&](const State& state) { return key.IsMatch(state); });
}

}  // namespace

bool Condition_StateTransition::IsMatch(const StateEventData& EventData) const {
    return (From.IsAny() && To.IsAny()) ||
           any_of(EventData.States->GetTransitions(), [&](const StateTransition& sample) { return IsMatch(sample); });
}

bool ComplexCondition::IsMatch(const StateEventData& EventData) const {
    return all_of(Triggers, [&](const auto& trigger) { return trigger.IsMatch(EventData); }) &&
           all_of(Modifiers, [&](const State& modifier) { return IsEnteredOrActive(modifier, *EventData.States); });
}

bool C0002_Simple1::IsMatch(const IQXStateEvent& States) const {
    return any_of(States.GetTransitions(), Enters(Condition));
}

bool C0002_Simple2::IsMatch(const StateEventData& EventData) const {
    const IQXStateEvent& event = *EventData.States;
    // Every transition has to match, unlike in `C0002_Simple1`: if an event enters A and B, a
    // trigger matching only A fails here. An event without transitions passes the trigger test,
    // and the active states decide.
    return all_of(event.GetTransitions(), Enters(Trigger)) && IsEnteredOrActive(Modifier, event);
}

bool C0005_OR::IsMatch(const StateEventData& EventData) const {
    // With no filled slot this is false, while `C0006_AND` is then true.
    return any_of(OR, [&](const ConditionSlot& member) { return member && member->IsMatch(EventData); });
}

bool C0006_AND::IsMatch(const StateEventData& EventData) const {
    return all_of(AND, [&](const ConditionSlot& member) { return !member || member->IsMatch(EventData); });
}

}  // namespace duskrun
