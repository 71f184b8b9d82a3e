#include "drive/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <time.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/scenes.h"
#include "drive/script.h"
#include "drive/temporary_folder.h"
#include "engine/core/files.h"
#include "engine/core/folder_lock.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/folder_holder.h"

namespace duskrun {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class DriverTest : public testing::Test {
protected:
    DriverTest() { Canvas::AddTo(menu); }

    RectTransform& AddButton(Node& parent, std::string name) {
        RectTransform& box = AddBox(parent, std::move(name));
        box.Add<Image>();
        box.Add<PointerTrigger>().clicked.Add(
            [this, &box](const Pointer&) { clicked.push_back(box.GetNode().Path()); });
        return box;
    }
    std::string Run(const std::string& script) {
        std::istringstream input(script);
        std::ostringstream output;
        RunScript(driver, input, output);
        return output.str();
    }

    std::vector<std::string> clicked;
    Driver driver{{.settings = {.scene = kBlankScene}}};
    Node& menu = Node::Create("Menu");
};

TEST_F(DriverTest, ATapMustReallyReachItsObject) {
    AddButton(menu, "Play");
    AddButton(menu, "Hidden").GetNode().SetActive(false);
    AddButton(menu, "Far").At(5000, 0);
    driver.Tap("Play");
    EXPECT_THAT(ErrorOf([&] { driver.Tap("Hidden"); }), HasSubstr("Menu/Hidden is hidden"));
    EXPECT_THAT(ErrorOf([&] { driver.Tap("Far"); }), HasSubstr("off the screen"));
    EXPECT_THAT(ErrorOf([&] { driver.Tap("lay"); }), HasSubstr("Nothing is named"));

    RectTransform& popup = AddBox(menu, "Popup").Stretch();
    popup.Add<Image>();
    AddButton(popup, "Play").At(0, 300);
    EXPECT_THAT(ErrorOf([&] { driver.Tap("Menu/Play"); }), HasSubstr("covered by Menu/Popup"));
    driver.Tap("Play");
    EXPECT_THAT(clicked, testing::ElementsAre("Menu/Play", "Menu/Popup/Play"));
}

TEST_F(DriverTest, ScrollingBringsAnyRowWithinReachWithoutPressingOthers) {
    constexpr int kRows = 30;
    ScrollView& list = ScrollView::AddTo(AddBox(menu, "List").Size(800, 600));
    list.content->Height(kRows * 100);
    for (int row = 0; row < kRows; ++row) {
        AddButton(*list.content, fmt::format("Row{}", row)).Anchor(Anchor::Top).At(0, row * -100.0f);
    }
    EXPECT_FALSE(driver.CanTap("Row9"));
    Run("scroll Row29\ntap Row29\nscroll Row9\ntap Row9");
    EXPECT_THAT(clicked, testing::ElementsAre("Menu/List/Content/Row29", "Menu/List/Content/Row9"));
}

TEST_F(DriverTest, AScriptActsLineByLine) {
    AddBox(AddButton(menu, "Big button"), "Label").Add<Text>().SetText("Go");
    const DateTime start = driver.GetClock().UtcNow();
    const auto picture = driver.DataDir() / "new folder/shot.png";

    const std::string output = Run(fmt::format(
        "# a comment\n\nuntil Label\ntap \"Big button\"  # another\ntap 540 960\nclock +3h\nwait 2\nshot \"{}\"\ntree",
        picture.string()));

    EXPECT_EQ(clicked.size(), 2u);
    EXPECT_NEAR((driver.GetClock().UtcNow() - start).TotalSeconds(), 3 * 3600 + 2, 0.1);
    EXPECT_THAT(ReadFile(picture), testing::StartsWith("\x89PNG"));
    EXPECT_THAT(output, HasSubstr("    Label (540, 960) \"Go\"\n"));
}

TEST_F(DriverTest, ABadScriptLineIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "no such command"}, {"wait soon", "not a number"},
        {"wait", "missing"},          {"clock 3", "units"},
        {"tree now", "too many"},     {"until Godot 0.1", "in vain"},
        {"wait nan", "not a number"}, {"shot /dev/null/a.png", "Cannot write"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT(ErrorOf([&] { Run(std::string("wait 0\n") + line); }),
                    testing::AllOf(HasSubstr("line 2"), HasSubstr(reason)));
    }
}

