/*
 * Plays sessions that move between home and a run: the first launch, chests, quitting and
 * resuming, stamina, settings and the day's pass items. The fixture reads and changes the live
 * save through Save(), and RelaunchHome shows what of it survives a restart. PlayUntilSnapshot
 * needs a run in progress and returns once that run can be resumed, while SkipThroughGates carries
 * a run to its end without fighting.
 */
#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "drive/bot.h"
#include "drive/run_setup.h"
#include "engine/ui/image.h"
#include "persistence/store/save_file.h"
#include "services/clock/ntp_date.h"
#include "services/sound/sound_switches.h"
#include "support/home_test.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

class HomeLoop : public HomeTest {
protected:
    static SaveLoader& Save() { return *SaveLoader::Inst; }
    static int Stamina() { return Save().Get_StaminaData(); }

    void RelaunchHome() {
        driver->Relaunch();
        UntilHome(*driver);
    }

    void PlayUntilSnapshot() {
        Bot bot(*driver);
        // A null snapshot means that nothing has been saved yet. The limit of 60 seconds is in
        // unscaled time, so it also runs out while the game's time is stopped.
        for (const double end = Time::UnscaledElapsed() + 60; !Save().Get_StagePlayingData(); bot.Act()) {
            if (Time::UnscaledElapsed() > end) throw DriveError("The run was never saved");
        }
        bot.LetGo();
    }

    /// Fighting through whole floors is slow, and has tests of its own.
    void SkipThroughGates(int floors) {
        // For three floors the loop passes two gates and waits for a new floor after each; the
        // third gate ends the run, so no floor is waited for.
        for (int floor = 1; floor < floors; ++floor) {
            GameWatcher::Inst->OnEnterToGate();
            // Keeps the watcher of the floor being left and waits until that one is gone; asking
            // Inst again could already give the next floor's.
            driver->Until([left = GameWatcher::Inst] { return !left; }, "the next floor");
            UntilPlayBegins(*driver);
        }
        GameWatcher::Inst->OnEnterToGate();
    }

    void ClaimChest() {
        Press("ClaimChest");
        CloseItems();
        DismissPopups(*driver);
    }
};

TEST_F(HomeLoop, ANewPlayerClearsTheFirstStageOpensAChestAndResumesTheSecondAfterQuitting) {
    driver.emplace();
    UntilPlayBegins(*driver);  // the first launch leads straight into a run
    const int coinsAtFirst = Coins();
    PlayUntilSnapshot();
    SkipThroughGates(3);
    driver->TapWhenReady("ResultOK", 20);
    UntilHome(*driver);
    DismissPopups(*driver);
    // At least, not exactly: the run may bring in more than its clear reward.
    EXPECT_GE(Coins(), coinsAtFirst + DataBase::Inst->mSO_StageData.Get_StageData(1)->clearItemCoin);
    EXPECT_EQ(driver->TextOf("Header/Row/Coins"), std::to_string(Coins()));
    EXPECT_TRUE(Save().Get_IsAlreadyUnlock("Stage2"));

    const int coinsAfterRun = Coins();
    Press("OpenChapterChests");
    ClaimChest();
    Press("Back");
    EXPECT_EQ(Coins(), coinsAfterRun + 1000);

    const int stamina = Stamina();
    // Two presses start one run, so 5 stamina is taken once; resuming after the restart takes
    // none.
    PressTwice("Start");
    UntilPlayBegins(*driver);
    EXPECT_EQ(GameWatcher::Inst->mStageData->stage, 2);
    EXPECT_EQ(Stamina(), stamina - 5);
    PlayUntilSnapshot();

    RelaunchHome();
    driver->TapWhenReady("Resume");
    UntilPlayBegins(*driver);
    EXPECT_EQ(GameWatcher::Inst->mStageData->stage, 2);
    EXPECT_EQ(Stamina(), stamina - 5);
    EXPECT_EQ(Coins(), coinsAfterRun + 1000);
}

