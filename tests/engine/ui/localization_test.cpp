/*
 * Checks the table of terms from three sides: how its CSV is read, how a text follows the current
 * language, and whether the font covers the terms. The first two tests load a small table of their
 * own through a folder on disk, and the last walks the terms that are loaded when it starts.
 */
#include "engine/ui/localization.h"

#include <unistd.h>

#include "engine/core/files.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace duskrun {
namespace {

class LocalizationTest : public UiTest {
protected:
    static void LoadTerms(std::string_view csv) {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        const auto folder = std::filesystem::path(testing::TempDir()) / fmt::format("duskrun-terms-{}", getpid());
        std::filesystem::create_directories(folder);
        WriteFileAtomically(folder / "terms.csv", csv);
        Localization::Load(folder);
        std::filesystem::remove_all(folder);
    }
};

TEST_F(LocalizationTest, ReadsQuotedCellsAndSkipsBrokenRows) {
    LoadTerms(
        "\xEF\xBB\xBFterm,en,ja\r\n"
        "quoted,\"One, \"\"two\"\"\\nthree\",\"\"\r\n\r\n"
        "comma,One, two,いち\n"
        "quoted,Again,また\n"
        "last,5\" nail,くぎ");
    // The faults are the row with four cells and the second "quoted", whose first row stays. The
    // blank line is none.
    EXPECT_EQ(TakeFaults(), 2);
    EXPECT_THAT(Localization::Terms(), testing::ElementsAre("last", "quoted"));
    EXPECT_EQ(Localization::Translate("quoted"), "One, \"two\"\nthree");
    EXPECT_EQ(Localization::Translate("last", Localization::kJapanese), "くぎ");
    EXPECT_EQ(Localization::Translate("missing"), "");
}

TEST_F(LocalizationTest, ATextFollowsTheLanguageUntilItIsGivenAString) {
    LoadTerms("term,en,ja\ngo,Go,冒険に出かける\n");
    Text& text = AddBox(canvas, "Text").Size(200, 50).Add<Text>().SetTerm("go");
    int changes = 0;
    Localization::LanguageChanged().Add(&text, [&] { ++changes; });
    EXPECT_FALSE(text.Overflows());

    for (const char* language : {"Japanese", "Japanese", "Klingon"}) Localization::SetLanguage(language);
    // Only the first switch counts: a repeated language and an unknown one change nothing.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(text.Overflows());
    text.style.minSize = 20;
    // Seven full-width characters take 7 * 28 = 196 of the 200 units, and 203 at size 29.
    EXPECT_EQ(text.FittedFontSize(), 28);

    text.SetText("12");
    Localization::SetLanguage("English");
    EXPECT_EQ(text.GetText(), "12");
}

TEST_F(LocalizationTest, TheFontHasEveryCharacterOfTheGamesTexts) {
    // Without terms the loops below would pass with nothing checked.
    ASSERT_FALSE(Localization::Terms().empty());
    for (const std::string& term : Localization::Terms()) {
        for (const auto language : {Localization::kEnglish, Localization::kJapanese}) {
            for (const RichChar& character : ParsePlainText(Localization::Translate(term, language))) {
                EXPECT_TRUE(character.code == U'\n' || Font::Get().HasGlyph(character.code))
                    << term << fmt::format(": U+{:04X}", static_cast<unsigned>(character.code));
            }
        }
    }
}

}  // namespace
}  // namespace duskrun
