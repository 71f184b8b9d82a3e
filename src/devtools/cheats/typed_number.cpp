/*
 * Reads a field's whole text as a number through one template, so whole numbers and fractions
 * follow the same rules.
 */
#include "devtools/cheats/typed_number.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/ui/text_field.h"

namespace duskrun {
namespace {

template <class Number>
std::optional<Number> Typed(const TextField& field, std::optional<Number> whenEmpty) {
    const std::string& text = field.GetText();
    if (text.empty()) return whenEmpty;

    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses 3000000000 typed as a float, and also infinity and NaN, which from_chars accepts for
    // floats.
    const bool fits = std::abs(static_cast<double>(value)) <= std::numeric_limits<int>::max();
    // The parse must use up the text: "12a" stops after two characters and is refused.
    if (error == std::errc{} && stop == end && fits) return value;
    LogError("{}: \"{}\" is not a number that fits.", field.GetNode().Name(), text);
    return std::nullopt;
}

}  // namespace

std::optional<int> TypedInt(const TextField& field, std::optional<int> whenEmpty) { return Typed(field, whenEmpty); }

std::optional<float> TypedFloat(const TextField& field, std::optional<float> whenEmpty) {
    return Typed(field, whenEmpty);
}

}  // namespace duskrun
