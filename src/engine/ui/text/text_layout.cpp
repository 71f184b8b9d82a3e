/*
 * Breaks measured characters into lines, shrinks the font until the result fits its box, and then
 * tries nicer breaks at the size it found. Each attempt lays out the whole text again, because
 * another font size moves every break. FindLineEnd picks where a line stops, MeasureLine sizes it,
 * and BreakIntoLines joins the two and adds up the total size.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/text/line_breaking.h"

namespace duskrun {
namespace {

// A box made exactly as wide as its text must hold it despite rounding.
constexpr float kTolerance = 0.5f;
constexpr float kShrinkStep = 1;

using BreakRule = bool (*)(char32_t before, char32_t after);

/// Where the line that starts at `begin` ends: at a line feed, at the end of the text, or at the last place to break
/// before it grows too wide.
int FindLineEnd(std::span<const MeasuredChar> chars, int begin, float maxWidth, BreakRule canBreak,
                TextLayout& layout) {
    float width = 0;
    int lastBreak = begin;
    int at = begin;
    for (; at < std::ssize(chars) && chars[at].code != U'\n'; ++at) {
        // Noted before the width is tested, so a break right before the character that overflows
        // can still be used. With room for 5 characters, "abc defg" overflows at "e" and the line
        // ends before "d".
        if (at > begin && canBreak(chars[at - 1].code, chars[at].code)) lastBreak = at;
        width += chars[at].advance * layout.fontSize;
        // The first character is accepted however wide it is, otherwise a very narrow box would
        // give empty lines for ever. Spaces may stick out because they are trimmed once the line
        // wraps.
        if (width <= maxWidth + kTolerance || at == begin || IsSpace(chars[at].code)) continue;
        if (lastBreak > begin) return lastBreak;
        layout.splitsWord = true;
        break;
    }
    return at;
}

TextLine MeasureLine(std::span<const MeasuredChar> chars, int begin, int end, float fontSize) {
    // A blank line has no characters to take a height from, so it gets the font size.
    TextLine line{begin, end, 0, begin == end ? fontSize : 0};
    for (int i = begin; i < end; ++i) {
        line.width += chars[i].advance * fontSize;
        line.height = std::max(line.height, chars[i].height * fontSize);
    }
    return line;
}

TextLayout BreakIntoLines(std::span<const MeasuredChar> chars, float fontSize, float maxWidth, float lineSpacing,
                          BreakRule canBreak = CanBreakBetween) {
    TextLayout layout;
    layout.fontSize = fontSize;
    for (int begin = 0; begin < std::ssize(chars);) {
        int end = FindLineEnd(chars, begin, maxWidth, canBreak, layout);
        const bool wrapped = end < std::ssize(chars) && chars[end].code != U'\n';
        // A line feed is stepped over, while a wrapped line continues at its very next character.
        // This is settled before the trimming below moves the end, or the trimmed spaces would
        // open the next line. A line feed at the very end of the text adds no empty line.
        const int next = wrapped ? end : end + 1;
        while (wrapped && end > begin && IsSpace(chars[end - 1].code)) --end;

        const TextLine line = MeasureLine(chars, begin, end, fontSize);
        layout.size.x = std::max(layout.size.x, line.width);
        // Spacing applies from the second line on: three lines of height 20 at spacing 1.5 take 20
        // + 30 + 30 = 80.
        layout.size.y += layout.lines.empty() ? line.height : line.height * lineSpacing;
        layout.lines.push_back(line);
        begin = next;
    }
    return layout;
}

}  // namespace

bool TextLayout::FitsIn(Vec2 box) const {
    return !splitsWord && size.x <= box.x + kTolerance && size.y <= box.y + kTolerance;
}

TextLayout LayOutText(std::span<const MeasuredChar> chars, Vec2 box, const TextLayoutOptions& options) {
    const float maxWidth = options.wrap ? box.x : std::numeric_limits<float>::infinity();
    TextLayout layout = BreakIntoLines(chars, options.fontSize, maxWidth, options.lineSpacing);
    while (options.minFontSize > 0 && layout.fontSize > options.minFontSize && !layout.FitsIn(box)) {
        // Clamped so that the last step lands on the minimum: 20 goes to 19 and then 18.5 if that
        // is the limit. At the minimum the loop ends whether the text fits or not.
        const float smaller = std::max(options.minFontSize, layout.fontSize - kShrinkStep);
        layout = BreakIntoLines(chars, smaller, maxWidth, options.lineSpacing);
    }
    if (layout.lines.size() < 2) return layout;

    // Breaking by phrases is only worth it when it takes no more room.
    TextLayout byPhrases =
        BreakIntoLines(chars, layout.fontSize, maxWidth, options.lineSpacing, CanBreakBetweenPhrases);
    // Phrases offer fewer places to break, so they can need more lines, or force a split where the
    // general rule found a place. In both cases the general layout wins.
    return !byPhrases.splitsWord && byPhrases.size.y <= layout.size.y ? byPhrases : layout;
}

}  // namespace duskrun
