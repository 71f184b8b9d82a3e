/*
 * Decides from two neighbouring characters whether a line may end between them. Spaces are settled
 * first, then digits, then text with no Japanese on either side, and only then do the mark lists
 * apply. The phrase rule starts from the general one, so it can only take places away.
 */
#include "engine/ui/text/line_breaking.h"

#include <string_view>

namespace duskrun {
namespace {

constexpr std::u32string_view kNeverStartLine =
    U"、。，．・：；？！％ー～〜…‥々ゝゞヽヾ）］｝」』】〉》〕”’"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!%)]}";
constexpr std::u32string_view kEndPhrase = U"、。！？・：を";
constexpr std::u32string_view kNeverEndLine = U"（［｛「『【〈《〔“‘￥＋([{+";

bool IsIn(std::u32string_view set, char32_t code) { return set.find(code) != std::u32string_view::npos; }
bool IsJapanese(char32_t code) { return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }
bool IsKatakana(char32_t code) { return (code >= U'ァ' && code <= U'ヺ') || code == U'ー'; }
bool IsHiragana(char32_t code) { return code >= U'ぁ' && code <= U'ゖ'; }
bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

}  // namespace

bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == U'\u3000'; }

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) return false;
    if (IsSpace(before)) return true;
    if (IsDigit(before)) return false;  // a number keeps its unit
    // The mark lists play no part here: "well-known" may break after its hyphen, while "-5" stays
    // whole.
    if (!IsJapanese(before) && !IsJapanese(after)) return before == U'-' && !IsDigit(after);
    if (IsKatakana(before) && IsKatakana(after)) return false;
    return !IsIn(kNeverStartLine, after) && !IsIn(kNeverEndLine, before);
}

bool CanBreakBetweenPhrases(char32_t before, char32_t after) {
    if (!CanBreakBetween(before, after)) return false;
    if (IsSpace(before) || IsIn(kEndPhrase, before) || (!IsJapanese(before) && !IsJapanese(after))) return true;
    // With は between 私 and 学校, the break falls after は, where hiragana gives way to kanji, and not
    // before it.
    return IsHiragana(before) && !IsHiragana(after);
}

}  // namespace duskrun
