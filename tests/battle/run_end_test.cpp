/*
 * Ends runs in each way they can end here, by death, time-up, clear or giving up, and checks what
 * is paid, stored and reported. Once a run has its result, further calls that would end it
 * differently must change nothing, so several tests fire such calls on purpose. A revival, by
 * equipment or by a continue, leads back into play with the mission intact. The snapshot has to be
 * gone after each final end, or the finished run could be resumed.
 */
#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "services/scene_names.h"
#include "support/run_test.h"

namespace duskrun {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using RunEnd = RunTest;

TEST_F(RunEnd, EquipmentRevivesFirstThenTwoContinuesAreOfferedThenTheRunFails) {
    StartQuiet();
    // Given by hand in place of a worn piece; the rate of 0.5 brings the hero back with 50 health.
    Hero().mPlayer_EquipRaritySkillManager->revivalCount = 1;
    Hero().mPlayer_EquipRaritySkillManager->revivalHpRate = 0.5f;
    Kill();
    Watcher().SaveTemporary();
    EXPECT_FALSE(Snapshot()) << "a dead hero is never stored";
    Until([] { return !Hero().IsDead(); });
    // The save above was refused and none is asked for since, so this snapshot comes with the
    // revival itself.
    EXPECT_EQ(Snapshot()->playerHP, 50);
    // A revival by equipment uses up none of the two continues.
    EXPECT_EQ(Watcher().continueCount, 0);

    for (const int offer : {1, 2}) {
        Kill();
        driver->TapWhenReady("ReviveAd");
        Until([] { return !Hero().IsDead(); });
        EXPECT_EQ(Snapshot()->continueCount, offer);
        EXPECT_EQ(Time::Scale(), 1);
    }
    // With both continues spent, the third death goes to the game over without another offer.
    Kill();
    Wait(0.9f);
    EXPECT_EQ(Watcher().currentGameState, State::GameOver);
}

TEST_F(RunEnd, RunningOutOfTimeKillsAndAContinueGivesAMinute) {
    StartQuiet();
    UntilMissionRuns();
    // The header drops the fraction: 29.6 seconds read 00:29, not 00:30.
    Mission().leftTime = 29.6f;
    driver->Step();
    EXPECT_THAT(driver->TextOf("Header/Timer"), HasSubstr("00:29"));
    Mission().leftTime = 0.1f;
    Until([] { return Hero().IsDead(); });
    EXPECT_EQ(Watcher().gameOverReason, GameWatcher::GameOverReason::TimeOver);

    driver->TapWhenReady("ReviveAd");
    Until([] { return !Hero().IsDead(); });
    // The minute replaces the used-up time, since without it the revived hero would run out of
    // time again at once.
    EXPECT_NEAR(Mission().leftTime, 60, 0.1);
    EXPECT_TRUE(driver->IsShown("Remaining"));
}

TEST_F(RunEnd, ARevivalShowsTheMissionPanelAgainAlsoWhenTheMissionIsDone) {
    StartQuiet();
    UntilMissionRuns();
    Wait(2);  // the panel has made room
    Mission().ProgressMission(Mission().currentMissionData.requireCount - 1, false);
    Mission().ProgressMission(1, false);
    Wait(0.1f);
    ASSERT_FALSE(driver->IsShown("Remaining"));
    Kill();
    driver->TapWhenReady("ReviveAd");
    Until([] { return !Hero().IsDead(); });
    // The panel is checked in the short while between the mission's end and the boss phase, so the
    // check means nothing if the fight has already begun.
    ASSERT_FALSE(Watcher().IsBossPhase());
    EXPECT_TRUE(driver->IsShown("Remaining"));
    EXPECT_TRUE(Mission().isClear);
    EXPECT_EQ(driver->TextOf("Remaining"), "(0 remain)");
}

TEST_F(RunEnd, AFailurePaysHalfTheStagesRewardAndAllThatWasFoundOnce) {
    StartQuiet();
    const auto events = RecordEvents();
    const StageData& stage = *Watcher().mStageData;
    const size_t pieces = Save().Player().S_EquipItemDatas.size();
    Watcher().GetCoinMod(37.6f);
    Watcher().GetEquipItem(2);
    // A quarter of the required kills is reported as 25 percent in the event's last dimension.
    Watcher().KillCounterMod(Mission().currentMissionData.requireCount / 4, Hero().GetNode());
    Watcher().gameTimer = 4.5f;  // the timer runs over a snapshot's second behind the result
    // The first call decides the result. The second and the clear after it must neither pay again
    // nor turn the failure into a success.
    Watcher().GameOverToResult(true);
    Watcher().GameOverToResult(false);
    Watcher().GameClearCall();
    Wait(3);

    EXPECT_EQ(Watcher().currentGameState, State::GameOver);
    EXPECT_FALSE(Snapshot());
    // Half the stage's coins, by integer division, plus the found coins without their fraction:
    // 37.6 counts as 37.
    EXPECT_EQ(Loot(DataBase::COIN_ID), stage.clearItemCoin / 2 + 37);
    EXPECT_EQ(Loot(DataBase::RANKEXP_ID), stage.clearItemExp / 2);
    EXPECT_EQ(Save().Get_ItemData_IngameGet().size(), 2);
    EXPECT_EQ(Save().Player().S_EquipItemDatas.size(), pieces + 2);
    // The list of finds and the save keep the same order, so the second find is the last piece
    // saved.
    EXPECT_EQ(Watcher().list_GetEquipData.at(1)->part, Save().Player().S_EquipItemDatas.back()->part);
    EXPECT_EQ(Save().Get_TotalEndCount(), 1);
    EXPECT_EQ(Save().GetMaxStageClearData(), 0);
    EXPECT_THAT(events->Named("design"), Contains(HasSubstr("dimension3=0 dimension4=None dimension5=25")));
}

TEST_F(RunEnd, AClearPaysInFullAndNoLateEventUndoesIt) {
    StartQuiet();
    SkipToFloor(3);
    const auto events = RecordEvents();
    const StageData& stage = *Watcher().mStageData;
    Watcher().GetCoinMod(37.6f);
    // Entering the gate of the last floor clears the stage. The death, game over, retreat and boss
    // count that follow all come too late.
    Watcher().OnEnterToGate();
    Kill();
    Watcher().GameOverToResult(false);
    Watcher().Pause_GameEndToHome();
    Watcher().BossButtle_CountSet(-1);
    driver->Until("ResultOK", 15);

    EXPECT_EQ(Watcher().currentGameState, State::ClearResult);
    EXPECT_FALSE(Snapshot());
    EXPECT_EQ(Loot(DataBase::COIN_ID), stage.clearItemCoin + 37);
    EXPECT_EQ(Loot(DataBase::RANKEXP_ID), stage.clearItemExp);
    // Coins and rank experience make two entries, so a third must be there for the blueprints.
    EXPECT_GT(Save().Get_ItemData_IngameGet().size(), 2) << "blueprints";
    EXPECT_EQ(Save().GetMaxStageClearData(), 1);

    Watcher().GameEnd_ToHome();
    // A second tap on the way home must not report the end twice, as ElementsAre accepts just one
    // level_end.
    Watcher().GameEnd_ToHome();
    Until([] { return World::Current().SceneName() == kHomeScene; });
    EXPECT_THAT(events->Named("level_end"),
                ElementsAre(HasSubstr("in_end_time=9999 stage_start=1 stage_end=1 in_stage_clear=1")));
}

TEST_F(RunEnd, GivingUpGrantsNothingAndCallsOffAPendingContinue) {
    StartQuiet();
    const auto events = RecordEvents();
    Watcher().GetCoinMod(500);
    Watcher().gameTimer = 94.9f;
    Wait(0.3f);
    // Makes sure there is a snapshot, so that its absence at the end shows a deletion.
    ASSERT_TRUE(Snapshot());
    Kill();
    // Gives up while the dead hero's continue is still pending; the offer must not appear in the
    // 1.2 seconds after it.
    Watcher().Pause_GameEndToHome();
    Wait(1.2f);
    EXPECT_FALSE(driver->IsShown("ReviveAd"));
    Until([] { return World::Current().SceneName() == kHomeScene; });
    Wait(1);

    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Snapshot());
    EXPECT_LT(Save().Get_CoinData(), 500);
    EXPECT_EQ(Save().Get_TotalEndCount(), 0);
    // Giving up is reported as the negative of the second reached, while a clear reports 9999.
    EXPECT_THAT(events->Named("level_end"), ElementsAre(HasSubstr("in_end_time=-95")));
}

TEST_F(RunEnd, GivingUpWhileTheFloorOpensNeverStartsPlay) {
    StartQuiet();
    driver->Relaunch();
    Until([] { return GameWatcher::Inst && Hero().mIDamagable; });
    Wait(1.2f);
    // The test proves something only if the floor is still opening at this point.
    ASSERT_EQ(Watcher().currentGameState, State::Loading);
    Watcher().Pause_GameEndToHome();
    Until([] {
        // Checked at every poll on the way home. The watcher may vanish with its scene, so its
        // absence is tested before it is asked anything.
        EXPECT_TRUE(!GameWatcher::Inst || Watcher().HasEnded());
        return World::Current().SceneName() == kHomeScene;
    });
}

}  // namespace
}  // namespace duskrun
