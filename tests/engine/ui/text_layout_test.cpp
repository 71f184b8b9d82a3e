/*
 * Checks how marked-up text becomes styled characters and how measured characters become lines.
 * The markup tests pass a base size of 40 and read the style of each character back. The layout
 * tests go through LayOut, whose characters are as wide as the font size, so at size 1 a width is
 * a number of characters.
 */
#include "engine/ui/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/ui/text/rich_text.h"

namespace duskrun {
namespace {

std::u32string Codes(const std::vector<RichChar>& chars) {
    std::u32string codes;
    for (const RichChar& character : chars) codes += character.code;
    return codes;
}

/// Lays out a text in which every character is one font size wide.
TextLayout LayOut(std::u32string_view text, Vec2 box, const TextLayoutOptions& options) {
    std::vector<MeasuredChar> chars;
    for (char32_t code : text) chars.push_back({code, 1, 1});
    return LayOutText(chars, box, options);
}

TEST(RichText, UnbalancedTagsStyleOnlyWhatFollowsThem) {
    // The inner colour and its alpha end together at the first closing tag, so "a" is red and
    // opaque again. The strike keeps the colour that held when it opened. The last closing tag
    // finds nothing to close and is ignored.
    const auto chars = ParseRichText("<color=red><s><color=#23104F><alpha=#AA>6</color></s>a</color></color>b", 40);
    ASSERT_EQ(Codes(chars), U"6ab");
    EXPECT_EQ(chars[0].color, Color::Hex(0x23104F));
    EXPECT_FLOAT_EQ(chars[0].alpha, 0xAA / 255.0f);
    EXPECT_TRUE(chars[0].struck);
    EXPECT_EQ(chars[0].strikeColor, Color::Red());
    EXPECT_EQ(chars[1].color, Color::Red());
    EXPECT_EQ(chars[1].alpha, 1);
    EXPECT_FALSE(chars[1].struck);
    EXPECT_FALSE(chars[2].color);
}

TEST(RichText, ReadsSizesAndSprites) {
    // +10 counts from the base size, not from the enclosing 20: (40 + 10) / 40 = 1.25. The surplus
    // closing tag has no effect on what follows.
    const auto chars = ParseRichText("<size=20>a<size=+10>b</size>c</size></size><size=150%><sprite=3>", 40);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].scale, 0.5f);
    EXPECT_EQ(chars[1].scale, 1.25f);
    EXPECT_EQ(chars[2].scale, 0.5f);
    EXPECT_EQ(chars[3].scale, 1.5f);
    EXPECT_EQ(chars[3].sprite, 3);
}

TEST(RichText, WhatIsNoTagStaysAsWritten) {
    for (std::string text : {"1 < 2 > 0", "<color=#12>", "<size=>", "<size=-99>", "<sprite=x>", "<sprite=2147483648>",
                             "<>", "<color=red"}) {
        EXPECT_EQ(Codes(ParseRichText(text, 40)), std::u32string(text.begin(), text.end())) << text;
    }
    EXPECT_EQ(Codes(ParseRichText("あ\xE3\x81z\x80", 40)), U"あ\uFFFDz\uFFFD");
    // A lead byte beyond Unicode, a surrogate and an overlong '<', then the last character of Unicode.
    EXPECT_EQ(Codes(ParsePlainText("\xF7\xAB\xAB\xAB\xED\xA0\x80\xC0\xBC\xF4\x8F\xBF\xBF")),
              U"\uFFFD\uFFFD\uFFFD\U0010FFFF");
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    struct Case {
        std::u32string_view text;
        float width;
        std::u32string_view lines;
    };
    // Blanks at a break belong to neither line. A full stop may not start a line, so す goes down
    // with it, and an opening bracket may not end one. A width of 0 still takes one character a
    // line.
    const Case cases[] = {
        {U"one two  three", 7, U"one two|three"},
        {U"a\n\nb", 9, U"a||b"},
        {U"cool-down -5", 6, U"cool-|down|-5"},
        {U"abcdefg", 3, U"abc|def|g"},
        {U"ab", 0, U"a|b"},
        {U"敵を倒す。次へ", 4, U"敵を倒|す。次へ"},
        {U"敵に「炎」", 3, U"敵に|「炎」"},
        {U"敵にダメージ", 4, U"敵に|ダメージ"},
        {U"連射し、装填する。", 7, U"連射し、|装填する。"},
        {U"敵を焼きつくす", 4, U"敵を焼き|つくす"},
        {U"あと10秒", 4, U"あと|10秒"},
    };
    for (const Case& test : cases) {
        std::u32string lines;
        for (const TextLine& line : LayOut(test.text, {test.width, 100}, {.fontSize = 1}).lines) {
            if (line.begin > 0) lines += U'|';
            lines += test.text.substr(line.begin, line.end - line.begin);
        }
        EXPECT_EQ(lines, test.lines);
    }
}

TEST(TextLayout, ShrinksJustEnoughAndRatherThanSplitAWord) {
    const TextLayoutOptions options{.fontSize = 40, .minFontSize = 20};
    EXPECT_EQ(LayOut(U"ab cd", {200, 40}, options).fontSize, 40);
    // Two lines of 30 fill the height of 60; a single line would need 100 / 5 = 20, so wrapping
    // keeps the text larger.
    EXPECT_EQ(LayOut(U"ab cd", {100, 60}, options).fontSize, 30);
    // The height has room for a split word at 40, yet the size drops to 100 / 4 = 25 to keep it
    // whole.
    EXPECT_EQ(LayOut(U"abcd", {100, 500}, options).fontSize, 25);

    const TextLayout hopeless = LayOut(U"abcdefgh", {100, 20}, options);
    EXPECT_EQ(hopeless.fontSize, 20);
    EXPECT_FALSE(hopeless.FitsIn({100, 20}));
}

}  // namespace
}  // namespace duskrun
