#pragma once

#include <optional>

namespace duskrun {

class TextField;

/// The whole number in a field, or `whenEmpty` if nothing is typed. Any other text is logged and gives nothing.
std::optional<int> TypedInt(const TextField& field, std::optional<int> whenEmpty = {});
/// The same for a number with a fraction. It must also fit an `int`, as the game's timers count whole seconds.
std::optional<float> TypedFloat(const TextField& field, std::optional<float> whenEmpty = {});

}  // namespace duskrun
