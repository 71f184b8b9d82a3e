/*
 * Parses a string or translated term into characters, measures them, lays them out in the
 * rectangle and draws them. Each stage is cached and checks its own inputs: Measure looks at
 * content, style and language, CurrentLayout at the rectangle's size, and Draw at the layout,
 * scale and atlas. A change at one stage invalidates those after it, so callers need not report
 * style or size changes. ForEachLine and ForEachPlaced turn the layout into positions for drawing
 * and hit tests.
 */
#include "engine/ui/text.h"

#include <utility>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/ui/localization.h"
#include "engine/ui/text/line_breaking.h"

namespace duskrun {
namespace {

// In font sizes.
constexpr float kInlineSpriteSize = 1.25f;
// Wider than the picture: at font size 40 a sprite of 50 sits in a slot of 54, with 2 free on
// either side.
constexpr float kInlineSpriteAdvance = 1.35f;
constexpr float kStrikeThickness = 0.09f;

// Shared by all texts. Replacing the pictures needs no new measuring, because the advance does not
// depend on them.
std::vector<Sprite> inlineSprites;

/// Whether a character in this colour is drawn at all; only then is its glyph looked up, and so rasterised.
bool IsInked(Color color) { return !(color.a <= 0); }

void DrawInlineSprite(DrawList& list, int index, Vec2 center, float fontSize, float alpha) {
    if (index < 0 || index >= std::ssize(inlineSprites) || !inlineSprites[index]) return;
    const Sprite sprite = inlineSprites[index];
    // Scales the longer side to 1 and keeps the proportions: a 200 by 100 sprite at font size 40
    // is drawn 50 by 25.
    const Vec2 shape = sprite.Size() / std::max({sprite.Size().x, sprite.Size().y, 1.0f});
    const Vec2 half = shape * (fontSize * kInlineSpriteSize / 2);
    list.AddSprite(sprite, {center - half, center + half}, {1, 1, 1, alpha});
}

}  // namespace

Text& Text::SetText(std::string text) {
    // Setting the same string again keeps the measurements, so it is cheap to call each frame.
    if (!term_.empty() || text != text_) measured_ = false;
    text_ = std::move(text);
    term_.clear();
    return *this;
}

Text& Text::SetTerm(std::string term) {
    term_ = std::move(term);
    text_.clear();
    measured_ = false;
    return *this;
}

const std::string& Text::GetText() const { return term_.empty() ? text_ : Localization::Translate(term_); }

Vec2 Text::NaturalSize() {
    Measure();
    return LayOutText(measures_, {}, {.fontSize = style.size, .lineSpacing = style.lineSpacing, .wrap = false}).size;
}

float Text::PreferredHeight() {
    Measure();
    const TextLayoutOptions options{.fontSize = style.size, .lineSpacing = style.lineSpacing, .wrap = style.wrap};
    return LayOutText(measures_, Box().Size(), options).size.y;
}

void Text::SetInlineSprites(std::vector<Sprite> sprites) { inlineSprites = std::move(sprites); }

void Text::Measure() {
    if (measured_ && style == measuredStyle_ && measuredRevision_ == Localization::Revision()) return;
    chars_ = style.rich ? ParseRichText(GetText(), style.size) : ParsePlainText(GetText());
    const Font& font = Font::Get(style.weight);
    measures_.clear();
    for (const RichChar& character : chars_) {
        // Measured at font size 1, so that a layout can shrink the text without measuring it
        // again.
        const float advance = character.sprite >= 0 ? kInlineSpriteAdvance : font.Advance(character.code, 1);
        measures_.push_back({character.code, advance * character.scale, character.scale});
    }
    measured_ = true;
    measuredStyle_ = style;
    measuredRevision_ = Localization::Revision();
    // The rectangle may be the same size as before, so CurrentLayout must be made to lay out
    // again.
    layoutBox_.reset();
}

const TextLayout& Text::CurrentLayout() {
    Measure();
    const Vec2 box = Box().Size();
    if (layoutBox_ != box) {
        layout_ = LayOutText(measures_, box, {style.size, style.minSize, style.lineSpacing, style.wrap});
        layoutBox_ = box;
        // Tells Draw that its cached glyphs belong to an older layout.
        ++layoutRevision_;
    }
    return layout_;
}

template <class Visit>
void Text::ForEachLine(Visit visit) {
    const TextLayout& layout = CurrentLayout();
    const Rect rect = Box().LocalRect();
    const Vec2 align = AnchorFraction(style.align);

    // Starts at the top of the block. For a block of 92 centred in a height of 200 from 0, that is
    // 146; lines of height 40 with spacing 1.3 then have their bottoms at 106 and 54.
    float lineBottom = rect.min.y + (rect.Size().y - layout.size.y) * align.y + layout.size.y;
    for (const TextLine& line : layout.lines) {
        lineBottom -= &line == layout.lines.data() ? line.height : line.height * style.lineSpacing;
        visit(line, rect.min.x + (rect.Size().x - line.width) * align.x, lineBottom);
    }
}

template <class Visit>
void Text::ForEachPlaced(Visit visit) {
    const float fontSize = CurrentLayout().fontSize;
    const float capHeight = Font::Get(style.weight).CapHeight(1);
    // For a line of height 40 and a cap height of 0.7, the baseline lies 6 above the bottom and
    // capitals leave 6 above them.
    ForEachLine([&](const TextLine& line, float left, float bottom) {
        // Capitals sit in the middle of the line, which also centres kana and kanji.
        Vec2 pen(left, bottom + line.height * (1 - capHeight) / 2);
        for (int i = line.begin; i < line.end; ++i) {
            // The character's scale is already in the measured advance, so only the font size is
            // applied here.
            const float advance = measures_[i].advance * fontSize;
            visit(chars_[i], pen, chars_[i].scale * fontSize, advance);
            pen.x += advance;
        }
    });
}

bool Text::DrawsAt(Vec2 point) {
    bool drawn = false;
    ForEachLine([&](const TextLine& line, float left, float bottom) {
        // Tests line by line, so the space beside a short line and the gaps made by line spacing
        // do not count.
        drawn = drawn || Rect{{left, bottom}, {left + line.width, bottom + line.height}}.Contains(point);
    });
    return drawn;
}

const Glyph& Text::GlyphOf(Font& font, int index, float size, bool outline, float glyphScale) {
    // Size and outline width need no check here: both follow from the style and layout, and a
    // change to either brings a new layout revision, on which Draw empties the cache.
    std::optional<Glyph>& glyph = (outline ? glyphs_.outlines : glyphs_.fills)[index];
    if (!glyph) glyph = font.Rasterise(chars_[index].code, size, outline ? style.outline : 0, glyphScale);
    return *glyph;
}

void Text::Draw(DrawList& list, float opacity) {
    // Must come first, as it may replace the characters and raise the revision compared below.
    CurrentLayout();
    const float glyphScale = list.GlyphScale();
    const std::uint64_t atlasEpoch = Atlas::Shared().Epoch();
    if (glyphs_.layoutRevision != layoutRevision_ || glyphs_.glyphScale != glyphScale ||
        glyphs_.atlasEpoch != atlasEpoch || glyphs_.fills.size() != chars_.size()) {
        glyphs_ = {layoutRevision_, glyphScale, atlasEpoch, {}, {}};
        glyphs_.fills.resize(chars_.size());
        glyphs_.outlines.resize(chars_.size());
    }
    // Works by address, so the visitors must take the character by reference; a copy would give a
    // meaningless index.
    const auto indexOf = [&](const RichChar& character) { return static_cast<int>(&character - chars_.data()); };

    Font& font = Font::Get(style.weight);
    const float alpha = color.a * opacity;
    const float halfCapHeight = font.CapHeight(1) / 2;
    const auto isLetter = [](const RichChar& character) { return character.sprite < 0 && !IsSpace(character.code); };
    // The text's own alpha counts once either way: a tag's colour is faded by alpha, which
    // includes it, while the text's colour already carries it and is faded by opacity alone.
    const auto inkOf = [&](std::optional<Color> tag) { return tag ? Faded(*tag, alpha) : Faded(color, opacity); };

    if (style.outline > 0) {
        // All outlines are drawn before any letter, or the outline of one letter would cover its
        // neighbour.
        ForEachPlaced([&](const RichChar& character, Vec2 pen, float size, float) {
            // The outline lies under the letter too: it fades faster, or it would show through and darken it.
            const float fade = alpha * character.alpha;
            const Color outline = Faded(style.outlineColor, fade * fade);
            if (isLetter(character) && IsInked(outline)) {
                list.AddGlyph(GlyphOf(font, indexOf(character), size, true, glyphScale), pen, outline);
            }
        });
    }
    ForEachPlaced([&](const RichChar& character, Vec2 pen, float size, float advance) {
        const Color ink = Faded(inkOf(character.color), character.alpha);
        const Vec2 middle = pen + Vec2(0, size * halfCapHeight);
        if (isLetter(character) && IsInked(ink)) {
            list.AddGlyph(GlyphOf(font, indexOf(character), size, false, glyphScale), pen, ink);
        }
        // Called for letters too, whose negative sprite index makes it return at once.
        DrawInlineSprite(list, character.sprite, middle + Vec2(advance / 2, 0), size, alpha * character.alpha);
        // Not limited to letters, so the line runs on across spaces; each piece spans one advance
        // and meets the next.
        if (character.struck) {
            list.AddLine(middle, middle + Vec2(advance, 0), size * kStrikeThickness, inkOf(character.strikeColor));
        }
    });
}

}  // namespace duskrun