// The home panel shows the selected stage's row and icon; a save that names a stage without them must still get in.
TEST_F(HomeLoop, ASelectionOfNoStageFallsBackToTheHighestOpenOne) {
    Start({.clearedStages = 2, .edit = [](PlayerSaveData& player) { player.selectedStageNum = 3; }});
    // With two stages cleared, stage 3 is the highest open one, so each bad number must lead back
    // to its label.
    const std::string third = driver->TextOf("StagePanel/StageName/Label");
    for (const int bad : {0, -1, 8, 9999}) {
        Player().selectedStageNum = bad;
        Save().Save();
        RelaunchHome();
        EXPECT_EQ(Player().selectedStageNum, 3) << bad;
        EXPECT_EQ(driver->TextOf("StagePanel/StageName/Label"), third) << bad;
    }
    Press("StagePicture");
    EXPECT_TRUE(driver->IsShown("StageSelect"));
}

TEST_F(HomeLoop, ARunNeedsFiveStamina) {
    Start();
    // Brings the stamina to exactly 4, one short of the price, whatever the player started with.
    Save().Save_StaminaChange(4 - Stamina(), true);
    Press("Start");
    driver->Wait(1.5f);
    ASSERT_EQ(World::Current().SceneName(), kHomeScene);
    EXPECT_FALSE(driver->CanTap("Start")) << "the stamina offer lies over it";
    EXPECT_EQ(Stamina(), 4);

    Save().Save_StaminaChange(1, true);
    RelaunchHome();
    Press("Start");
    UntilPlayBegins(*driver);
    EXPECT_EQ(Stamina(), 0);
}

TEST_F(HomeLoop, LanguageMusicAndEffectsSwitchAtOnceAndSurviveARestart) {
    Start();
    // Pressing a switch flips it, so the checks below hold only if both begin as on.
    ASSERT_TRUE(IsMusicOn() && AreEffectsOn());
    const std::string englishName = driver->TextOf("StageName");
    for (const char* control : {"Settings", "MusicSwitch", "EffectsSwitch", "Row/Language", "Option 1"}) Press(control);

    const auto expectSwitched = [&] {
        EXPECT_FALSE(IsMusicOn());
        EXPECT_FALSE(AreEffectsOn());
        EXPECT_NE(driver->TextOf("Start").find("スタート"), std::string::npos);
        EXPECT_NE(driver->TextOf("StageName"), englishName);
    };
    expectSwitched();
    RelaunchHome();
    expectSwitched();
}

TEST_F(HomeLoop, ResumingAtOnceKeepsTheDaysPassItemsForTheNextVisit) {
    Start();
    Press("Start");
    UntilPlayBegins(*driver);
    PlayUntilSnapshot();
    // Makes today's items due again, so that a later visit home has something to pay.
    Player().isAlreadyObtainMonthlyPassItem = false;
    Save().Save();
    const int gems = Gems();

    RelaunchHome();
    driver->TapWhenReady("Resume");
    UntilPlayBegins(*driver);
    // Long enough for home's delayed payment to arrive if it were wrongly still on its way.
    driver->Wait(1.5f);
    EXPECT_FALSE(Player().isAlreadyObtainMonthlyPassItem);
    EXPECT_EQ(Gems(), gems);

    RelaunchHome();
    driver->Until("ItemsObtained");
    EXPECT_GT(Gems(), gems);
}

