/*
 * Defines the built-in states and turns typed names into keys, then derives from a key the text
 * and colour shown to people.
 */
#include "framework/actions/state.h"

#include <algorithm>

namespace duskrun {
namespace {

// Text of blanks alone gives an empty view; the early answer keeps `npos` out of the length sum.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

const State State::Any;
#define DUSKRUN_DEFINE_STATE(name) const State State::name{#name};
DUSKRUN_BUILT_IN_STATES(DUSKRUN_DEFINE_STATE)
#undef DUSKRUN_DEFINE_STATE

const StateTransition StateTransition::DEFAULT;

std::string State::Name() const { return (Not ? "Not " : "") + (IsNameAny() ? "Any" : RawName); }

void State::OnChangeRawName() {
    constexpr std::string_view kNot = "Not";
    std::string_view name = Trimmed(RawName);
    if (name == "Any") name = "";
    // Each prefix flips `Not` instead of setting it, so pairs cancel out: "Not Hover" on a plain
    // key gives a negated "Hover", while "Not !Hover" flips twice and ends as plain "Hover".
    for (; name.starts_with(kNot); SwitchNot()) name = Trimmed(name.substr(kNot.size()));
    for (; name.starts_with('!'); SwitchNot()) name.remove_prefix(1);
    RawName = std::string(name);
}

bool State::IsMutchToKeyword() const {
#define DUSKRUN_STATE_NAME(name) #name,
    static constexpr std::string_view kKeywords[] = {"", DUSKRUN_BUILT_IN_STATES(DUSKRUN_STATE_NAME)};
#undef DUSKRUN_STATE_NAME
    return std::ranges::find(kKeywords, RawName) != std::end(kKeywords);
}

Color State::GetDisplayColor() const {
    // Must come before the keyword test, whose list also holds the empty name.
    if (IsNameAny()) return {0.4f, 0.4f, 0.6f, 1};
    if (IsMutchToKeyword()) return Not ? Color{1, 0.75f, 0.5f, 1} : Color::White();
    return Not ? Color{1, 0.75f, 0.2f, 1} : Color{1, 1, 0.4f, 1};
}

}  // namespace duskrun
