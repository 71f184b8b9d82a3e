/*
 * Plays the goal popups (missions, the seven-day event, achievements and the patrol) by tapping a
 * driven home screen, then compares what is drawn with the saved player data. Cases on the fixture
 * begin with two cleared stages; Wait lets frames run, while JumpClock moves the calendar. Claims
 * change the save through SaveLoader::Inst, so the cases read mission states and balances there
 * rather than from the widgets. The gauge arithmetic is tested on its own, without starting the
 * game.
 */
#include "data/data_base.h"
#include "engine/ui/pointer_dispatcher.h"
#include "persistence/save_mission.h"
#include "services/clock/ntp_date.h"
#include "support/home_test.h"
#include "ui/widgets/ui_goal_row.h"

namespace duskrun {
namespace {

class GoalsTest : public HomeTest {
protected:
    void SetUp() override { Start({.clearedStages = 2}); }

    // The result is dereferenced unchecked, so the id must belong to a mission that the save
    // holds.
    static MissionStateType StateOf(const char* missionId) {
        return SaveLoader::Inst->Get_MissionStateData(missionId)->missionState;
    }
};

TEST_F(GoalsTest, TheChestsPointsLieUnderTheGaugeInsideTheirPanel) {
    const auto rectOf = [&](const std::string& name) { return RectTransform::Of(driver->Find(name)).WorldRect(); };
    for (const char* opener : {"OpenMissions", "OpenSevenDays"}) {
        Press(opener);
        driver->Wait(0.5f);
        const Rect well = rectOf("PointTrack");
        const Rect gauge = rectOf("PointTrack/Gauge");
        int labels = 0;
        // Runs until a chest is not shown, so the number of chests is not fixed here; the count of
        // labels keeps an empty loop from passing.
        for (int chest = 1; driver->IsShown(fmt::format("Gauge/Chest{}/Points", chest)); ++chest, ++labels) {
            const Rect points = rectOf(fmt::format("Gauge/Chest{}/Points", chest));
            // World y grows upwards: the label's top may touch the gauge's bottom edge, and its
            // own bottom must stay inside the track.
            EXPECT_LE(points.max.y, gauge.min.y) << opener << ", chest " << chest;
            EXPECT_GE(points.min.y, well.min.y) << opener << ", chest " << chest;
        }
        EXPECT_GT(labels, 0) << opener;
        driver->Tap("Close");
        driver->Wait(0.5f);
    }
}

// The chest shrinks under a finger, and its number under the gauge stays where it was drawn.
TEST_F(GoalsTest, AFingerRestingOnTheLowerPartOfAReadyChestsPointsOpensIt) {
    SaveMission::SaveMissionCountUp_OpenChest();
    Press("OpenMissions");
    for (int claim = 0; claim < 2; ++claim) {
        Press("Claim");
        driver->Wait(1.5f);
        CloseItems();
    }
    driver->Wait(0.5f);
    Node& chest = driver->Find("Gauge/Chest1");
    const Rect points = RectTransform::Of(driver->Find("Gauge/Chest1/Points")).WorldRect();
    // Climbs one unit at a time along the number's centre line until a press there would reach the
    // chest. The upper bound ends the climb when no point answers, which the assertion then
    // reports.
    Vec2 lowest(points.Center().x, points.min.y);
    while (lowest.y < points.max.y && PointerDispatcher::PressTarget(lowest) != &chest) ++lowest.y;
    ASSERT_LT(lowest.y, points.max.y) << "the number answers for its chest";

    // One unit above the edge just found. The 0.3 s hold lets the chest shrink before the release,
    // which must still count as a click on it.
    driver->Press(lowest + Vec2(0, 1));
    driver->Wait(0.3f);
    driver->Release();
    driver->Wait(0.5f);
    EXPECT_TRUE(driver->IsShown("ItemsObtained"));
}

TEST_F(GoalsTest, SwitchingTabsDuringAClaimClaimsNothingElse) {
    SaveMission::SaveMissionCountUp_DefeatBoss(1000);
    Press("OpenMissions");
    driver->Wait(0.3f);
    driver->Tap("Claim");
    // No wait separates these taps, so the second Claim lands while the daily claim is still
    // running. The weekly points staying at 0 show that it claimed nothing.
    driver->Tap("WeeklyTab");
    driver->Tap("Claim");
    driver->Wait(1);
    EXPECT_EQ(StateOf(DataBase::DAILYMISSION_LOGIN), MissionStateType::ClearClaim);
    EXPECT_EQ(SaveLoader::Inst->Get_MissionData_WeeklyPoint(), 0);

    // The ignored tap must not have used the weekly mission up: once the first claim is over, it
    // can be claimed.
    Press("Claim");
    EXPECT_EQ(StateOf(DataBase::WEEKLYMISSION_DEFEATBOSS), MissionStateType::ClearClaim);
}

TEST_F(GoalsTest, MissionsClosedDuringAClaimStayClosedAndTakeTheNextClaim) {
    SaveMission::SaveMissionCountUp_OpenChest();
    Press("OpenMissions");
    Press("Claim");
    driver->Tap("Missions/Panel/Close");
    driver->Wait(1);
    EXPECT_FALSE(driver->IsShown("Missions"));

    Press("OpenMissions");
    Press("Claim");
    driver->Wait(1);
    // Read after both claims, so that the difference below is the chest's pay alone. Three presses
    // on the chest must yield one hour's coins.
    const int coins = Coins();
    PressTwice("Chest1");
    CloseItems();
    Press("Chest1");
    EXPECT_EQ(Coins(), coins + PatrolCoinsFor(1));
}

TEST_F(GoalsTest, AnAchievementPaysOnceAndGivesWayToTheNextOfItsType) {
    const int gems = Gems();
    Press("OpenMissions");
    Press("AchievementTab");
    // The two cleared stages finish two achievements of one type, paying 20 and 30 gems. The third
    // takes their place at 2 / 3, with no claim to offer.
    for (int chapter = 1; chapter <= 2; ++chapter) Press("Achievement/Claim");
    driver->Wait(0.3f);
    EXPECT_EQ(Gems(), gems + 20 + 30);
    EXPECT_EQ(driver->TextOf("Achievement/Progress"), "2 / 3");
    EXPECT_FALSE(driver->IsShown("Achievement/Claim")) << "the rarity of an empty or a plain outfit earns nothing";
}

TEST_F(GoalsTest, ThePatrolPaysByTheMinuteUpToADay) {
    const int rate = PatrolCoinsFor(1);
    // The minute's pay is divided out first, in whole coins. With a rate of 130 an hour, 179
    // minutes give 2 * 130 + 130 / 60 * 59 = 260 + 2 * 59 = 378. Less than a minute pays nothing,
    // and 70 hours pay as 24.
    const std::pair<TimeSpan, int> cases[] = {{TimeSpan::FromSeconds(20), 0},
                                              {TimeSpan::FromMinutes(179), 2 * rate + rate / 60 * 59},
                                              {TimeSpan::FromHours(70), 24 * rate}};
    for (const auto& [away, pay] : cases) {
        SaveLoader::Inst->Save_PatrolRewardGetTime_ToNow();
        driver->JumpClock(away);
        const int coins = Coins();
        Press("OpenPatrol");
        PressTwice("ClaimPatrol");
        EXPECT_EQ(Coins() - coins, pay);
        DismissPopups(*driver);
        Press("PatrolPanel/Panel/Close");
    }
}

TEST_F(GoalsTest, FiveQuickPatrolsADayAreSoldForStamina) {
    Player().rank = 40;  // no rank-up gets in the way
    const std::string start = Player().patrolRewardGetTime;
    const int coins = Coins();
    // A quick patrol costs 15 stamina, so 14 is one short and must leave the coins alone.
    Hold(DataBase::STAMINA_ID, 14);
    Press("OpenPatrol");
    Press("QuickPatrol");
    Press("GoQuickPatrol");
    EXPECT_EQ(Coins(), coins);

    Hold(DataBase::STAMINA_ID, 200);
    // The sixth press is refused by the daily limit, not for lack of stamina: 200 - 5 * 15 leaves
    // 125. The ordinary patrol's start time must not move either.
    for (int press = 0; press < 6; ++press) {
        Press("GoQuickPatrol");
        CloseItems();
    }
    EXPECT_EQ(std::pair(Count(DataBase::STAMINA_ID), Coins()), std::pair(125, coins + 5 * PatrolCoinsFor(5)));
    EXPECT_EQ(Player().patrolRewardGetTime, start);
}

TEST(PointGauge, EachChestFillsAnEqualShareInProportionToThePointsSinceTheOneBefore) {
    const std::array thresholds{10, 30, 60, 100};
    struct Case {
        int points;
        float fill;
    };
    // Four thresholds make shares of 0.25. For 45 points two shares are full, and (45 - 30) / (60
    // - 30) is half of the third: 0.5 + 0.125 = 0.625. Points beyond the last threshold stay at 1.
    for (const Case& step : {Case{0, 0}, Case{5, 0.125f}, Case{10, 0.25f}, Case{20, 0.375f}, Case{30, 0.5f},
                             Case{45, 0.625f}, Case{100, 1}, Case{250, 1}}) {
        SCOPED_TRACE(step.points);
        EXPECT_FLOAT_EQ(SharedGaugeRate(thresholds, step.points), step.fill);
    }
}

TEST_F(GoalsTest, TheWeeklyCountdownIsRightOnASunday) {
    const DateTime now = NtpDate::Now();
    // Lands on a Sunday at 12:30. The search begins tomorrow, so a run on a Sunday afternoon does
    // not aim at an hour already past.
    driver->JumpClock(SaveLoader::GetNearestDayOfWeek(now.AddDays(1), DayOfWeek::Sunday).Date().AddHours(12.5) - now);
    SaveLoader::Inst->Load_PlayerSaveData();
    Press("OpenMissions");
    Press("WeeklyTab");
    EXPECT_EQ(driver->TextOf("MissionTab/TimeLeft"), "0d 12h left");
}

}  // namespace
}  // namespace duskrun
