#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace duskrun {

/// One character of a text, with the look that the tags before it gave it.
struct RichChar {
    static constexpr char32_t kSprite = 0xFFFC;

    char32_t code = 0;
    int sprite = -1;             ///< The N of `<sprite=N>`; `code` is then kSprite.
    float scale = 1;             ///< Of the text's font size.
    std::optional<Color> color;  ///< Absent: the text's own colour.
    float alpha = 1;
    bool struck = false;
    std::optional<Color> strikeColor;  ///< The colour that held at the `<s>`.
};

/// Reads `<color=#RGB|#RRGGBB|#RRGGBBAA|name>`, `<alpha=#AA>`, `<size=40|+4|-4|80%>`, `<s>`, their closing tags and
/// `<sprite=N>`. Tags need not balance, and `</color>` also ends an `<alpha>`. What is no such tag stays as it is
/// written. `fontSize` is what absolute sizes are measured against.
std::vector<RichChar> ParseRichText(std::string_view text, float fontSize);

/// The characters of a text whose tags mean nothing, such as one that the player typed.
std::vector<RichChar> ParsePlainText(std::string_view text);

}  // namespace duskrun
