#pragma once

#include <string_view>
#include <vector>

namespace duskrun {

/// What a button is doing. Each is one bit, so that `|` makes sets of them. `ON` and `OFF` are never a button's
/// state: they tell its handlers whether a toggle or a radio button is selected.
enum class ButtonAnimationState {
    Any = -1,
    NotInited = 0,
    /// The pose in which it appears.
    First = 2,
    Idle = 4,
    Hover = 8,
    Down = 16,
    /// The press turned into a drag.
    Cancel = 32,
    Click = 64,
    Disable = 128,
    ON = 256,
    OFF = 512,
};

constexpr ButtonAnimationState operator|(ButtonAnimationState a, ButtonAnimationState b) {
    return static_cast<ButtonAnimationState>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Includes(ButtonAnimationState set, ButtonAnimationState state) {
    return (static_cast<int>(set) & static_cast<int>(state)) != 0;
}

/// The states of a set, by rising value.
std::vector<ButtonAnimationState> MembersOf(ButtonAnimationState set);
std::string_view NameOf(ButtonAnimationState state);

}  // namespace duskrun
