/*
 * Checks how `Settings` reads the command line and the settings file, and what its errors say. A
 * test passes arguments straight in or writes a temporary ini file and names it with `--settings`;
 * then it compares the parsed fields or looks for fragments in the error text. Most of the cases
 * guard two rules: an error stays on one line, and it never shows a password. `Parse` serves the
 * inputs that must be read, and `ErrorOf` builds on it for those that must be refused.
 */
#include "app/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "drive/temporary_folder.h"

namespace duskrun {
namespace {

using testing::HasSubstr;

// A result that holds no value makes `value()` throw. That is not the `invalid_argument` that
// `ErrorOf` catches, so it fails the test instead of passing for a refusal.
Settings Parse(const std::vector<const char*>& arguments) { return Settings::FromArguments(arguments).value(); }

std::string ErrorOf(const std::vector<const char*>& arguments) {
    try {
        Parse(arguments);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    // Input that is read without complaint gives this word. Tests that mainly look for what an
    // error must not contain also rule it out, or a missing error would satisfy them.
    return "accepted";
}

TEST(Settings, TheCommandLineWinsOverTheSettingsFile) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "duskrun.ini";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before `Parse` reads it.
    std::ofstream(file) << "size=360x800\nscene=from_file\ndev=true\nsave-password=\"two words\"\n";

    // The scene stands in both places and the argument wins, while size, dev and password come
    // from the file alone and must survive.
    const Settings settings = Parse({"--settings", file.c_str(), "--scene", "sample", "--data-dir", "/some where"});

    EXPECT_EQ(settings.scene, "sample");
    EXPECT_EQ(settings.dataDir, "/some where");
    EXPECT_EQ(settings.size.width, 360);
    EXPECT_EQ(settings.size.height, 800);
    EXPECT_TRUE(settings.dev);
    EXPECT_EQ(settings.savePassword, "two words");
}

TEST(Settings, BadInputIsRefusedInOneLineThatNamesIt) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "typo.ini";
    std::ofstream(file) << "sise=360x800\n";

    // The second member is text that the error must contain: mostly the offending input itself,
    // but for "540" an example of a proper size. The sizes fail in different ways: a missing
    // value, a missing half, a zero width, trailing letters and a height too large for 32 bits.
    const std::vector<std::pair<std::vector<const char*>, const char*>> cases{
        {{"--fullscreen"}, "--fullscreen"},
        {{"--size"}, "--size"},
        {{"--size", "540"}, "540x960"},
        {{"--size", "0x960"}, "0x960"},
        {{"--size", "540x960px"}, "540x960px"},
        {{"--size", "540x99999999999"}, "is not a size"},
        {{"--settings", "/nowhere.ini"}, "/nowhere.ini"},
        {{"--settings", file.c_str()}, "sise"},
    };
    for (const auto& [arguments, named] : cases) {
        EXPECT_THAT(ErrorOf(arguments), testing::AllOf(HasSubstr(named), testing::Not(HasSubstr("\n"))));
    }
}

TEST(Settings, AnErrorStaysOnOneLineWhateverTheInputHolds) {
    // The line breaks sit in an option's name, in a size and in a server address. The first also
    // carries a password behind the break, so escaping the break would not be enough: that part
    // has to be left out.
    for (const std::vector<const char*>& arguments : {std::vector<const char*>{"--/x\nsave-password=hunter2"},
                                                      {"--size", "5\n40x960"},
                                                      {"--time-server", "a\nb:0"}}) {
        EXPECT_THAT(ErrorOf(arguments),
                    testing::AllOf(testing::Not(HasSubstr("\n")), testing::Not(HasSubstr("hunter2")),
                                   testing::Not(HasSubstr("accepted"))));
    }
}

TEST(Settings, AMistypedOptionDoesNotEchoThePassword) {
    // An unknown option may be a misspelt password option, so its value is withheld whether it
    // comes as the next argument or behind an "=".
    EXPECT_THAT(ErrorOf({"--save-pasword", "hunter2"}), testing::Not(HasSubstr("hunter2")));
    EXPECT_THAT(ErrorOf({"--save-pasword=hunter2"}), testing::Not(HasSubstr("hunter2")));
    // A password with a space and no quotes arrives as two arguments. The error advises quoting
    // without repeating the stray second word.
    EXPECT_THAT(ErrorOf({"--save-password", "hunter", "two"}),
                testing::AllOf(HasSubstr("quote"), testing::Not(HasSubstr("two"))));
    // Here name and value are one argument. The name is cut at the space and an ellipsis marks the
    // cut; the next check expects a tab to hide the value as well, even with an "=" further on.
    EXPECT_THAT(ErrorOf({"--save-password hunter2"}),
                testing::AllOf(HasSubstr("--save-password\u2026"), testing::Not(HasSubstr("hunter2"))));
    EXPECT_THAT(ErrorOf({"--save-password\thunter2=x"}), testing::Not(HasSubstr("hunter2")));
    // The name is two dashes and 1,048,576 letters. The error keeps 40 characters, the dashes and
    // 38 letters, and stays below 100 bytes in all.
    const std::string longName = "--" + std::string(1 << 20, 'n');
    EXPECT_THAT(ErrorOf({longName.c_str()}),
                testing::AllOf(HasSubstr(std::string(38, 'n') + "\u2026;"), testing::SizeIs(testing::Lt(100u))));
    // These two bytes never occur in UTF-8, so they must appear as written-out escapes.
    EXPECT_THAT(ErrorOf({"--pass\xFF\xFE"}), HasSubstr("--pass\\xFF\\xFE;"));
}

TEST(Settings, ALineWithoutAnEqualsSignIsNamedByItsNumberAndKeyAlone) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "duskrun.ini";
    // The comment and the blank line count too, which makes the password's line the fourth. Its
    // indent does not hide the key.
    std::ofstream(file) << "# mine\nscene=sample\n\n  save-password hunter2\n";

