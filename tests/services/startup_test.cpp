/*
 * Drives the real start-up scene until its gate opens and looks at which scene follows and what
 * the save then holds. The gate opens only once NtpDate has a time, so the tests control the time
 * server: chronyd, a socket that refuses, or a LocalTimeServer answered by hand. ResetTest
 * relaunches over the same data folder on chosen dates and compares the stored save with what a
 * new day or week should clear. Driver steps the frames, while the replies come in real time.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "chrony_server.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "persistence/save_loader.h"
#include "services/clock/file_descriptor.h"
#include "services/clock/local_time_server.h"
#include "services/clock/ntp_date.h"
#include "services/scene_names.h"

namespace duskrun {
namespace {

using namespace std::chrono_literals;

/// The real start-up scene, with empty scenes behind its gate.
class StartupTest : public testing::Test {
protected:
    // A skipped test may never have launched, and then there are no faults to count.
    void TearDown() override { EXPECT_EQ(driver ? driver->Faults() : 0, 0); }

    void Launch(Settings settings = {}) {
        driver.emplace(DriverOptions{.settings = std::move(settings), .prepare = [] {
                                         World::Current().RegisterScene(kHomeScene, [] {});
                                         World::Current().RegisterScene(kBattleScene, [] {});
                                     }});
    }

    /// Answers the scene behind the gate.
    std::string PassGate() {
        driver->Until([] { return World::Current().SceneName() != kStartupScene; }, "the gate");
        return World::Current().SceneName();
    }

    /// Frames run far faster than a reply travels, so they are slowed until it is there.
    void AwaitReply() {
        driver->Until(
            [] {
                std::this_thread::sleep_for(25ms);
                return NtpDate::Inst->IsConnectNetwork();
            },
            "the time server's reply");
    }

    // Valid only after the gate has let the save load, since until then there is no player data.
    static PlayerSaveData& Player() { return SaveLoader::Inst->Player(); }

    std::optional<Driver> driver;
};

TEST_F(StartupTest, TheFirstLaunchGoesIntoARunAndLaterOnesGoHome) {
    Launch();
    EXPECT_EQ(PassGate(), kBattleScene);
    EXPECT_NE(SaveLoader::Inst->settingData_Loaded, nullptr);
    // The data folder outlives the relaunch, so the run begun by the first launch is counted and
    // the gate now leads home.
    driver->Relaunch();
    EXPECT_EQ(PassGate(), kHomeScene);
    EXPECT_EQ(SaveLoader::Inst->Get_GamePlayTotalCount(), 1);
}

TEST_F(StartupTest, ASceneAskedForByNameLiesBehindTheGateToo) {
    Launch({.scene = kHomeScene});
    EXPECT_EQ(World::Current().SceneName(), kStartupScene);
    EXPECT_EQ(PassGate(), kHomeScene);
}

TEST_F(StartupTest, ScriptsCanGiveItemsAndPrintTheSave) {
    Launch();
    std::ostringstream output;
    const auto run = [&](const std::string& text) {
        std::istringstream script(text);
        RunScript(*driver, script, output);
    };
    // The three commands share one output, which both checks below search. The amount 250 becomes
    // a count on an item, while the 7 becomes the level of a piece whose rarity "epic" is stored
    // as 4.
    run("give 1100 250\ngive 2 7 epic\nsave");
    EXPECT_THAT(output.str(), testing::HasSubstr(R"({"itemId":1100,"count":250})"));
    EXPECT_THAT(output.str(), testing::HasSubstr(R"("itemId":2,"part":0,"rarity":4,"level":7)"));
    for (const char* bad : {"give 1250 1", "give 999 1", "give 1100 0", "give 1100 1.5", "give 2 1 shiny"}) {
        EXPECT_THROW(run(bad), DriveError) << bad;
    }
}

TEST_F(StartupTest, ThePopupShowsWhileTheServerIsDownAndItsRetryWorksOnceItIsUp) {
    if (!exists(ChronyServer::Program())) GTEST_SKIP() << "./run-tests unpacks chronyd";
    // The temporary server picks a free port and gives it up at the end of this line. Nothing
    // answers there until chronyd is started on the same port further down.
    const std::uint16_t freePort = LocalTimeServer().Address().port;
    Launch({.timeServer = fmt::format("127.0.0.1:{}", freePort)});
    driver->Wait(5.5f);
    EXPECT_FALSE(driver->IsShown("Retry"));
    // The first retry comes while the server is still down, so the popup has to go away and then
    // return.
    driver->TapWhenReady("Retry");
    driver->UntilGone("Retry");
    driver->Until("Retry");
    EXPECT_EQ(SaveLoader::Inst->playerSaveData_Loaded, nullptr);

    const ChronyServer server(freePort);
    driver->TapWhenReady("Retry");
    AwaitReply();
    EXPECT_EQ(PassGate(), kBattleScene);
    // chronyd serves the machine's own time, so the game must agree with it to within a minute.
    EXPECT_NEAR((NtpDate::Now() - SystemClock().UtcNow()).TotalSeconds(), 0, 60);
}

// A reply that fails the checks counts as none: the gate waits, then offers its retry.
TEST_F(StartupTest, AServerThatWillNotTellTheTimeLeadsToThePopupAsSilenceDoes) {
    const FileDescriptor sock(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(sock.Get(), generic, size), 0);
    getsockname(sock.Get(), generic, &size);
    std::thread kisser([&] {
        // The wait is limited to ten seconds, so the join below returns even if no request
        // arrives.
        pollfd watched{sock.Get(), POLLIN, 0};
        if (poll(&watched, 1, 10'000) != 1) return;
        SntpPacket request{};
        sockaddr_in client{};
        socklen_t clientSize = sizeof client;
        recvfrom(sock.Get(), request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&client), &clientSize);
        // 1,100,000 hours after 1900 is in June 2025, a believable time that answers the right
        // request. Stratum 0 and the code in bytes 12 to 15 are then the only grounds for refusing
        // it.
        SntpPacket reply = MakeSntpReply(SntpTime(std::chrono::hours(1'100'000)), request);
        reply[1] = 0;
        std::copy_n("DENY", 4, &reply[12]);
        sendto(sock.Get(), reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&client), clientSize);
    });

    // Atomic because the listener is called on the query's thread while this one waits.
    std::atomic<bool> isRefused = false;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        isRefused = isRefused || (level == LogLevel::Warning && line.find("kiss code \"DENY\"") != line.npos);
    });
    Launch({.timeServer = fmt::format("127.0.0.1:{}", ntohs(address.sin_port))});
    // After the join the reply has been sent, and address is no longer needed by anyone but this
    // thread.
    kisser.join();
    // The query's own thread refuses the reply, whatever the game's frames do meanwhile; a minute only guards a hang.
    for (auto waited = 0ms; !isRefused && waited < 1min; waited += 1ms) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(isRefused) << "the refusal";
    driver->Until("Retry");
    EXPECT_FALSE(NtpDate::Inst->IsConnectNetwork());
    EXPECT_EQ(SaveLoader::Inst->playerSaveData_Loaded, nullptr);
}

/// The parameter is the device's time zone, in hours.
class ResetTest : public StartupTest, public testing::WithParamInterface<double> {
protected:
    // The game is started with its query left unanswered. The first LaunchAt answers it.
    void SetUp() override { Launch({.timeServer = fmt::format("127.0.0.1:{}", server_.Address().port)}); }

    /// Launches with a server that answers after two of the gate's checks. The device's own date is far off.
    void LaunchAt(DateTime local) {
        AnswerQuery(local);  // whatever the last launch left unanswered
        driver->GetClock().utcOffset = TimeSpan::FromHours(GetParam());
        driver->Relaunch();
        driver->Wait(2.5f);
        // The save must stay unloaded while the time is unknown, or the resets would be judged by
        // the device's date.
        EXPECT_EQ(SaveLoader::Inst->playerSaveData_Loaded, nullptr);
        AnswerQuery(local);
        AwaitReply();
        PassGate();
    }

    // Sets every value that ExpectFresh looks at to the opposite of its fresh state, so a reset
    // that forgets one is noticed. It ends with a save to disk, because the relaunch starts from
    // the file.
    static void UseUpTheDayAndTheWeek() {
        PlayerSaveData& player = Player();
        player.quickPatrolGetCount = player.adQuickPatrolGetCount = player.dailyEventPlayCount = 1;
        player.shopBuyStaminaData = {1, 1};
        player.isAlreadyInitShopItem = player.isAlreadyObtainMonthlyPassItem = true;
        player.isShowGachaPopAd = false;
        player.dailySaleSaveDatas.dailySaleItemPurhcaseHistory = {"ad"};
        for (const auto& chest : player.S_missionRewardDatas) chest->rewardState = S_MissionRewardData::kOpened;
        SaveLoader::Inst->Save_MissionCount("day_Patrol", 1);
        SaveLoader::Inst->Save_MissionCount("week_DefeatBoss", 1);
        SaveLoader::Inst->Save();
    }

    // All ten daily values must agree with the flag, so a reset of only some of them fails either
    // way. The first chest stands for the day and the last for the week.
    static void ExpectFresh(const PlayerSaveData& player, bool day, bool week) {
        const auto isCounted = [&](const char* key) {
            return FindRecord(player.S_missionDatas, &S_MissionData::missionId, key) != nullptr;
        };
        EXPECT_THAT(
            (std::vector{!isCounted("day_Patrol"), player.S_missionRewardDatas.front()->rewardState == 0,
                         player.quickPatrolGetCount == 0, player.adQuickPatrolGetCount == 0,
                         player.dailyEventPlayCount == 0, player.shopBuyStaminaData.staminaBuyCount == 0,
                         !player.isAlreadyInitShopItem, !player.isAlreadyObtainMonthlyPassItem, player.isShowGachaPopAd,
                         player.dailySaleSaveDatas.dailySaleItemPurhcaseHistory.empty()}),
            testing::Each(day));
        EXPECT_EQ(!isCounted("week_DefeatBoss"), week);
        EXPECT_EQ(player.S_missionRewardDatas.back()->rewardState == 0, week);
    }

    // Reads the file itself, so a reset that happened only in memory does not count.
    PlayerSaveData Stored() const {
        SaveFile file(driver->DataDir() / SaveLoader::path_playerData, SaveLoader::Inst->SaveStoreSettings());
        return FromRecordText<PlayerSaveData>(file.Read(SaveLoader::key_playerSaveData));
    }

private:
    void AnswerQuery(DateTime local) {
        // Once the game has its time, no query is waiting for an answer.
        if (NtpDate::Inst->IsConnectNetwork()) return;
        // The server speaks UTC: 10:00 local is 01:00 UTC at +9 hours and 17:30 UTC at -7.5.
        const DateTime utc = local.AddHours(-GetParam());
        ASSERT_TRUE(server_.AnswerOne(SntpTime((utc - DateTime::From(1900, 1, 1)).ticks), 10s));
    }

    LocalTimeServer server_;
};

TEST_P(ResetTest, DaysTurnAtOneInTheMorningAndWeeksOnSunday) {
    const auto may = [](int day, int hour, int minute = 0) { return DateTime::From(2024, 5, day, hour, minute); };
    LaunchAt(may(1, 10));  // a Wednesday
    EXPECT_EQ(FromTickText(Stored().dayParameterInitializeDate).Date(), may(1, 0));

    struct Visit {
        DateTime at;
        bool day, week;
    };
    int days = 0;
    // The visits share one save and each starts from the stamp that an earlier one left, so their
    // order matters. The first two lie a minute apart on either side of 01:00, and only the second
    // begins a new day.
    for (const Visit& visit : std::vector<Visit>{
             {may(2, 0, 59), false, false},
             {may(2, 1), true, false},
             {may(4, 23), true, false},
             {may(5, 12), true, false},     // Sunday, but earlier in the day than Saturday's stamp
             {may(6, 2), true, true},       // a Sunday stamp is its own nearest Sunday
             {may(16, 0, 30), true, true},  // one reset for ten days away
             {may(16, 9), false, false},    // and none at 01:00 of that same day
         }) {
        SCOPED_TRACE(ToDateText(visit.at));
        UseUpTheDayAndTheWeek();
        LaunchAt(visit.at);
        // Five of the seven visits begin a day, so loginDays ends at 5.
        days += visit.day;
        ExpectFresh(Stored(), visit.day, visit.week);
        EXPECT_EQ(Stored().achieveStatistics.loginDays, days);
        // The carnival has already counted the launch on 1 May, so it stays one ahead and ends at
        // 6.
        EXPECT_EQ(Stored().startDash7DayCarnivalData.loginCount, 1 + days);
    }
}

// In both zones the UTC date differs from the local one at some visits. 00:59 on 2 May is still 1
// May in UTC at +9, and 23:00 on 4 May is already the 5th at -7.5. A reset that went by UTC would
// fail.
INSTANTIATE_TEST_SUITE_P(EastAndWest, ResetTest, testing::Values(9.0, -7.5));

}  // namespace
}  // namespace duskrun
