// The rich text of the game's terms: any text gives characters with a sound look, whatever tags it holds, and lays
// out into lines that cover it in order.

#include <cmath>
#include <vector>

#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_layout.h"
#include "fuzz/fuzz_check.h"

namespace duskrun {
namespace {

constexpr float kFontSize = 40;

bool IsUnicodeScalar(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

void CheckLook(const RichChar& character) {
    FUZZ_CHECK(IsUnicodeScalar(character.code));
    // A sprite index of -1 means none; an index from 0 up must come with the code kSprite.
    FUZZ_CHECK(character.sprite == -1 || (character.sprite >= 0 && character.code == RichChar::kSprite));
    // Infinity would pass the second test alone, hence isfinite. The alpha range below needs no
    // such help, since NaN and infinity both fail it.
    FUZZ_CHECK(std::isfinite(character.scale) && character.scale > 0);
    FUZZ_CHECK(character.alpha >= 0 && character.alpha <= 1);
    for (const auto& color : {character.color, character.strikeColor}) {
        if (color) FUZZ_CHECK(color->r >= 0 && color->r <= 1 && color->a >= 0 && color->a <= 1);
    }
}

void CheckLayout(const std::vector<RichChar>& chars) {
    std::vector<MeasuredChar> measures;
    for (const RichChar& character : chars) {
        // The measures come from the scale alone, so no font is needed: a scale of 2 gives 1.2 and
        // 2. There is one per character, which lets the line bounds below be held against chars.
        measures.push_back({character.code, 0.6f * character.scale, character.scale});
    }
    const TextLayout layout =
        LayOutText(measures, {400, 120}, {.fontSize = kFontSize, .minFontSize = kFontSize / 2, .wrap = true});
    int covered = 0;
    for (const TextLine& line : layout.lines) {
        FUZZ_CHECK(covered <= line.begin && line.begin <= line.end && line.end <= std::ssize(chars));
        covered = line.end;
    }
    FUZZ_CHECK(std::isfinite(layout.size.x) && std::isfinite(layout.size.y));
}

}  // namespace
}  // namespace duskrun

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace duskrun;
    const std::string_view text = fuzz::AsText(data, size);
    const std::vector<RichChar> chars = ParseRichText(text, kFontSize);
    for (const RichChar& character : chars) CheckLook(character);
    CheckLayout(chars);

    const std::vector<RichChar> plain = ParsePlainText(text);
    for (const RichChar& character : plain) CheckLook(character);
    // Without a '<' no tag can begin, so both parsers must give the same codes. The sizes are
    // compared first, which keeps the indexing in bounds.
    if (text.find('<') == std::string_view::npos) {
        FUZZ_CHECK(plain.size() == chars.size());
        for (size_t i = 0; i < chars.size(); ++i) FUZZ_CHECK(plain[i].code == chars[i].code);
    }
    return 0;
}