    const std::string error = ErrorOf({"--settings", file.c_str()});

    EXPECT_THAT(error, testing::AllOf(HasSubstr("Line 4"), HasSubstr("save-password"),
                                      testing::Not(HasSubstr("hunter2")), testing::Not(HasSubstr("\n"))));

    // A password that holds an "=" must not pass for the end of a name.
    for (const char* line : {"save-password hun=ter2", "save-password hunter2==", "save-password\thunter2 = x"}) {
        // The name ends at the first space or tab, not at the "=". Cutting "save-password
        // hun=ter2" at the "=" would put the start of the password into the error.
        std::ofstream(file, std::ios::trunc) << "scene=sample\n" << line << "\n";
        EXPECT_THAT(ErrorOf({"--settings", file.c_str()}),
                    testing::AllOf(HasSubstr("Line 2"), HasSubstr("save-password"), testing::Not(HasSubstr("hun"))))
            << line;
    }
    // This line does have an "=", so the name before it can be shown and the value is left out.
    std::ofstream(file, std::ios::trunc) << "scene=sample\nsavepassword=hunter2\n";
    EXPECT_THAT(ErrorOf({"--settings", file.c_str()}),
                testing::AllOf(HasSubstr("Line 2"), HasSubstr("no option"), HasSubstr("savepassword"),
                               testing::Not(HasSubstr("hunter2"))));
    // Leading dashes, as on the command line, are accepted before a name in the file.
    std::ofstream(file, std::ios::trunc) << "--scene=sample\nsave-password=hunter2\n";
    EXPECT_EQ(Parse({"--settings", file.c_str()}).scene, "sample");
    // With nothing before the "=", there is no name to show, and the error gives the line number
    // and the reason.
    std::ofstream(file, std::ios::trunc) << " = hunter2\n";
    EXPECT_THAT(ErrorOf({"--settings", file.c_str()}),
                testing::AllOf(HasSubstr("Line 1"), HasSubstr("no name"), testing::Not(HasSubstr("hunter2"))));
}