TEST_F(DriverTest, ARelaunchKeepsTheDataFolderAndNothingElse) {
    Preferences::SetInt("visits", 3);
    menu.KeepAcrossScenes();
    Time::SetScale(0);
    driver.Press({10, 10});
    const Bitmap before = driver.GetEngine().Screenshot();

    driver.Relaunch();

    EXPECT_EQ(Preferences::GetInt("visits"), 3);
    EXPECT_FALSE(driver.IsShown("Menu"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Input::PointerCount(), 0);
    EXPECT_TRUE(driver.GetEngine().Screenshot().pixels == before.pixels);
    EXPECT_EQ(driver.Faults(), 0);
}

// A write cut short by a kill leaves its temporary file behind, under a name that no later write takes again.
TEST_F(DriverTest, APreferencesWriteCutShortLeavesNothingBehindForLong) {
    const std::filesystem::path leftover = driver.DataDir() / "preferences.json.tmp-Ab12Cd";
    const std::filesystem::path another = driver.DataDir() / "preferences.json.tmp-kept";
    for (const auto& path : {leftover, another}) WriteFileAtomically(path, "{");
    driver.Relaunch();
    Preferences::SetInt("visits", 4);
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_TRUE(std::filesystem::exists(another));
    EXPECT_EQ(Preferences::GetInt("visits"), 4);
}

// Neither a pipe nor an endless device at the preferences' name may hold up the launch; the next change replaces it.
TEST_F(DriverTest, APipeOrADeviceAtThePreferencesNameIsIgnored) {
    const fs::path file = driver.DataDir() / "preferences.json";
    for (const std::string& kind : {"pipe", "device"}) {
        fs::remove(file);
        if (kind == "pipe") {
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", file);
        }
        const LogListener errors([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) EXPECT_THAT(line, HasSubstr("preferences.json")) << kind;
        });
        driver.Relaunch();
        EXPECT_EQ(Preferences::GetInt("visits", -1), -1) << kind;
        Preferences::SetInt("visits", 5);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << kind;
        Preferences::Unload();
        EXPECT_EQ(Preferences::GetInt("visits"), 5) << kind;
    }
}

// The save and the journal are the player's alone to read.
TEST(Game, MakesItsDataFolderTheOwnersAloneWhateverTheUmask) {
    const TemporaryFolder folder;
    const mode_t oldMask = umask(0);
    for (const fs::path& made :
         {folder.Path() / "a" / "b" / "save", folder.Path() / "trailing/", folder.Path() / "dotted" / "." / "./"}) {
        Driver driver({.settings = {.dataDir = made, .scene = kBlankScene}});
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
        EXPECT_EQ(fs::status(made / "..").permissions() & fs::perms::owner_all, fs::perms::owner_all) << made;
    }
    umask(oldMask);
}

// Two games on one folder would each write their whole record over the other's.
TEST(Game, ASecondGameOnTheSameDataFolderIsRefusedWhileTheFirstRuns) {
    const TemporaryFolder folder;
    const auto launch = [&] {
        return ErrorOf([&] { Driver driver({.settings = {.dataDir = folder.Path(), .scene = kBlankScene}}); });
    };
    const auto refusal = testing::AllOf(HasSubstr("Another game is running"), HasSubstr(folder.Path().string()),
                                        HasSubstr("--data-dir"), testing::Not(HasSubstr("\n")));
    {
        std::optional<Driver> first;
        first.emplace(DriverOptions{.settings = {.dataDir = folder.Path(), .scene = kBlankScene}});
        EXPECT_THAT(launch(), refusal);
        first->Relaunch();  // launching again after its own quit
        EXPECT_EQ(first->Faults(), 0);
    }
    EXPECT_EQ(launch(), "no error");

    // Another program's lock goes with it, however it ends. While it keeps it, the launch waits a moment in vain,
    // without keeping the processor busy.
    FolderHolder other(folder.Path());
    const double processorBefore = ProcessorSeconds();
    EXPECT_THAT(launch(), refusal);
    EXPECT_LT(ProcessorSeconds() - processorBefore, 0.5);
    other.Kill();
    EXPECT_EQ(launch(), "no error");
}

// A game that was just killed holds its folder until the kernel has torn it down, and a relaunch made at once, by a
// watchdog or an impatient player, comes in that moment.
TEST(Game, ALaunchWaitsForAGameThatIsEndingToLetGoOfTheFolder) {
    const TemporaryFolder folder;
    FolderHolder other(folder.Path());
    std::thread killer;
    {
        const LogListener waiting([&](LogLevel, std::string_view line) {
            if (line.find("waiting") == std::string_view::npos || killer.joinable()) return;
            // At once: the kernel's teardown of the holder is all that the launch has to wait out, however slow the
            // machine.
            killer = std::thread([&] { other.Kill(); });
        });
        EXPECT_EQ(ErrorOf([&] { Driver driver({.settings = {.dataDir = folder.Path(), .scene = kBlankScene}}); }),
                  "no error");
    }
    ASSERT_TRUE(killer.joinable()) << "the launch did not wait";
    killer.join();
}

