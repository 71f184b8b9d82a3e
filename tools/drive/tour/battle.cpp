/*
 * Photographs battle in three launches: a run played through to its clear, a challenge that ends
 * in death, and the briefing of a daily challenge. A bot plays between pictures, while direct
 * calls to the game's singletons bring on the cards, the chest, the boss and the end of the run.
 * Each StartRun quits the game before it, so the visits to one run must be over before the next
 * begins.
 */
#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"
#include "battle/run/game_watcher.h"
#include "battle/run/in_game_mission_manager.h"
#include "drive/bot.h"
#include "drive/run_setup.h"
#include "drive/tour.h"
#include "drive/tour/areas.h"
#include "services/scene_names.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

constexpr int kFirstPowerUp = 100;
constexpr int kDailyChallengeStage = 102;
constexpr float kRevealSeconds = 15;

Driver& StartRun(Tour& tour, const RunSetup& setup) {
    Driver& driver = tour.Launch(kBattleScene);
    EnterRun(driver, setup);
    UntilPlayBegins(driver);
    return driver;
}

// The end is fixed before the first act, so the time an act takes counts towards `seconds`, and
// the last act may overrun it. The bot lets go at the end, so that its input does not carry on
// into the next picture.
void PlayFor(Driver& driver, float seconds) {
    Bot bot(driver);
    for (const double end = Time::Elapsed() + seconds; Time::Elapsed() < end;) bot.Act();
    bot.LetGo();
}

void VisitPlay(Tour& tour, Driver& driver) {
    PlayFor(driver, 30);
    // With the default settling the fight would go on for 0.6 seconds with nobody playing.
    tour.Shot("field", 0);
    Player_Manager::Inst->mPlayer_PowerManager->PowerLevelUp_Ingame(kFirstPowerUp);
    Player_Manager::Inst->GetExp(200);
    driver.Until("LevelUp");
    tour.Shot("cards");
    // The tour picks no card itself; the open cards are left to the bot.
    PlayFor(driver, 4);

    UI_Manager::Inst->UI_TreasureOpen_activate(false);
    tour.Shot("chest", 1.5f);
    driver.Tap("OpenChest");
    tour.Shot("chest_open", 3);
    driver.Until("TreasureOK");
    tour.Shot("chest_skills");
    PlayFor(driver, 1);

    UI_Manager::Inst->AroundEffect_RushStart();
    tour.Shot("rush", 0.3f);
    PlayFor(driver, 2);
    // As in play, the boss comes when the kill target is met: the mission's panel goes, and the floor's own event
    // warns of him, raises his arena and brings him in the boss phase.
    InGame_MissionManager::Inst->ProgressMission(0, true);
    driver.Until("BossCaution");
    tour.Shot("boss_warning", 0.6f);
    // The boss is not looked up by name as a screen element is, so this wait polls the run's
    // counter.
    driver.Until([] { return GameWatcher::Inst->bossCounter > 0; }, "the boss");
    tour.Shot("boss", 1);
    PlayFor(driver, 2);
}

void VisitPause(Tour& tour, Driver& driver) {
    driver.Tap("Header/Pause");
    tour.Shot("pause");
    driver.Tap("GiveUp");
    tour.Shot("give_up");
    driver.Tap("KeepPlaying");
    driver.Tap("Continue");
}

}  // namespace

void TourBattle(Tour& tour) {
    Driver& run = StartRun(tour, {});
    VisitPlay(tour, run);
    VisitPause(tour, run);
    // The item comes before the clear, so that the run already holds it when it ends.
    GameWatcher::Inst->GetEquipItem(2);
    GameWatcher::Inst->GameClearCall();
    // The boss may have fallen and left a chest.
    Bot bot(run);
    // At most 200 looks with 0.2 seconds between them, so about 40 seconds of waiting, while the
    // bot answers whatever stands before the result. Running out is no error here: the Until below
    // still gives the result its own 15 seconds.
    for (int look = 0; look < 200 && !run.IsShown("ResultOK"); ++look) {
        bot.AnswerScreens();
        run.Wait(0.2f);
    }
    run.Until("ResultOK", kRevealSeconds);
    tour.Shot("clear");

    Driver& challenge = StartRun(tour, {.stage = 2, .challengeLevel = 2});
    tour.Shot("challenge_briefing");
    challenge.Tap("StartRun");
    PlayFor(challenge, 8);
    tour.Shot("darkness", 0);
    Player_Manager::Inst->PlayerDeathCall(GameWatcher::GameOverReason::Death);
    challenge.Until("Revival");
    tour.Shot("revive", 1.6f);
    // Nobody answers the offer to revive; the tour waits for it to lapse and for the result to
    // follow.
    challenge.Until("ResultOK", kRevealSeconds);
    tour.Shot("failure");

    StartRun(tour, {.stage = kDailyChallengeStage});
    tour.Shot("daily_briefing");
}

}  // namespace duskrun
