#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace duskrun {

/// Every built-in state but `Any`. Each is named as it is spelt here.
// clang-format off
#define DUSKRUN_BUILT_IN_STATES(X)                                                                              \
    X(Inited) X(Default) X(ON) X(OFF) X(Enter) X(Exit) X(Created) X(Started) X(OnActivated) X(OnDeactivated)    \
    X(OnRemoved) X(OnFixedTick) X(OnTick) X(OnLateTick) X(Idle) X(Down) X(Cancel) X(Click) X(Hover) X(NonHover) \
    X(Selected) X(NonSelected) X(Focused) X(NonFocused) X(Interactable) X(NonInteractable)
// clang-format on

/// The name of a state, or, used as a key, a test for one. Any text is a name; the empty one stands for any state.
struct State {
    /// The key stands for every state except the named one.
    bool Not = false;
    std::string RawName;

    State() = default;
    State(std::string name) : RawName(std::move(name)) {}
    State(const char* name) : RawName(name) {}

    static const State Any;
    void SetAny() { RawName.clear(); }
#define DUSKRUN_DECLARE_STATE(name) \
    static const State name;        \
    void Set##name() { RawName = #name; }
    DUSKRUN_BUILT_IN_STATES(DUSKRUN_DECLARE_STATE)
#undef DUSKRUN_DECLARE_STATE

    static State ToHoverOrNon(bool on) { return on ? Hover : NonHover; }
    static State ToSelectedOrNon(bool on) { return on ? Selected : NonSelected; }
    static State ToFocusedOrNon(bool on) { return on ? Focused : NonFocused; }
    static State ToInteractableOrNon(bool on) { return on ? Interactable : NonInteractable; }

    /// As shown to people: "Click", "Not Click", "Any".
    std::string Name() const;
    bool IsNameAny() const { return RawName.empty(); }
    bool IsAny() const { return !Not && IsNameAny(); }
    /// Whether this key covers the state. The state's own `Not` plays no part.
    bool IsMatch(const State& input) const { return (IsNameAny() || RawName == input.RawName) != Not; }

    void SetName(std::string name) { RawName = std::move(name); }
    void Set_WithoutNot(const State& other) { RawName = other.RawName; }
    State& SwitchNot() {
        Not = !Not;
        return *this;
    }
    void AddNot() { SwitchNot(); }

    /// Tidies a typed name: "Not Hover" and "!Hover" become the negated key.
    void OnChangeRawName();
    bool IsMutchToKeyword() const;
    Color GetDisplayColor() const;

    bool operator==(const State&) const = default;
};

struct StateTransition {
    State From;
    State To;

    static const StateTransition DEFAULT;

    bool operator==(const StateTransition&) const = default;
};

}  // namespace duskrun