// A password may stand on a line of its own, or lose its closing quote; neither may be echoed, nor read as it stands.
TEST(Settings, ALineThatCannotBeReadIsNamedWithoutItsPassword) {
    // A file's content, and the fragments that must all appear in its error.
    struct Case {
        std::string text;
        std::vector<std::string> named;
    };
    // A bare option with an empty value is valid in itself, so in the first cases the error falls
    // on the line after it. That line is not quoted, except where it is exactly the name of an
    // option. Names with broken UTF-8 or control characters are shown with escapes: "\xC3" needs a
    // continuation byte, and "(" is none, so the byte is escaped and the bracket kept. The longest
    // name is cut to 40 letters.
    const std::vector<Case> cases{
        {"save-password=\nhunter2\n", {"Line 2", "no \"=\""}},
        {"save-password=\nhunter2 and more\n", {"Line 2", "no \"=\""}},
        {"save-password=\n  save-password\n", {"Line 2", "\"save-password\""}},
        {"save-password=\"hun#ter2\" x\n", {"Line 1", "\"save-password\"", "closing quote"}},
        {"save-password=\"hunter2\n", {"Line 1", "\"save-password\"", "does not close"}},
        {"save-password='hunter2 # mine\n", {"Line 1", "does not close"}},
        {"scene=sample\nattribution-key=\"hunter2\n", {"Line 2", "\"attribution-key\""}},
        {"scene=\"sample\"x\n", {"Line 1", "\"scene\""}},
        // What follows an option left without a value may be that value, with an "=" in it or at its end.
        {"save-password=\nhun=ter2\n", {"Line 2", "no option"}},
        {"save-password = # none yet\n\n# the new one:\nhunter2==\n", {"Line 4", "no option"}},
        {"sise\xFF=1\n", {"Line 1", "no option", "\"sise\\xFF\""}},
        {"ab\xC3(\x01=1\n", {"\"ab\\xC3(\\x01\""}},
        {std::string(1 << 20, 'n') + "=hunter2\n", {"\"" + std::string(40, 'n') + "\u2026\""}},
    };
    const TemporaryFolder folder;
    const auto file = folder.Path() / "duskrun.ini";
    for (const Case& refused : cases) {
        std::ofstream(file, std::ios::trunc) << refused.text;
        const std::string error = ErrorOf({"--settings", file.c_str()});
        // The trace is cut to 60 characters because one case holds over a million.
        SCOPED_TRACE(refused.text.substr(0, 60));
        for (const std::string& part : refused.named) EXPECT_THAT(error, HasSubstr(part));
        // Looking for the first three letters also catches a password that is shown in part, up to
        // a "#" or an "=".
        EXPECT_THAT(error, testing::AllOf(testing::Not(HasSubstr("hun")), testing::Not(HasSubstr("\n")),
                                          testing::Not(HasSubstr("accepted"))));
        // The limit holds for the name of 1,048,576 letters too, so an error's length does not
        // grow with the input.
        EXPECT_LT(error.size(), 200u);
    }
}

TEST(Settings, AValueNeverRunsOnIntoTheNextLine) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "duskrun.ini";
    // The opening bracket is never closed on its line. A reader that went on looking for the
    // closing one would take in the password below and show it in the error about the server.
    std::ofstream(file) << "time-server=[:x\nsave-password=hunter2\nscene=[sample\n";

    EXPECT_THAT(ErrorOf({"--settings", file.c_str()}),
                testing::AllOf(HasSubstr("[:x"), testing::Not(HasSubstr("hunter2"))));
    // A closed bracket is kept as part of the address. The outer single quotes are removed, but
    // the doubled quote inside stays doubled.
    std::ofstream(file, std::ios::trunc) << "time-server=[::1]:123\nsave-password='it''s'\n";
    const Settings settings = Parse({"--settings", file.c_str()});
    EXPECT_EQ(settings.timeServer, "[::1]:123");
    EXPECT_EQ(settings.savePassword, "it''s");
}

