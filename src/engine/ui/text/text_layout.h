#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace duskrun {

/// What line breaking needs to know of a character. Lengths are fractions of the font size.
struct MeasuredChar {
    char32_t code = 0;
    float advance = 0;
    float height = 1;
};

/// The characters [begin, end) of a text, without the spaces at which the line was broken.
struct TextLine {
    int begin = 0;
    int end = 0;
    float width = 0;
    float height = 0;
};

/// A text broken into lines at one font size, in canvas units.
struct TextLayout {
    float fontSize = 0;
    std::vector<TextLine> lines;
    Vec2 size{0, 0};
    bool splitsWord = false;  ///< A word was wider than a whole line.

    bool FitsIn(Vec2 box) const;
};

struct TextLayoutOptions {
    float fontSize = 0;
    float minFontSize = 0;  ///< Above 0: the text shrinks, down to this size, until it fits its box.
    float lineSpacing = 1;  ///< From one line to the next, in line heights.
    bool wrap = true;
};

TextLayout LayOutText(std::span<const MeasuredChar> chars, Vec2 box, const TextLayoutOptions& options);

}  // namespace duskrun