// Whatever stands at the lock file's name is never followed nor taken for a lock; the refusal says what to look at.
TEST(Game, ALockFileThatCannotBeOpenedIsNamedInTheRefusal) {
    const TemporaryFolder folder;
    const fs::path lock = folder.Path() / FolderLock::kFileName;
    const auto launch = [&] {
        return ErrorOf([&] { Driver driver({.settings = {.dataDir = folder.Path(), .scene = kBlankScene}}); });
    };
    for (const std::string& kind : {"folder", "link"}) {
        if (kind == "folder") {
            fs::create_directory(lock);
        } else {
            fs::create_symlink(folder.Path() / "elsewhere", lock);
        }
        // Another folder would start a new game.
        EXPECT_THAT(launch(), testing::AllOf(HasSubstr(lock.string()), HasSubstr("remove it"),
                                             testing::Not(HasSubstr("--data-dir")), testing::Not(HasSubstr("\n"))))
            << kind;
        EXPECT_FALSE(fs::exists(folder.Path() / "elsewhere")) << kind;
        fs::remove(lock);
    }
    EXPECT_EQ(launch(), "no error");
}

TEST(Game, ABadFolderOrSceneIsRefusedWithAdvice) {
    const auto launch = [](Settings settings) { return ErrorOf([&] { Driver driver({.settings = settings}); }); };
    EXPECT_THAT(launch({.dataDir = "/dev/null/save"}), HasSubstr("--data-dir"));
    EXPECT_THAT(launch({.contentDir = "/nowhere"}), HasSubstr("--content-dir"));
    EXPECT_THAT(launch({.scene = "nowhere"}), HasSubstr(kBlankScene));
    EXPECT_EQ(launch({.scene = kBlankScene}), "no error");

    // Whichever check refuses a launch, the folders in use before it stay so, and a game made after it in the same
    // program does not look in the refused ones.
    const TemporaryFolder folder;
    const fs::path sameContent = folder.Path() / "same content";
    fs::create_directory_symlink(Paths::Content(), sameContent);
    fs::create_directory(folder.Path() / "held");
    const FolderHolder other(folder.Path() / "held");
    const fs::path contentBefore = Paths::Content(), dataBefore = Paths::Data();
    const std::pair<Settings, std::string> refused[] = {
        {{.dataDir = "/dev/null/save", .contentDir = sameContent}, "--data-dir"},
        {{.dataDir = folder.Path() / "held", .contentDir = sameContent}, "Another game"},
        {{.dataDir = folder.Path() / "free", .contentDir = sameContent, .scene = "nowhere"}, kBlankScene},
    };
    for (const auto& [settings, advice] : refused) {
        EXPECT_THAT(launch(settings), HasSubstr(advice));
        EXPECT_EQ(Paths::Content(), contentBefore) << advice;
        EXPECT_EQ(Paths::Data(), dataBefore) << advice;
    }

    // A content folder whose texts lack one file: the game would show its labels blank.
    const fs::path content = folder.Path() / "content";
    fs::create_directories(content / "text");
    for (const auto& entry : fs::directory_iterator(Paths::Content())) {
        if (entry.path().filename() != "text")
            fs::create_directory_symlink(entry.path(), content / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(Paths::Content() / "text")) {
        if (entry.path().filename() != "home.csv") fs::copy(entry.path(), content / "text");
    }
    EXPECT_THAT(launch({.contentDir = content, .scene = kBlankScene}),
                testing::AllOf(HasSubstr("home.csv"), HasSubstr("missing"), testing::Not(HasSubstr("\n"))));

    // A damaged table stops the start with its own message, before a scene's builder could log it as a fault.
    fs::remove_all(content / "text");
    fs::create_directory_symlink(Paths::Content() / "text", content / "text");
    fs::remove(content / "tables");
    fs::copy(Paths::Content() / "tables", content / "tables", fs::copy_options::recursive);
    std::ofstream(content / "tables/spawner.json", std::ios::trunc) << "{\"maxEnemyCount\": \"many\"}";
    const int faults = FaultCount();
    EXPECT_THAT(launch({.contentDir = content}),
                testing::AllOf(HasSubstr("spawner.json"), HasSubstr("maxEnemyCount"), testing::Not(HasSubstr("\n"))));
    EXPECT_EQ(FaultCount(), faults);
    EXPECT_EQ(Paths::Content(), contentBefore) << "a refused content folder is still the one in use";
    EXPECT_EQ(Paths::Data(), dataBefore);

    // So does a stage table without a Normal stage, which the stage list would fail on once scrolled.
    fs::copy_file(Paths::Content() / "tables/spawner.json", content / "tables/spawner.json",
                  fs::copy_options::overwrite_existing);
    std::ofstream(content / "tables/StageData.csv", std::ios::trunc)
        << "stage,stageName,stageType,isActive\n1,Dusk Meadow,daily_Coin,1\n";
    EXPECT_THAT(launch({.contentDir = content}),
                testing::AllOf(HasSubstr("StageData.csv"), HasSubstr("Normal stage"), testing::Not(HasSubstr("\n"))));
    EXPECT_EQ(Paths::Content(), contentBefore);
}

}  // namespace
}  // namespace duskrun
