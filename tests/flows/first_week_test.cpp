/*
 * Plays a new player's first days from the home screen: missions, the seven-day event, the daily
 * event stage and a challenge level. Each test starts with one stage cleared, and a day passes by
 * relaunching the game 24 hours later, after which the daily counts must have started afresh. Runs
 * are left or won by direct calls, so the tests stay with what home shows and pays.
 */
#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "drive/run_setup.h"
#include "persistence/save_mission.h"
#include "support/home_test.h"

namespace duskrun {
namespace {

class FirstWeek : public HomeTest {
protected:
    void SetUp() override { Start({.clearedStages = 1}); }

    void ComeBackTomorrow() {
        driver->Relaunch(TimeSpan::FromHours(24));
        UntilHome(*driver);
        DismissPopups(*driver);
        if (driver->IsShown("Invitation")) Press("Invitation/Panel/Close");
    }

    /// Waits for the run that a button has started, and walks out of it.
    void LeaveRun() {
        UntilPlayBegins(*driver);
        // Deleted before home loads, or home could find a run to resume.
        SaveLoader::Inst->Delete_StagePlayingData();
        World::Current().LoadScene(kHomeScene);
        UntilHome(*driver);
    }

    void ClaimAll() {
        while (driver->IsShown("Claim")) {
            Press("Claim");
            driver->Wait(0.7f);
        }
    }
};

TEST_F(FirstWeek, MissionsStartAfreshAndTheEventOpensDayByDayUntilItEnds) {
    // Enough bosses to complete a weekly mission, so that there are weekly points for the later
    // reset to clear.
    SaveMission::SaveMissionCountUp_DefeatBoss(1000);
    Press("OpenMissions");
    Press("WeeklyTab");
    ClaimAll();
    Press("DailyTab");
    Press("Missions/Panel/Close");
    EXPECT_GT(SaveLoader::Inst->Get_MissionData_WeeklyPoint(), 0);

    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(SaveLoader::Inst->Get_MissionData_DailyPoint(), 0);
        Press("OpenMissions");
        ClaimAll();
        EXPECT_EQ(driver->TextOf("PointTrack/Points"), "10");
        Press("Missions/Panel/Close");

        Press("OpenSevenDays");
        const int before = SaveLoader::Inst->Get_StartDash7DayMissionTotalPoint();
        // There are seven pages, so day 8 presses the last one again; it has nothing left to claim
        // and the total stays as it was.
        Press(fmt::format("Day{}", std::min(day, 7)));
        if (day < 7) Press(fmt::format("Day{}", day + 1));  // still locked, so today's page stays
        ClaimAll();
        EXPECT_EQ(SaveLoader::Inst->Get_StartDash7DayMissionTotalPoint() > before, day <= 7);
        if (day == 8) {
            const int coins = Coins();
            // The chest is pressed three times in all and must pay its 2000 once. It can still be
            // opened on day 8, when the missions give no more points.
            PressTwice("Chest1");
            CloseItems();
            Press("Chest1");
            EXPECT_EQ(Coins(), coins + 2000);
        }
        ComeBackTomorrow();
    }
    EXPECT_EQ(SaveLoader::Inst->Get_MissionData_WeeklyPoint(), 0);
    EXPECT_FALSE(driver->IsShown("OpenSevenDays"));
    // Past the end, the time left is held at zero instead of turning negative.
    driver->JumpClock(TimeSpan::FromHours(30));
    EXPECT_EQ(Player().startDash7DayCarnivalData.GetRestTime(), "0d 0h left");
}

TEST_F(FirstWeek, TheEventStageIsPlayedTwiceADayForNoStamina) {
    const int stamina = Count(DataBase::STAMINA_ID);
    for (const char* left : {"2", "1"}) {
        Press("OpenDailyEvent");
        EXPECT_EQ(driver->TextOf("Plays/Count"), left);
        // A double press must use up one play: the next round expects 1 left, not 0.
        PressTwice("StartEvent");
        LeaveRun();
        EXPECT_EQ(std::tuple(Player().isExStage, Player().exStageNum, Count(DataBase::STAMINA_ID)),
                  std::tuple(true, 101, stamina));
    }
    Press("OpenDailyEvent");
    // With no plays left the press starts nothing, so the panel and its count are still there.
    Press("StartEvent");
    driver->Wait(1);
    EXPECT_EQ(driver->TextOf("Plays/Count"), "0");

    ComeBackTomorrow();
    Press("OpenDailyEvent");
    EXPECT_EQ(driver->TextOf("Plays/Count"), "2");
}

TEST_F(FirstWeek, AChallengeLevelStartsFromItsPanelAndItsChestPaysOnce) {
    Press("ChallengeTab");
    Press("Level2");
    EXPECT_FALSE(driver->IsShown("ChallengeLevel"));
    Press("Level1");
    Press("StartChallenge");
    driver->TapWhenReady("StartRun");
    UntilPlayBegins(*driver);
    EXPECT_EQ(std::pair(Player().selectedStageNum, Player().selectedChallengeLevel), std::pair(1, 1));
    GameWatcher::Inst->GameClearCall();  // the fighting has tests of its own
    driver->TapWhenReady("ResultOK", 20);
    UntilHome(*driver);
    DismissPopups(*driver);

    const StageRewardData& prize = *DataBase::Inst->mSO_StageData.Get_StageRewardData(1, 1, 1).at(0);
    // Counted after the won run has paid its own rewards, so the difference is the chest alone.
    const int before = Count(prize.itemID);
    Press("ChallengeTab");
    Press("Level1");
    CloseItems();
    // Before the save has marked the chest.
    driver->Tap("ChallengeTab");
    driver->Tap("Level1");
    EXPECT_TRUE(driver->IsShown("ChallengeLevel"));
    driver->Wait(1);
    EXPECT_EQ(Count(prize.itemID), before + prize.count);
}

}  // namespace
}  // namespace duskrun
