/*
 * Runs the ad manager and the analytics events inside a launched game, and the event journal alone
 * on files in a temporary folder. The game tests step frames by hand, since rewards and reloads
 * arrive during frames, and then read counters, the stored save or the recorded events. The
 * journal tests write through Receive and look at the result as raw text or through
 * EventJournal::Read. Several first put something awkward at the journal's path, such as half a
 * line, a link or a pipe, and check that later events still land in a regular file.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "services/ads/ad_manager.h"
#include "services/ads/local_ad_service.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/event_journal.h"
#include "services/clock/file_descriptor.h"
#include "support/save_test.h"

namespace duskrun {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class AdTest : public SaveTest {
protected:
    // The cast is unchecked, so it holds only while the manager's service is a LocalAdService.
    static LocalAdService& Service() { return static_cast<LocalAdService&>(*AdManager::Inst->service); }
    // The callback counts into this fixture, and it runs only when a reward is paid. A test has to
    // step frames before it reads the count.
    void Ask(RewardAdType placement) {
        AdManager::Inst->ShowRewardAd(&Save(), [this] { rewards++; }, placement);
    }

    int rewards = 0;
};

// Time is stopped by the scale of 0, so the reward must not depend on scaled time. Two ads pay
// here, yet exactly one view_promotion event may come of them.
TEST_F(AdTest, ARewardComesOnTheNextFrameAndIsCounted) {
    Time::SetScale(0);
    Ask(RewardAdType::FreeCoin);
    EXPECT_EQ(rewards, 0);
    Step(2);
    Ask(RewardAdType::Continue);
    Step(2);
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(Stored().logData.playRewardAdCount, 2);
    EXPECT_THAT(events->Named("view_promotion"), ElementsAre(EndsWith("ad_position=4")));
}

// The failing ad goes first, so the count stays at 0 and then reaches 1. After either outcome
// another ad must be ready a frame later.
TEST_F(AdTest, WithoutThePassOnlyAnAdThatIsShownPays) {
    Save().premiumPassState.isActivateSuperMonthlyPass = false;
    for (const bool fails : {true, false}) {
        Service().failsToDisplay = fails;
        Ask(RewardAdType::FreeStamina);
        Step();
        EXPECT_EQ(rewards, fails ? 0 : 1);
        EXPECT_TRUE(AdManager::Inst->IsRewardAdReady());
    }
}

TEST_F(AdTest, WithNoAdLoadedEvenThePassGetsNothingAndLoadingBacksOff) {
    int notices = 0;
    AdManager::Inst->noAdReady.Add([&] { notices++; });
    // Attempts fall 2, 6 and 14 seconds after the first failure, and start over after a success.
    for (const auto [outage, readyAfter] : {std::pair(7, 14), std::pair(1, 2)}) {
        Service().failsToLoad = true;
        AdManager::Inst->LoadRewardedAd();
        Ask(RewardAdType::DailySale);
        Step(outage * 60);
        Service().failsToLoad = false;
        // Frames are counted at 60 a second. With an outage of 7 seconds, the tries at 2 and 6
        // seconds fail and the one at 14 succeeds: 420 frames have passed, 410 more stop ten
        // frames short of it, and the 20 after that cross it.
        Step((readyAfter - outage) * 60 - 10);
        EXPECT_FALSE(AdManager::Inst->IsRewardAdReady());
        Step(20);
        EXPECT_TRUE(AdManager::Inst->IsRewardAdReady());
    }
    // One notice for each round, as each asks for an ad once during its outage.
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(rewards, 0);
}

using AnalyticsTest = SaveTest;

// The install time cannot be parsed, and the event must still go out with a usable device_install.
// Both times are written as UTC seconds nine hours behind the game's date: 23:00 on 10 March
// becomes 14:00 UTC, and the install time is 15:00 UTC on 7 March, which is midnight on the 8th.
// Hence elapsed_date is 2.
TEST_F(AnalyticsTest, EventsDescribeThePlayerAheadOfTheirOwnParameters) {
    Player().installtime = "unreadable";
    Player().rank = 6;
    clock.SetUtcNow(DateTime::From(2023, 3, 10, 23));
    Step();
    AnalyticsManager::Inst->SendEvent_Revive_view_promotion({1, 2, 3, 4, 5, 6, 0});
    AnalyticsManager::Inst->SendEvent_PurchaseMonthlyPass("month_card_2", 10, 20, 30, 40);

    EXPECT_THAT(events->Named("view_promotion"),
                ElementsAre(testing::MatchesRegex(
                    "uid=[0-9a-f]{32} reward_count=0 max_stage=1 out_lv=6 out_atk=[0-9]+ out_hp=100 out_evolve=0 "
                    "out_evolve2=0 device_time=1678456800 version=[0-9.]+ device_install=1678201200 elapsed_date=2 "
                    "ad_position=1 in_stage=1 in_stage_lv=2 in_lv=3 in_end_time=4 stage_start=5 stage_end=6 "
                    "in_stage_clear=0")));
    EXPECT_THAT(events->Named("purchase"),
                ElementsAre(EndsWith("monthly_pass=2 pre_gem=10 gem=20 pre_stamina=30 stamina=40")));
}

TEST(EventJournal, KeepsTheNewestEventsInOrderWithinItsLimit) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "events.jsonl";
    EventJournal journal(path, 300);
    // A line with a two-digit number takes 68 bytes, so four fit into 300 and a fifth does not.
    // Naming z before a shows that parameters keep their given order.
    for (int number = 0; number < 100; ++number) journal.Receive({"test", "count", {{"z", number}, {"a", "text"}}});

    EXPECT_THAT(ReadFile(path), EndsWith(R"({"service":"test","event":"count","parameters":{"z":99,"a":"text"}})"
                                         "\n"));
    // This matches 9 as well as 90 to 99.
    EXPECT_THAT(ReadFile(path.string() + ".1"), HasSubstr(R"("z":9)"));
    EXPECT_LE(std::filesystem::file_size(path), 300u);
}

TEST(EventJournal, ALineCutShortIsSkippedAndKeptApartFromTheNext) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "events.jsonl";
    const std::string whole = R"({"service":"test","event":"one","parameters":{"n":1,"x":0.5,"s":"a"}})";
    WriteFileAtomically(path, whole + "\n" + R"({"service":"test","event":"tw)");  // killed in the middle of a write

    EXPECT_EQ(EventJournal::Read(path).events.size(), 1u);
    EXPECT_EQ(EventJournal::Read(path).tornLines, 1);

    // The journal has to end the torn line before it appends. Otherwise "three" would be glued to
    // the fragment and be lost with it.
    EventJournal(path).Receive({"test", "three", {{"n", std::int64_t{3}}}});
    const EventJournal::Contents contents = EventJournal::Read(path);
    ASSERT_EQ(contents.events.size(), 2u);
    EXPECT_EQ(contents.tornLines, 1);
    EXPECT_EQ(contents.events[0].name, "one");
    EXPECT_EQ(contents.events[0].parameters.size(), 3u);
    EXPECT_EQ(std::get<double>(contents.events[0].parameters[1].value), 0.5);
    EXPECT_EQ(contents.events[1].name, "three");
    EXPECT_EQ(std::get<std::int64_t>(contents.events[1].parameters[0].value), 3);
    EXPECT_EQ(EventJournal::Read(folder.Path() / "none.jsonl").events.size(), 0u);
}

// Events are written inside the data folder only, whatever lies at the journal's name.
TEST(EventJournal, ALinkAtItsNameIsReplacedAndWhatItPointsToLeftAlone) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "events.jsonl";
    const std::filesystem::path elsewhere = folder.Path() / "elsewhere.txt";
    WriteFileAtomically(elsewhere, "not the journal's\n");
    std::filesystem::create_symlink(elsewhere, path);
    int warnings = 0;
    const LogListener listener([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });

    EventJournal journal(path);
    journal.Receive({"test", "one", {}});
    journal.Receive({"test", "two", {}});
    EXPECT_EQ(ReadFile(elsewhere), "not the journal's\n");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(EventJournal::Read(path).events.size(), 2u);
    // Only the replacement warns. The second event finds a regular file.
    EXPECT_EQ(warnings, 1);
}

// A pipe at the journal's name takes the lines until it is full, and then holds up the frame that writes the next one
// for good. It is replaced as a link is.
TEST(EventJournal, APipeAtItsNameIsReplacedUnwritten) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "events.jsonl";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // Without O_NONBLOCK this open would wait for a writer. The open reading end also lets a
    // writer open the pipe at once, so a line wrongly sent there would show up in the read below.
    const FileDescriptor reader(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_TRUE(reader);
    int warnings = 0;
    const LogListener listener([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });

    EventJournal journal(path);
    journal.Receive({"test", "one", {}});
    journal.Receive({"test", "two", {}});
    char taken = 0;
    EXPECT_LT(read(reader.Get(), &taken, 1), 1);
    // This must stop the test on failure, because reading a pipe by its path could block.
    // symlink_status looks at the entry itself and follows no link.
    ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    EXPECT_EQ(EventJournal::Read(path).events.size(), 2u);
    EXPECT_EQ(warnings, 1);
}

TEST(EventJournal, AFullDiskLeavesTheFileAsItWas) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "events.jsonl";
    EventJournal journal(path);
    journal.Receive({"test", "before", {}});
    const std::string before = ReadFile(path);

    // The file may grow by ten bytes more, and then the disk is full: the write stops in the middle of the line.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the journal can handle.
    const auto oldSignal = signal(SIGXFSZ, SIG_IGN);
    rlimit full = old;
    // Only the soft limit is lowered, so it can be raised again without privileges. It holds for
    // the whole process and is put back before anything is checked.
    full.rlim_cur = before.size() + 10;
    setrlimit(RLIMIT_FSIZE, &full);
    journal.Receive({"test", "lost", {{"text", "long enough not to fit"}}});
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldSignal);

    // The bytes that did fit must be taken back, or the next event would follow a torn line.
    EXPECT_EQ(ReadFile(path), before);
    journal.Receive({"test", "after", {}});
    EXPECT_EQ(EventJournal::Read(path).events.size(), 2u);
    EXPECT_EQ(EventJournal::Read(path).tornLines, 0);
}

}  // namespace
}  // namespace duskrun
