/*
 * Turns tagged text into a flat list of characters that each carry their complete look, so whoever
 * reads the list needs no knowledge of tags. The parser walks the text once and keeps the current
 * look as state: stacks for colour and size, single values for alpha and strike. A tag that is
 * understood changes that state, or adds a sprite, and is swallowed. The value parsers answer
 * nothing for malformed input, and that makes the whole tag appear as ordinary text.
 */
#include "engine/ui/text/rich_text.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/ui/text/utf8.h"

namespace duskrun {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#FFFFFF"},  {"black", "#000000"},  {"red", "#FF0000"},    {"green", "#00FF00"}, {"blue", "#0000FF"},
    {"yellow", "#FFEB04"}, {"orange", "#FF8000"}, {"purple", "#A020F0"}, {"cyan", "#00FFFF"},  {"grey", "#808080"},
};

// The whole string must be digits of the base. Empty input, a sign, a space, a trailing letter or
// a value beyond 32 bits gives nothing.
std::optional<uint32_t> ParseNumber(std::string_view digits, int base) {
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

float Channel(uint32_t bits) { return static_cast<float>(bits & 0xFF) / 255; }

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, hex] : kNamedColors) {
        // The name is replaced by its hex form, so named colours go through the same parsing
        // below. No hex form equals a name, so carrying on with the loop is harmless.
        if (value == name) value = hex;
    }
    if (!value.starts_with('#')) return std::nullopt;
    std::string digits(value.substr(1));
    // Every form is widened to RRGGBBAA: "F80" becomes "FF8800" and then "FF8800FF". Any other
    // length is turned down by the size check below.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "FF";
    const auto bits = ParseNumber(digits, 16);
    if (digits.size() != 8 || !bits) return std::nullopt;
    // The upper 24 bits are the colour and the lowest 8 its alpha.
    return Color::Hex(*bits >> 8, Channel(*bits));
}

// Answers a factor of the text's font size. At font size 40, "20" gives 0.5, "+4" gives 1.1, "-4"
// gives 0.9 and "80%" gives 0.8, while "-40" would give 0 and is refused. Fractions such as "1.5"
// are refused too, since only whole numbers parse.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    const int sign = value.starts_with('+') ? 1 : value.starts_with('-') ? -1 : 0;
    if (sign != 0) value.remove_prefix(1);
    if (percent) value.remove_suffix(1);
    const auto number = ParseNumber(value, 10);
    if (!number) return std::nullopt;

    const float share = static_cast<float>(*number) / (percent ? 100 : fontSize);
    const float scale = sign == 0 ? share : 1 + static_cast<float>(sign) * share;
    return scale > 0 ? std::optional(scale) : std::nullopt;
}

class RichTextParser {
public:
    explicit RichTextParser(float fontSize) : fontSize_(fontSize) {}

    // Serves one text per parser, since the result is moved out and the open tags are not reset.
    std::vector<RichChar> Parse(std::string_view text) {
        // The byte count is an upper bound: each pass of the loop takes at least one byte and adds
        // at most one character.
        chars_.reserve(text.size());
        while (!text.empty()) {
            const size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                // Only one character is taken here, even when a whole tag was refused, so a real
                // tag inside it still counts: "<b<s>" shows "<b" and then starts the strike.
                Append(TakeCodePoint(text));
            }
        }
        return std::move(chars_);
    }

private:
    // Copies the current look into the character, so later tags cannot change it. The values
    // follow the order of the fields in RichChar.
    void Append(char32_t code, int sprite = -1) {
        chars_.push_back({code, sprite, scales_.back(), colors_.back(), alpha_, struck_, strikeColor_});
    }

    bool ApplyTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return ApplyBareTag(tag);
        std::string_view value = tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return ApplyValueTag(tag.substr(0, equals), value);
    }

    bool ApplyBareTag(std::string_view tag) {
        if (tag == "s" || tag == "/s") {
            struck_ = tag == "s";
            // Fixed at the tag, so a colour that starts inside the struck part leaves the line's
            // colour alone.
            strikeColor_ = colors_.back();
        } else if (tag == "/color") {
            // The bottom entry stays even when closing tags outnumber opening ones, because Append
            // reads the top of the stack without checking. A surplus closing tag is still
            // swallowed.
            if (colors_.size() > 1) colors_.pop_back();
            alpha_ = 1;
        } else if (tag == "/alpha") {
            alpha_ = 1;
        } else if (tag == "/size") {
            if (scales_.size() > 1) scales_.pop_back();
        } else {
            return false;
        }
        return true;
    }

    bool ApplyValueTag(std::string_view name, std::string_view value) {
        if (name == "color") {
            const auto color = ParseColor(value);
            if (color) colors_.push_back(color);
            return color.has_value();
        }
        if (name == "alpha" && value.starts_with('#')) {
            const auto bits = ParseNumber(value.substr(1), 16);
            // Alpha is one value and not a stack: a second alpha tag replaces the first, and
            // closing returns to 1 and not to the previous value.
            if (bits) alpha_ = Channel(*bits);
            return bits.has_value();
        }
        if (name == "size") {
            const auto scale = ParseScale(value, fontSize_);
            // The scale is already relative to the text's own size, so nested sizes replace each
            // other and do not multiply.
            if (scale) scales_.push_back(*scale);
            return scale.has_value();
        }
        if (name == "sprite") {
            // A number beyond an int would turn negative, which is how a character says that it is no sprite.
            const auto index = ParseNumber(value, 10);
            const bool valid = index && *index <= std::numeric_limits<int>::max();
            if (valid) Append(RichChar::kSprite, static_cast<int>(*index));
            return valid;
        }
        return false;
    }

    float fontSize_;
    // Starts with one entry that stands for the text's own colour, as the size stack below starts
    // with a scale of 1.
    std::vector<std::optional<Color>> colors_{std::nullopt};
    std::vector<float> scales_{1};
    float alpha_ = 1;
    bool struck_ = false;
    std::optional<Color> strikeColor_;
    std::vector<RichChar> chars_;
};

}  // namespace

std::vector<RichChar> ParseRichText(std::string_view text, float fontSize) {
    return RichTextParser(fontSize).Parse(text);
}

std::vector<RichChar> ParsePlainText(std::string_view text) {
    // Everything but the code keeps its default, so a "<" is a character like any other.
    std::vector<RichChar> chars;
    while (!text.empty()) chars.emplace_back().code = TakeCodePoint(text);
    return chars;
}

}  // namespace duskrun
