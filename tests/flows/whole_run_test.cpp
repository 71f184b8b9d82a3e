/*
 * Plays whole runs with a bot, or skips to their end, and checks what is left in the save.
 * Quitting is imitated by starting a new driver on a copy of the data folder, so a test sees just
 * what had reached the disk. Between them the tests cover clearing, dying, repeatability by seed,
 * resuming from a snapshot at awkward moments, and being paid once.
 */
#include "battle/field/game_clear_gate.h"
#include "drive/bot.h"
#include "drive/play.h"
#include "services/scene_names.h"
#include "support/run_test.h"

namespace duskrun {
namespace {

constexpr int kCoinStage = 101;

class WholeRun : public RunTest {
protected:
    /// Lets the bot play until the condition holds.
    void PlayUntil(const std::function<bool()>& condition, double timeout = 400) {
        Bot bot(*driver);
        // Unscaled time keeps running while a card choice holds the game at scale zero, so a bot
        // stuck there still times out.
        const double end = Time::UnscaledElapsed() + timeout;
        // The conditions read the watcher, so none is asked while there is none, as may happen
        // between scenes.
        while (!GameWatcher::Inst || !condition()) {
            if (Time::UnscaledElapsed() > end) throw DriveError("The bot never got there");
            bot.Act();
        }
        bot.LetGo();
    }
    /// Quits, and launches as a player does: into the home scene.
    void QuitAndGoHome() {
        // The copy is made while the old driver still exists, because emplace destroys that driver
        // before it builds the new one. Whatever the old one might write on its way out doesn't
        // reach the copy.
        const std::filesystem::path copy = folders.emplace_back(std::make_unique<TemporaryFolder>())->Path();
        std::filesystem::copy(driver->DataDir(), copy);
        driver.emplace(DriverOptions{.settings = {.dataDir = copy, .scene = kHomeScene}});
        Until([] { return World::Current().SceneName() == kHomeScene; });
        Wait(1);
    }

