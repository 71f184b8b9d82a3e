/*
 * Plays a run from floor to floor: resuming from a snapshot, finishing the mission, fighting the
 * boss, opening the gate and entering the next floor. The tests push the watcher's timer, kill
 * count and mission progress to just before the point of interest and let the battle do the rest.
 * They then compare the live state, the texts on the screen, the stored snapshot and the recorded
 * events.
 */
#include "battle/field/game_clear_gate.h"
#include "battle/hero/player_level_cont.h"
#include "battle/items/item_controller.h"
#include "battle/items/item_generator.h"
#include "enemies/enemy_generator.h"
#include "services/scene_names.h"
#include "support/run_test.h"

namespace duskrun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RunCourse : public RunTest {
protected:
    // The gate does not exist as an object before it opens, so finding one is the sign to wait
    // for.
    GameClearGate& UntilGateOpens() {
        Until([] { return static_cast<bool>(FindObjectOfType<GameClearGate>()); });
        return *FindObjectOfType<GameClearGate>();
    }
};

TEST_F(RunCourse, AResumeRestoresTheRunAndShowsItWithoutCountingANewOne) {
    StartQuiet({.stage = 2});
    UntilMissionRuns();
    Hero().mPlayer_LevelCont->DEBUG_PlayerLevelUp(7);
    // Coins are shown without their fraction, hence "37" after the resume.
    Watcher().GetCoinMod(37.6f);
    Watcher().KillCounterMod(12, Hero().GetNode());
    // Crossing second 65 is what stores the snapshot; no test code saves it here.
    Watcher().gameTimer = 64.9f;
    Wait(0.3f);
    ASSERT_TRUE(Snapshot());
    const int timeLeft = Snapshot()->inGameMissionTimer;

    driver->Relaunch();
    // Recording has to begin before play does, or the level_start of the resumed run would be
    // missed. Its stage_start is still 1.
    const auto events = RecordEvents();
    UntilPlayBegins(*driver);
    EXPECT_EQ(Watcher().stageNumber, 2);
    EXPECT_EQ(Watcher().gameTimerChecker, 65);
    EXPECT_EQ(Watcher().minuteCounter, 1);
    EXPECT_EQ(driver->TextOf("Header/Coins"), "37");
    EXPECT_EQ(driver->TextOf("Header/Kills"), "12");
    EXPECT_THAT(events->Named("level_start"), ElementsAre(HasSubstr("in_lv=7 in_end_time=65 stage_start=1")));

    Watcher().SaveTemporary();  // during the floor's banner, before the countdown has its time
    // The mission has not yet taken up its stored time at this point, so saving must keep the
    // earlier figure and not overwrite it.
    EXPECT_EQ(Snapshot()->inGameMissionTimer, timeLeft);
    UntilMissionRuns();
    EXPECT_NEAR(Mission().leftTime, timeLeft, 0.1);
    EXPECT_EQ(Mission().currentProgress, 12);
}

TEST_F(RunCourse, ASnapshotOfAStageThatIsGoneIsDroppedAndLeadsHome) {
    StartQuiet();
    // No stage 55 exists in the data, so the relaunched game can neither resume this snapshot nor
    // may keep it.
    Save().Save_StagePlayingData({.stageNumber = 55, .floorNumber = 1});
    driver->Relaunch();
    Until([] { return World::Current().SceneName() == kHomeScene; });
    EXPECT_FALSE(Snapshot());
}

TEST_F(RunCourse, TheLastKillOfTheMissionSkipsToTheBoss) {
    Start();
    Disarm();
    const auto events = RecordEvents();
    EXPECT_EQ(driver->TextOf("FloorBanner"), "Floor 1");
    UntilMissionRuns();
    // A copy, so the figures compared below stay those of this mission whatever happens to the
    // live one.
    const InGameMissionData row = Mission().currentMissionData;
    Mission().ProgressMission(row.requireCount - 1, false);
    EXPECT_EQ(driver->TextOf("Remaining"), "(1 remain)");
    // One kill short of the goal, the timer must not have skipped yet.
    EXPECT_LT(Watcher().gameTimer, 5);

    Mission().ProgressMission(1, false);
    // One kill more than required: the progress stays at the goal and the skip is not made again.
    Mission().ProgressMission(1, false);
    EXPECT_EQ(Mission().currentProgress, row.requireCount);
    EXPECT_EQ(Watcher().gameTimer, row.clearSkipTime);
    Until([] { return Watcher().bossCounter == 1; });
    EXPECT_EQ(Watcher().gameTimer, row.clearSkipTime) << "the timer stands during the fight";
    EXPECT_EQ(Watcher().AnalyticsMissionId(), "S1-F1-P1");
    EXPECT_THAT(events->Named("design"), ElementsAre("name=floor_completed dimension1=1 dimension2=1 dimension3=0",
                                                     "name=floor_started dimension1=1 dimension2=1 dimension3=1"));
}

