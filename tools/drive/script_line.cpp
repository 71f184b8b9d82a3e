/*
 * Takes a script line apart into words, numbers, points and time spans. All readers share one
 * stream and use up what they read, so they must be called in the order of the arguments; AtEnd
 * and AtNumber skip nothing but blanks.
 */
#include "drive/script_line.h"

#include <charconv>
#include <iomanip>

#include "drive/driver.h"

namespace duskrun {
namespace {

/// Far beyond any sensible place, wait or jump, and small enough that none of them overflows.
constexpr float kLargestNumber = 1e6f;

float ParseNumber(std::string_view word) {
    const std::string_view digits = word.starts_with('+') ? word.substr(1) : word;
    float number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole word must be used up, so "12px" fails. The negated comparison also refuses "nan",
    // which from_chars accepts.
    if (error != std::errc() || end != digits.data() + digits.size() || !(std::abs(number) <= kLargestNumber)) {
        throw DriveError(fmt::format("\"{}\" is not a number up to a million", word));
    }
    return number;
}

}  // namespace

bool ScriptLine::AtEnd() {
    const int next = (words_ >> std::ws).peek();
    // A # counts at the start of a word: a#b is one word, and "#1" in quotes is a name.
    return next == std::istream::traits_type::eof() || next == '#';
}

// Signs do not count, so -5 is taken for a name.
bool ScriptLine::AtNumber() { return !AtEnd() && std::isdigit(words_.peek()); }

std::string ScriptLine::Word() {
    std::string word;
    if (AtEnd() || !(words_ >> std::quoted(word)) || word.empty()) throw DriveError("a word is missing");
    return word;
}

float ScriptLine::Number() { return ParseNumber(Word()); }

int ScriptLine::WholeNumber() {
    const float number = Number();
    if (number != std::trunc(number)) throw DriveError(fmt::format("{} is not a whole number", number));
    // Exact, since numbers stop at a million, within what a float holds without rounding.
    return static_cast<int>(number);
}

Vec2 ScriptLine::Point() {
    const float x = Number();
    return {x, Number()};
}

TimeSpan ScriptLine::Span() {
    const std::string word = Word();
    // Parsed after the unit is known: "+3h" gives 3 hours, "+3x" fails on its unit, and a bare "h"
    // on its missing number.
    const auto count = [&] { return ParseNumber(std::string_view(word).substr(0, word.size() - 1)); };
    switch (word.back()) {
        case 's': return TimeSpan::FromSeconds(count());
        case 'm': return TimeSpan::FromMinutes(count());
        case 'h': return TimeSpan::FromHours(count());
        case 'd': return TimeSpan::FromDays(count());
        default: throw DriveError(fmt::format("\"{}\" is not a time such as +3h; the units are s, m, h and d", word));
    }
}

}  // namespace duskrun
