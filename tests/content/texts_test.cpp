/*
 * Checks that the shipped texts are complete and can be drawn. One test walks the localization
 * terms, another takes item and pack names straight from their tables, and both hand the texts to
 * CheckGlyphs, which asks two font weights about each code point. The remaining test holds the
 * text folder against kTextSheets.
 */
#include <set>

#include "data/text_sheets.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/font.h"
#include "engine/ui/localization.h"
#include "engine/ui/text/utf8.h"
#include "shipped_content.h"

namespace duskrun {
namespace {

void CheckGlyphs(std::string_view text) {
    while (!text.empty()) {
        const char32_t character = TakeCodePoint(text);
        if (character == '\n') continue;
        for (const FontWeight weight : {FontWeight::Bold, FontWeight::Heavy}) {
            EXPECT_TRUE(Font::Get(weight).HasGlyph(character)) << fmt::format("U+{:04X}", static_cast<int>(character));
        }
    }
}

TEST(TextContent, EveryTermIsInBothLanguagesAndCanBeDrawn) {
    // The count is taken before the reload, so faults from earlier tests do not fail this one.
    const int faults = FaultCount();
    Localization::Reset();
    const std::vector<std::string> terms = Localization::Terms();
    EXPECT_EQ(FaultCount(), faults) << "a row is broken, or a term is given twice";
    EXPECT_FALSE(terms.empty());
    for (const std::string& term : terms) {
        ROW("term {}", term);
        EXPECT_TRUE(HasText(term));
        const std::string& english = Localization::Translate(term, Localization::kEnglish);
        const std::string& japanese = Localization::Translate(term, Localization::kJapanese);
        CheckGlyphs(english);
        CheckGlyphs(japanese);
        for (const char* placeholder : {"[A]", "[B]"}) {
            // Both languages must have the placeholder or both must lack it, so a value is not
            // lost in one.
            EXPECT_EQ(english.find(placeholder) == english.npos, japanese.find(placeholder) == japanese.npos);
        }
    }
}

TEST(TextContent, TheListOfTextFilesThatMustBeThereIsTheFolder) {
    std::set<std::string> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Content() / "text")) {
        if (entry.path().extension() == ".csv") shipped.insert(entry.path().filename().string());
    }
    // Comparing sets fails both for a file that is not listed and for a listed file that is not
    // there.
    EXPECT_EQ(shipped, std::set<std::string>(kTextSheets.begin(), kTextSheets.end()));
}

TEST(TextContent, NamesShownAsTheyStandCanBeDrawn) {
    for (const ItemData& item : Shipped().mSO_ItemData.ItemDatas) CheckGlyphs(item.itemName);
    for (const auto& pack : Shipped().so_ShopChapterPack_ItemList.chapterPackItemDatas) CheckGlyphs(pack.packName);
}

}  // namespace
}  // namespace duskrun