TEST(Settings, ANoteAfterAValueIsLeftOutAndAQuotedHashStays) {
    // Outside quotes a "#" starts a note, even with no space before it, and the spaces ahead of it
    // are dropped. Inside quotes it is part of the value, and a note may still follow the closing
    // quote.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"save-password=hunter2 # the old one", "hunter2"},
        {"save-password=hunter2\t# tab", "hunter2"},
        {"save-password = # none yet", ""},
        {"save-password=hun#ter2", "hun"},  // as earlier versions read it, so that its save still opens
        {"save-password=#hunter2", ""},
        {"save-password=\"hun#ter2\"", "hun#ter2"},
        {"save-password=\"hunter2 # mine\"", "hunter2 # mine"},
        {"save-password=\"two # words\"  # quoted", "two # words"},
        {"save-password='it''s' # single", "it''s"},
        {"save-password=\"a\" # \"b\"", "a"},
    };
    const TemporaryFolder folder;
    const auto file = folder.Path() / "duskrun.ini";
    for (const auto& [line, password] : cases) {
        // The second line repeats the check on a quoted address with a "#" in it, and shows that
        // the note above ended with its own line.
        std::ofstream(file, std::ios::trunc) << line << "\nterms-url=\"https://example.org/terms#use\" # the page\n";
        const Settings settings = Parse({"--settings", file.c_str()});
        EXPECT_EQ(settings.savePassword, password) << line;
        EXPECT_EQ(settings.termsUrl, "https://example.org/terms#use") << line;
    }
}

TEST(Settings, AFileThatBeginsWithAByteOrderMarkIsRead) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "duskrun.ini";
    // Both ends of the line are at risk: the mark must not become part of the name "scene", nor
    // the carriage return part of "sample".
    std::ofstream(file) << "\xEF\xBB\xBFscene=sample\r\nsave-password=hunter2\r\n";

    const Settings settings = Parse({"--settings", file.c_str()});

    EXPECT_EQ(settings.scene, "sample");
    EXPECT_EQ(settings.savePassword, "hunter2");
}

// Some editors end a line with a carriage return alone. Taken for part of the line, it ran one option's value on into
// the next option: the password was shown in the size's error, or sealed the save with the size behind it.
TEST(Settings, ACarriageReturnAloneEndsALineAndOneBeforeALineFeedIsPartOfTheSameEnd) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "duskrun.ini";
    // The texts mix lone carriage returns, pairs, blank lines between them and a last line with no
    // end at all. Password and size swap places, so that either one could run on into the other.
    for (const char* text :
         {"size=360x800\rsave-password=hunter2\r", "save-password=hunter2\rsize=360x800\r",
          "save-password=hunter2\r\nsize=360x800", "# a note\r\rsave-password = hunter2 # mine\rsize=360x800",
          "size=360x800\n\rsave-password=\"hunter2\"\r\n"}) {
        std::ofstream(file, std::ios::trunc) << text;
        const Settings settings = Parse({"--settings", file.c_str()});
        // Printing the text this way escapes its line ends, so a failure shows which mixture it
        // was.
        EXPECT_EQ(settings.savePassword, "hunter2") << testing::PrintToString(std::string(text));
        EXPECT_EQ(settings.size.height, 800) << testing::PrintToString(std::string(text));
    }

    // Lines are counted as an editor shows them.
    const std::vector<std::pair<const char*, const char*>> refused{
        {"scene=sample\rsise=1\r", "Line 2"},
        {"scene=sample\r\nsise=1\r\n", "Line 2"},
        {"scene=sample\n\rsise=1\n", "Line 3"},
        {"scene=sample\r\r\nsise=1", "Line 3"},
        {"size=540\rsave-password=hunter2\r", "\"540\" is not a size"},
        // A quoted value does not run on past a line's end either, nor is it read as far as one.
        {"save-password=\"hunter2\rscene=sample\"\r", "Line 1"},
        {"save-password='hunter2\r' # mine\r", "Line 1"},
    };
    for (const auto& [text, named] : refused) {
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_THAT(ErrorOf({"--settings", file.c_str()}),
                    testing::AllOf(HasSubstr(named), testing::Not(HasSubstr("hun")), testing::Not(HasSubstr("\n")),
                                   testing::Not(HasSubstr("accepted"))))
            << testing::PrintToString(std::string(text));
    }
}

}  // namespace
}  // namespace duskrun
