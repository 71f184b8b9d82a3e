/*
 * Lists the states in a set and names single states, both from one table.
 */
#include "framework/ui/button/button_state.h"

#include <utility>

namespace duskrun {
namespace {

using enum ButtonAnimationState;

// MembersOf keeps this order, so a new entry belongs at its place by value.
constexpr std::pair<ButtonAnimationState, std::string_view> kNames[] = {
    {First, "First"}, {Idle, "Idle"},       {Hover, "Hover"}, {Down, "Down"}, {Cancel, "Cancel"},
    {Click, "Click"}, {Disable, "Disable"}, {ON, "ON"},       {OFF, "OFF"},
};

}  // namespace

std::vector<ButtonAnimationState> MembersOf(ButtonAnimationState set) {
    std::vector<ButtonAnimationState> members;
    for (const auto& [state, name] : kNames) {
        // `Any` has all bits set and yields the whole table; `NotInited` is 0 and yields nothing.
        if (Includes(set, state)) members.push_back(state);
    }
    return members;
}

std::string_view NameOf(ButtonAnimationState state) {
    for (const auto& [named, name] : kNames) {
        if (named == state) return name;
    }
    // A combined set such as `Idle | Hover` matches no entry and also gives "NotInited".
    return state == Any ? "Any" : "NotInited";
}

}  // namespace duskrun
