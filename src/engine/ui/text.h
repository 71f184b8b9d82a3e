#pragma once

#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_layout.h"

namespace duskrun {

/// How a text is set in its rectangle.
struct TextStyle {
    float size = 40;
    /// Above 0: the text shrinks, down to this size, until it fits its rectangle.
    float minSize = 0;
    Anchor align = Anchor::Center;
    FontWeight weight = FontWeight::Bold;
    /// The outline's width; 0 for none.
    float outline = 0;
    Color outlineColor = Color::Hex(0x140D26);
    /// From one line to the next, in font sizes.
    float lineSpacing = 1.3f;
    bool wrap = true;
    /// Whether tags are read; see `ParseRichText`.
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};

/// A text in the UI: either a string, or a term that it shows in the current language. It is laid out again only when
/// its content, style or rectangle has changed. The pointer passes through it unless `blocksPointer` is set, or it is
/// a part of a control, which then answers on its lines.
class Text : public Graphic {
public:
    TextStyle style;

    explicit Text(const TextStyle& textStyle = {}) : style(textStyle) { blocksPointer = false; }

    /// Shows this string, and no longer a term.
    Text& SetText(std::string text);
    Text& SetTerm(std::string term);
    /// What it shows, tags included.
    const std::string& GetText() const;
    /// Empty unless it shows a term.
    const std::string& Term() const { return term_; }

    /// The size that the lines take up in the rectangle as it is now.
    Vec2 ContentSize() { return CurrentLayout().size; }
    /// The size of the text if it neither wrapped nor shrank.
    Vec2 NaturalSize();
    /// The height of the text when it is wrapped to the rectangle's width without shrinking.
    float PreferredHeight();
    /// The font size after shrinking.
    float FittedFontSize() { return CurrentLayout().fontSize; }
    /// Whether it sticks out of its rectangle, or had to split a word, even after shrinking.
    bool Overflows() { return !CurrentLayout().FitsIn(Box().Size()); }

    /// Sets the pictures that `<sprite=N>` stands for, in every text.
    static void SetInlineSprites(std::vector<Sprite> sprites);

    void Draw(DrawList& list, float opacity) override;
    /// On its lines, not on the rest of its rectangle.
    bool DrawsAt(Vec2 point) override;

private:
    void Measure();
    const TextLayout& CurrentLayout();
    /// Calls `visit(line, left, bottom)` for each line, with its left end and the bottom of its height.
    template <class Visit>
    void ForEachLine(Visit visit);
    /// Calls `visit(character, pen, fontSize, advance)` for each character that is shown, with the pen on the baseline.
    template <class Visit>
    void ForEachPlaced(Visit visit);
    /// The glyph of the character at `index` as laid out now, in its outline or not.
    const Glyph& GlyphOf(Font& font, int index, float size, bool outline, float glyphScale);

    std::string text_;
    std::string term_;

    bool measured_ = false;
    TextStyle measuredStyle_;
    unsigned measuredRevision_ = 0;
    std::vector<RichChar> chars_;
    std::vector<MeasuredChar> measures_;

    std::optional<Vec2> layoutBox_;
    TextLayout layout_;
    /// Rises with every new layout.
    unsigned layoutRevision_ = 0;

    /// The glyphs of the characters, each looked up once for as long as the layout, the scale that it is drawn at
    /// and the atlas's regions stay the same.
    struct GlyphCache {
        unsigned layoutRevision = 0;
        float glyphScale = 0;
        std::uint64_t atlasEpoch = 0;
        std::vector<std::optional<Glyph>> fills, outlines;
    };
    GlyphCache glyphs_;
};

}  // namespace duskrun
