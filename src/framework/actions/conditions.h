#pragma once

#include "framework/actions/state_event.h"

namespace duskrun {

/// Decides whether something applies to a state event.
class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool IsMatch(const StateEventData& EventData) const = 0;
};

/// Holds a condition of any kind, or none.
using ConditionSlot = std::shared_ptr<const ICondition>;

/// Some transition leads from one key to the other. Any to Any matches even an event without transitions.
struct Condition_StateTransition {
    State From;
    State To;

    static Condition_StateTransition Inited() { return {State::Any, State::Inited}; }

    bool IsMatch(const StateTransition& sample) const { return To.IsMatch(sample.To) && From.IsMatch(sample.From); }
    bool IsMatch(const StateEventData& EventData) const;
};

/// Every trigger matches, and every modifier is among the entered or the active states.
struct ComplexCondition {
    std::vector<Condition_StateTransition> Triggers{Condition_StateTransition::Inited()};
    std::vector<State> Modifiers;

    bool IsMatch(const StateEventData& EventData) const;
};

struct C0000_No final : ICondition {
    static constexpr std::string_view Condition = "No ( 強制実行 FPlay でのみプレイする )";

    bool IsMatch(const StateEventData&) const override { return false; }
};

struct C0001_Any final : ICondition {
    static constexpr std::string_view Condition = "Any ( 条件なし )";

    bool IsMatch(const StateEventData&) const override { return true; }
};

/// Some transition enters this state.
struct C0002_Simple1 final : ICondition {
    State Condition;

    explicit C0002_Simple1(State entered = State::Inited) : Condition(std::move(entered)) {}
    bool IsMatch(const IQXStateEvent& States) const;
    bool IsMatch(const StateEventData& EventData) const override { return IsMatch(*EventData.States); }
};

/// Every transition enters the trigger, and the modifier is among the entered or the active states.
struct C0002_Simple2 final : ICondition {
    State Trigger;
    State Modifier;

    explicit C0002_Simple2(State trigger = State::Any, State modifier = State::Selected)
        : Trigger(std::move(trigger)), Modifier(std::move(modifier)) {}
    bool IsMatch(const StateEventData& EventData) const override;
};

struct C0003_Transition final : ICondition {
    Condition_StateTransition Condition;

    explicit C0003_Transition(Condition_StateTransition condition = Condition_StateTransition::Inited())
        : Condition(std::move(condition)) {}
    bool IsMatch(const StateEventData& EventData) const override { return Condition.IsMatch(EventData); }
};

struct C0004_Complex final : ICondition {
    ComplexCondition Complex;

    explicit C0004_Complex(ComplexCondition complex = {}) : Complex(std::move(complex)) {}
    bool IsMatch(const StateEventData& EventData) const override { return Complex.IsMatch(EventData); }
};

/// Empty slots are passed over, here and in `C0006_AND`.
struct C0005_OR final : ICondition {
    std::vector<ConditionSlot> OR;

    explicit C0005_OR(std::vector<ConditionSlot> members = {nullptr, nullptr}) : OR(std::move(members)) {}
    bool IsMatch(const StateEventData& EventData) const override;
};

struct C0006_AND final : ICondition {
    std::vector<ConditionSlot> AND;

    explicit C0006_AND(std::vector<ConditionSlot> members = {nullptr, nullptr}) : AND(std::move(members)) {}
    bool IsMatch(const StateEventData& EventData) const override;
};

/// The base of records that apply under a condition.
struct Data_Condition {
    ConditionSlot Condition = std::make_shared<C0002_Simple1>();

    void SetNull_Condition() { Condition = nullptr; }
};

template <class T>
struct ConditionPair : Data_Condition {
    T Value{};
};

}  // namespace duskrun