// The launch that moves an older save in runs its day as any launch does: the day's pass items and login are paid
// once, neither twice on the same day, when the moved record had not been paid its own day, nor never, when it had; and
// the week that it passed is reset then.
TEST_F(HomeLoop, TheLaunchThatMovesAnOlderSaveInPaysItsDayOnce) {
    // Returns the gems and login days that one launch adds. The counts before it are read first,
    // as the launch changes the same save.
    const auto launchAndCount = [&](TimeSpan timeAway) {
        const int gems = Gems();
        const int logins = Player().achieveStatistics.loginDays;
        driver->Relaunch(timeAway);
        UntilHome(*driver);
        driver->Wait(1.5f);  // past the wait before the day's pass items
        CloseItems();
        return std::pair{Gems() - gems, Player().achieveStatistics.loginDays - logins};
    };
    Start();
    // An ordinary day away sets the measure: each later launch must pay this same number of gems,
    // or none.
    const auto [passItems, loginDay] = launchAndCount(TimeSpan::FromDays(1));
    ASSERT_GT(passItems, 0);
    ASSERT_EQ(loginDay, 1);

    for (const bool paidOnItsDay : {false, true}) {
        SCOPED_TRACE(paidOnItsDay ? "its own day paid" : "its own day not paid");
        Start();  // in a folder of its own, where no older save has been moved in yet
        // A copy, so the edits go into the old file and not into the running game's save.
        PlayerSaveData older = Player();
        older.dayParameterInitializeDate = ToTickText(NtpDate::Now().AddDays(-7));  // a day and a week ago
        older.isAlreadyObtainMonthlyPassItem = paidOnItsDay;
        // Weekly progress for the reset to drop; afterwards the record itself is expected to be
        // gone.
        FindOrAddRecord(older.S_missionDatas, &S_MissionData::missionId, "week_DefeatBoss")->missionCount = 1;
        SaveFile(driver->DataDir() / SaveLoader::path_playerData_old, {})
            .Write(SaveLoader::key_playerSaveData, ToRecordText(older));

        EXPECT_EQ(launchAndCount({}), std::pair(passItems, 1)) << "the move's launch";
        EXPECT_EQ(FindRecord(Player().S_missionDatas, &S_MissionData::missionId, "week_DefeatBoss"), nullptr)
            << "the week is reset";
        // Were the old file still there, the next launch could move it in again and pay the day
        // twice.
        ASSERT_FALSE(std::filesystem::exists(driver->DataDir() / SaveLoader::path_playerData_old));
        EXPECT_EQ(launchAndCount({}), std::pair(0, 0)) << "again on the same day";
        EXPECT_EQ(launchAndCount(TimeSpan::FromDays(1)), std::pair(passItems, 1)) << "the next day";
    }
}

TEST_F(HomeLoop, TheHeaderEndsOnTheWalletWhenAPaymentOvertakesAGain) {
    Start();
    Save().Save_CoinChange(500, true);
    Save().Save_FreeGemChange(50, true);
    driver->Wait(0.5f);
    // The header may still be counting up when the payment comes. It must end at 300 coins and 30
    // gems more than at the start, not at the first targets of 500 and 50.
    Save().Save_CoinChange(-200, true);
    Save().Save_FreeGemChange(-20, true);
    driver->Wait(2.5f);
    EXPECT_EQ(driver->TextOf("Header/Row/Coins"), std::to_string(Coins()));
    EXPECT_EQ(driver->TextOf("Header/Row/Gems"), std::to_string(Gems()));
}

TEST_F(HomeLoop, APieceInAChapterChestShowsItsOwnSlot) {
    Start({.clearedStages = 1, .edit = [](PlayerSaveData&) { Save().Save_StageData(true, 1, 0, 600, 3, 1); }});
    Press("OpenChapterChests");
    ClaimChest();

    const UI_ItemElement& cell = *driver->Find("Rewards/Reward").GetComponent<UI_ItemElement>();
    const int part = DataBase::Inst->mSO_EquipItemData.Get_EquipItemData(cell.itm->itemId)->part;
    // Part 0 would prove little, since an icon that showed the first slot for whatever piece would
    // pass as well.
    ASSERT_NE(part, 0) << "the second chest should begin with something other than a weapon";
    EXPECT_TRUE(cell.image_euipTypeIcon->sprite == DataBase::Inst->mSO_UI_EquipType.Get_EquipType(part));
}

}  // namespace
}  // namespace duskrun
