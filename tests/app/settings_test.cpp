#include "app/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "drive/temporary_folder.h"

namespace duskrun {
namespace {

using testing::HasSubstr;

Settings Parse(const std::vector<const char*>& arguments) { return Settings::FromArguments(arguments).value(); }

std::string ErrorOf(const std::vector<const char*>& arguments) {
    try {
        Parse(arguments);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "accepted";
}

TEST(Settings, TheCommandLineWinsOverTheSettingsFile) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "duskrun.ini";
    std::ofstream(file) << "size=360x800\nscene=from_file\ndev=true\nsave-password=\"two words\"\n";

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
    for (const std::vector<const char*>& arguments : {std::vector<const char*>{"--/x\nsave-password=hunter2"},
                                                      {"--size", "5\n40x960"},
                                                      {"--time-server", "a\nb:0"}}) {
        EXPECT_THAT(ErrorOf(arguments),
                    testing::AllOf(testing::Not(HasSubstr("\n")), testing::Not(HasSubstr("hunter2")),
                                   testing::Not(HasSubstr("accepted"))));
    }
}

TEST(Settings, AMistypedOptionDoesNotEchoThePassword) {
    EXPECT_THAT(ErrorOf({"--save-pasword", "hunter2"}), testing::Not(HasSubstr("hunter2")));
    EXPECT_THAT(ErrorOf({"--save-pasword=hunter2"}), testing::Not(HasSubstr("hunter2")));
    EXPECT_THAT(ErrorOf({"--save-password", "hunter", "two"}),
                testing::AllOf(HasSubstr("quote"), testing::Not(HasSubstr("two"))));
}

TEST(Settings, ALineWithoutAnEqualsSignIsNamedByItsNumberAndKeyAlone) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "duskrun.ini";
    std::ofstream(file) << "# mine\nscene=sample\n\n  save-password hunter2\n";

    const std::string error = ErrorOf({"--settings", file.c_str()});

    EXPECT_THAT(error, testing::AllOf(HasSubstr("Line 4"), HasSubstr("save-password"),
                                      testing::Not(HasSubstr("hunter2")), testing::Not(HasSubstr("\n"))));

    // A password that holds an "=" must not pass for the end of a name.
    for (const char* line : {"save-password hun=ter2", "save-password hunter2==", "save-password\thunter2 = x"}) {
        std::ofstream(file, std::ios::trunc) << "scene=sample\n" << line << "\n";
        EXPECT_THAT(ErrorOf({"--settings", file.c_str()}),
                    testing::AllOf(HasSubstr("Line 2"), HasSubstr("save-password"), testing::Not(HasSubstr("hun"))))
            << line;
    }
    std::ofstream(file, std::ios::trunc) << "scene=sample\nsavepassword=hunter2\n";
    EXPECT_THAT(ErrorOf({"--settings", file.c_str()}),
                testing::AllOf(HasSubstr("Line 2"), HasSubstr("no option"), HasSubstr("savepassword"),
                               testing::Not(HasSubstr("hunter2"))));
    std::ofstream(file, std::ios::trunc) << "--scene=sample\nsave-password=hunter2\n";
    EXPECT_EQ(Parse({"--settings", file.c_str()}).scene, "sample");
    std::ofstream(file, std::ios::trunc) << " = hunter2\n";
    EXPECT_THAT(ErrorOf({"--settings", file.c_str()}),
                testing::AllOf(HasSubstr("Line 1"), HasSubstr("no name"), testing::Not(HasSubstr("hunter2"))));
}

TEST(Settings, AValueNeverRunsOnIntoTheNextLine) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "duskrun.ini";
    std::ofstream(file) << "time-server=[:x\nsave-password=hunter2\nscene=[sample\n";

    EXPECT_THAT(ErrorOf({"--settings", file.c_str()}),
                testing::AllOf(HasSubstr("[:x"), testing::Not(HasSubstr("hunter2"))));
    std::ofstream(file, std::ios::trunc) << "time-server=[::1]:123\nsave-password='it''s'\n";
    const Settings settings = Parse({"--settings", file.c_str()});
    EXPECT_EQ(settings.timeServer, "[::1]:123");
    EXPECT_EQ(settings.savePassword, "it''s");
}

TEST(Settings, ANoteAfterAValueIsLeftOutAndAQuotedHashStays) {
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
        std::ofstream(file, std::ios::trunc) << line << "\nterms-url=\"https://example.org/terms#use\" # the page\n";
        const Settings settings = Parse({"--settings", file.c_str()});
        EXPECT_EQ(settings.savePassword, password) << line;
        EXPECT_EQ(settings.termsUrl, "https://example.org/terms#use") << line;
    }
}

TEST(Settings, AFileThatBeginsWithAByteOrderMarkIsRead) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "duskrun.ini";
    std::ofstream(file) << "\xEF\xBB\xBFscene=sample\r\nsave-password=hunter2\r\n";

    const Settings settings = Parse({"--settings", file.c_str()});

    EXPECT_EQ(settings.scene, "sample");
    EXPECT_EQ(settings.savePassword, "hunter2");
}

}  // namespace
}  // namespace duskrun