TEST_F(RunCourse, CompletingTheMissionDuringTheFightBringsNoSecondBoss) {
    Start({.gear = Gear::Max, .edit = [](PlayerSaveData& player) { player.SPTalentLevel = 0; }});
    Disarm();
    UntilMissionRuns();
    // Reaching the floor's end time brings the boss with the mission still open, and the snapshot
    // carries that state over the restart.
    Watcher().gameTimer = static_cast<float>(Watcher().mFloorData->floorUpTime);
    Watcher().SaveTemporary();
    QuitAndResume();
    // The resumed battle has to be disarmed anew, or the hero might kill the boss that is counted
    // below.
    Disarm();
    Until([] { return Watcher().bossCounter == 1; });

    // Completes the mission outright, which at any other time would skip ahead to a boss. Six
    // seconds give a second one the chance to appear.
    Mission().ProgressMission(0, true);
    Wait(6);
    EXPECT_EQ(Watcher().bossCounter, 1);
}

TEST_F(RunCourse, TheGateWaitsForBothBossesAndTheChestAndLeadsToTheNextFloor) {
    StartQuiet();
    UntilMissionRuns();
    Watcher().KillCounterMod(Mission().currentMissionData.requireCount, Hero().GetNode());
    const int kills = Watcher().killCount;
    Watcher().bossSpawnPos = {0, 20};
    Watcher().BossButtle_Start(true);
    // Sets up two bosses. Each -1 takes one away, and the fight must go on until the count reaches
    // zero.
    Watcher().BossButtle_CountSet(2);
    Watcher().BossButtle_CountSet(-1);
    EXPECT_EQ(Watcher().currentGameState, State::InBossButtle);
    Watcher().BossButtle_CountSet(-1);
    ItemGenerator::Inst->CreateItemCheck({0, 20}, field_items::kBossChest, 1, EnemyData::EnemyType::Boss);
    Wait(4);
    EXPECT_FALSE(FindObjectOfType<GameClearGate>());

    // Takes up the chest directly, in place of the hero walking over it, since the gate stays shut
    // while it lies there.
    ItemGenerator::Inst->bossTreasures.at(0)->GetAnimation(false);
    driver->Until("OpenChest");
    Wait(1.5f);
    driver->Tap("OpenChest");
    driver->TapWhenReady("TreasureOK");
    Hero().GetNode().SetPosition(UntilGateOpens().GetNode().Position());
    UntilNextFloor();
    // A kill at this moment would raise both the kill count and the progress of the mission, which
    // are read next.
    EmptyTheField();
    EXPECT_EQ(Watcher().floorNumber, 2);
    EXPECT_EQ(Watcher().gameTimerChecker, 180);
    // Kills are counted over the whole run, but the mission's progress starts again at 0 on each
    // floor.
    EXPECT_EQ(Watcher().killCount, kills);
    UntilMissionRuns();
    EXPECT_EQ(Mission().currentProgress, 0);
    EXPECT_NEAR(Mission().leftTime, Mission().currentMissionData.timeLimit, 0.1);
}

TEST_F(RunCourse, AGateThatOpensOnADeadHeroWaitsForHisRevival) {
    StartQuiet();
    // Without a random offset the gate opens right on the hero, so he needs no step to enter it
    // once he is revived.
    ItemGenerator::Inst->randomPosiRange = 0;
    Watcher().FixedOpenGoalGate();
    Kill();
    const GameClearGate& gate = UntilGateOpens();
    driver->Until("ReviveAd");
    EXPECT_FALSE(gate.isEntryGate);

    driver->TapWhenReady("ReviveAd");
    UntilNextFloor();
    EXPECT_EQ(Hero().mIDamagable->Get_RestHP(), 100);
}

TEST_F(RunCourse, NothingBehindTheGateTouchesTheNextFloorsSnapshot) {
    StartQuiet();
    UntilMissionRuns();
    Mission().ProgressMission(5, false);
    // Leaves less time than the second waited below, so a mission that still ran behind the gate
    // would end in a time-up.
    Mission().leftTime = 0.2f;
    Watcher().OnEnterToGate();
    Watcher().SaveTemporary();
    Kill();
    Wait(1);
    EXPECT_FALSE(Hero().IsDead());
    EXPECT_FALSE(driver->IsShown("TimeUp"));
    EXPECT_EQ(Snapshot()->floorNumber, 2);
    EXPECT_EQ(Snapshot()->inGameMissionProgress, 0);
    // The new floor's mission has no time of its own yet, and the 0.2 seconds left on the old one
    // must not appear here.
    EXPECT_EQ(Snapshot()->inGameMissionTimer, -1);
}

}  // namespace
}  // namespace duskrun