    // Keeps the copies on disk for as long as the test runs, since the current driver works in the
    // newest one. The pointers keep each folder object in place when the vector grows.
    std::vector<std::unique_ptr<TemporaryFolder>> folders;
};

TEST_F(WholeRun, TheBotClearsTheFirstStageWithTheBestGear) {
    Start({.gear = Gear::Max});
    const PlayResult run = PlayRun(*driver);
    EXPECT_EQ(run.result, "clear");
    EXPECT_EQ(run.floor, 3);
    driver->TapWhenReady("ResultOK", 20);
    Until([] { return World::Current().SceneName() == kHomeScene; });
    Wait(1);
    EXPECT_EQ(Save().GetMaxStageClearData(), 1);
    // At least, not exactly, the clear reward: coins picked up during the run are paid as well.
    EXPECT_GE(Save().Get_CoinData(), DataBase::Inst->mSO_StageData.Get_StageData(1)->clearItemCoin);
}

TEST_F(WholeRun, AHeroWhoStandsStillWithoutGearDies) {
    Start();
    Bot cardPicker(*driver);
    for (const double end = Time::UnscaledElapsed() + 900; !Watcher().HasEnded() && Time::UnscaledElapsed() < end;) {
        // The bot answers the screens and does nothing else. Without that, a card choice would
        // hold the run and the hero would not die before the deadline.
        cardPicker.AnswerScreens();
        driver->Step(6);
    }
    EXPECT_EQ(Watcher().currentGameState, State::GameOver);
    EXPECT_EQ(Watcher().gameOverReason, GameWatcher::GameOverReason::Death);
    EXPECT_EQ(Watcher().floorNumber, 1);
}

TEST_F(WholeRun, TheSameSeedGivesTheSameRunAndAnotherSeedAnother) {
    // A new driver for each seed leaves the seed as the sole difference between runs. Repeating 7
    // after 8 also shows that a run in between changes nothing.
    const auto hashOf = [this](std::uint32_t seed) {
        driver.emplace(DriverOptions{.settings = {.scene = kBattleScene}, .seed = seed});
        EnterRun(*driver, {.stage = kCoinStage, .gear = Gear::Max});
        return PlayRun(*driver).hash;
    };
    const std::uint64_t first = hashOf(7);
    EXPECT_NE(hashOf(8), first);
    EXPECT_EQ(hashOf(7), first);
}

TEST_F(WholeRun, ARunQuitAtEveryStageOfAFloorStillReachesTheNextAndPaysNothingEarly) {
    Start({.gear = Gear::Max});
    // The order matters: one run goes on through the whole list, so each moment has to come later
    // on the floor than the one before it.
    const std::pair<const char*, std::function<bool()>> moments[] = {
        {"mid-floor", [] { return Watcher().gameTimer > 25; }},
        {"at a card choice", [] { return Watcher().IsPlaying() && Time::Scale() == 0; }},
        {"in the boss fight", [] { return Watcher().bossCounter > 0; }},
        {"before the open gate", [] { return static_cast<bool>(FindObjectOfType<GameClearGate>()); }},
        {"inside the gate", [] { return Watcher().IsPlayStopped(); }},
    };
    for (const auto& [name, hasCome] : moments) {
        SCOPED_TRACE(name);
        PlayUntil(hasCome);
        // The resumed run is compared with the stored snapshot, not with the live game, which may
        // have moved on since it was stored.
        const auto stored = Snapshot();
        ASSERT_TRUE(stored);
        QuitAndResume();
        EXPECT_EQ(Watcher().floorNumber, stored->floorNumber);
        EXPECT_EQ(Watcher().killCount, stored->killCount);
        // Still 1 after each resume: going on with a run doesn't count as playing another.
        EXPECT_EQ(Save().Get_TotalPlayCount(), 1);
        EXPECT_TRUE(Save().Get_ItemData_IngameGet().empty());
    }
    // The last resume matched its snapshot, so the snapshot taken inside the gate already held
    // floor 2.
    EXPECT_EQ(Watcher().floorNumber, 2);
}

TEST_F(WholeRun, ARunQuitWhileDeadResumesWithALivingHeroWhoCanFinishIt) {
    Start({.stage = kCoinStage, .gear = Gear::Max, .edit = [](PlayerSaveData& player) { player.SPTalentLevel = 0; }});
    PlayUntil([] { return Watcher().gameTimer > 19.4f; });  // he dies just before a snapshot is due
    Hero().PlayerDeathCall(GameWatcher::GameOverReason::Death);
    // Lets the moment the snapshot was due pass while he is dead; the assertion after it makes
    // sure that he still is.
    Wait(0.9f);
    ASSERT_TRUE(Hero().IsDead());
    QuitAndResume();
    EXPECT_EQ(Watcher().gameTimerChecker, 5);
    EXPECT_EQ(PlayRun(*driver).result, "clear");
}

// One way for a run to end, and how long the result is left standing before the player quits.
struct Ending {
    bool isClear;
    float secondsBeforeQuitting;
};

// GoogleTest finds this by argument lookup and uses it to describe the parameter, so it has to
// stay in the namespace of Ending.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << (ending.isClear ? "clear" : "failure") << ", quit after " << ending.secondsBeforeQuitting << " s";
}

class QuitAtTheEnd : public WholeRun, public testing::WithParamInterface<Ending> {};

TEST_P(QuitAtTheEnd, TheRunIsGoneAndPaysOnce) {
    const auto [isClear, seconds] = GetParam();
    StartQuiet();
    SkipToFloor(3);
    Watcher().GetCoinMod(123);
    // Worked out before the run ends, as the ending changes the balance. With a clear reward of
    // 100, a clear adds 123 + 100 = 223 and a failure 123 + 50 = 173.
    const int due = Save().Get_CoinData() + 123 + Watcher().mStageData->clearItemCoin / (isClear ? 1 : 2);
    Watcher().gameTimer = 364.5f;  // a snapshot falls due behind the result
    if (isClear) {
        Watcher().OnEnterToGate();
    } else {
        Watcher().GameOverToResult(true);
    }
    Wait(seconds);

    // The first launch shows that the pay arrived even after an immediate quit. The second starts
    // from a copy of the first one's data and shows that it isn't paid again.
    for (int launch = 0; launch < 2; ++launch) {
        QuitAndGoHome();
        EXPECT_FALSE(Snapshot());
        EXPECT_EQ(Save().Get_CoinData(), due);
    }
}

INSTANTIATE_TEST_SUITE_P(, QuitAtTheEnd,
                         testing::Values(Ending{true, 0}, Ending{true, 4}, Ending{false, 0}, Ending{false, 4}));

}  // namespace
}  // namespace duskrun
