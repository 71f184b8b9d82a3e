/*
 * Checks which entries the home screen shows, what they open and how the screen recovers when a
 * popup closes. HomeScreenTest adds only look-ups, so its cases call Start themselves with the
 * progress they need, while AfterTheWeek does so in SetUp. Expectations are compared with drawn
 * texts and rectangles, with the public fields of the components, and with the save behind them.
 * Start can be called again within a case to begin anew with other progress.
 */
#include "data/data_base.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "framework/ui/button/button.h"
#include "framework/ui/button/simple_handlers.h"
#include "services/clock/ntp_date.h"
#include "support/home_test.h"
#include "ui/economy/shop/ui_charge_reward.h"
#include "ui/outgame/ui_out_game_manager.h"
#include "ui/outgame/ui_stage_reward.h"

namespace duskrun {
namespace {

class HomeScreenTest : public HomeTest {
protected:
    // World coordinates let nodes under different parents be compared directly.
    Rect RectOf(std::string_view name) const { return RectTransform::Of(driver->Find(name)).WorldRect(); }

    // Asks whether the button accepts presses, not whether it is visible: a locked tab is still
    // drawn.
    bool IsOpen(std::string_view button) const { return driver->Find(button).GetComponent<QXButton>()->interactive(); }
};

/// Eight days on, with the first purchase claimed: "7 Days" and "Gift" have hidden themselves.
class AfterTheWeek : public HomeScreenTest {
protected:
    void SetUp() override {
        // The edit runs within Start, at a point where SaveLoader::Inst can already record the
        // claim, so the home screen is first judged with both entries finished.
        Start({.clearedStages = 3, .edit = [](PlayerSaveData& player) {
                   EndSevenDayEvent(player);
                   SaveLoader::Inst->Save_ClaimItem(UI_ChargeReward::CLAIMCHARGEREWARDCODE);
               }});
        DismissPopups(*driver);
    }
};

TEST_F(AfterTheWeek, TheSideButtonStillOpensTheEventWhoseReachedChestPays) {
    EXPECT_FALSE(driver->IsShown("OpenSevenDays"));
    Press("SideSevenDays");
    ASSERT_TRUE(driver->IsShown("SevenDays"));
    // A mission is done and unclaimed, but its row is no longer drawn, so it offers no claim.
    EXPECT_FALSE(driver->IsShown("Claim"));
    // With the week over, no day is locked any more, in contrast to the first day, when only Day1
    // accepts a press.
    for (int day = 1; day <= 7; ++day) EXPECT_TRUE(IsOpen(fmt::format("Day{}", day))) << day;

    const int coins = Coins();
    Press("Chest1");
    CloseItems();
    EXPECT_GT(Coins(), coins);
    // The coins alone would not show that the chest is used up; the save must also record it as
    // claimed.
    EXPECT_TRUE(SaveLoader::Inst->Get_ClaimStartDashChestGetState(1));
    Press("SevenDays/Panel/Close");
    EXPECT_FALSE(driver->IsShown("SevenDays"));

    // Another side button must still respond after the event has been opened and closed this way.
    Press("SideMissions");
    EXPECT_TRUE(driver->IsShown("Missions"));
}

TEST_F(HomeScreenTest, TheEventOpenedFromItsSideButtonRedrawsTheHomeBadgeWhenItCloses) {
    Start({.clearedStages = 1});
    // The popup's opening finds today's missions done.
    Press("SideSevenDays");
    Press("SevenDays/Panel/Close");
    ASSERT_TRUE(driver->IsShown("OpenSevenDays/Plate/Badge"));

    Press("SideSevenDays");
    // Claims until no row offers one, whatever number of missions is done. The 0.7 s let a claimed
    // row go before the next look, and only then should the badge have nothing to announce.
    while (driver->IsShown("Claim")) {
        Press("Claim");
        driver->Wait(0.7f);
    }
    Press("SevenDays/Panel/Close");
    EXPECT_FALSE(driver->IsShown("OpenSevenDays/Plate/Badge"));
}

TEST_F(AfterTheWeek, TheEntriesBelowAHiddenOneCloseUp) {
    EXPECT_FALSE(driver->IsShown("OpenFirstPurchase"));
    constexpr float kColumnGap = 18;
    // Both neighbours between the sale entry and the side buttons may be hidden, so a single gap
    // of 18 must remain. A place kept for a hidden entry would make the distance larger.
    EXPECT_FLOAT_EQ(RectOf("SideButtons").max.y, RectOf("OpenSaleEntry").min.y - kColumnGap);
}

TEST_F(HomeScreenTest, TheSideButtonsAndTheirBackdropShowOnceUnlocked) {
    struct Case {
        int clearedStages;
        bool isMissionShown, isWeekShown;
    };
    // Each step starts the game afresh with the blanket unlock off, so the number of cleared
    // stages decides. One stage brings the week's button, two bring the missions as well, and the
    // backdrop is drawn as soon as there is a button to lie behind.
    for (const Case& step : {Case{0, false, false}, Case{1, false, true}, Case{2, true, true}}) {
        SCOPED_TRACE(step.clearedStages);
        Start({.clearedStages = step.clearedStages, .isAllUnlocked = false});
        DismissPopups(*driver);
        EXPECT_EQ(driver->IsShown("SideMissions"), step.isMissionShown);
        EXPECT_EQ(driver->IsShown("SideSevenDays"), step.isWeekShown);
        EXPECT_EQ(driver->IsShown("SideButtons/Backdrop"), step.isMissionShown || step.isWeekShown);
    }
}

TEST_F(HomeScreenTest, OnTheFirstDayTheLaterDayTabsAreLockedAtHalfBrightness) {
    Start({.clearedStages = 1});
    Press("OpenSevenDays");
    // The colours are read from the live graphics, so the popup gets time to settle first.
    driver->Wait(0.5f);
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const std::string tab = fmt::format("Day{}", day);
        // Brightness scales red, green and blue only. A locked tab is (0.5, 0.5, 0.5, 1): darker,
        // but not see-through.
        const float c = day == 1 ? 1.0f : 0.5f;
        EXPECT_EQ(IsOpen(tab), day == 1);
        const Color face = driver->Find(tab).GetComponent<QXButtonSimpleTint>()->graphics.at(0)->color;
        EXPECT_EQ(std::tuple(face.r, face.g, face.b, face.a), std::tuple(c, c, c, 1.0f));
    }
}

TEST_F(HomeScreenTest, TheBestResultStaysInEnglishInJapanese) {
    Start();
    Localization::SetLanguage(Localization::kJapanese);
    // The menu is set up again so that its texts are produced under the new language.
    UIOutGameManager::Inst->ReInitialize();
    const std::string best = driver->TextOf("StagePanel/Best/Text");
    // The language is global and would carry over into later cases, so it goes back as soon as the
    // text has been copied.
    Localization::SetLanguage(Localization::kEnglish);
    // The required count comes from the data table, so rebalancing the first mission does not
    // break the expectation.
    const int required = DataBase::Inst->mSO_InGameMissionData.GetInGameMissionData(1, 1)->requireCount;
    EXPECT_EQ(best, fmt::format("Best: 1F - 0/{}", required));
}

TEST_F(HomeScreenTest, TheDailyEventsOwnBackBringsHomeBackAndLeavesTheFootersBack) {
    Start({.clearedStages = 5});
    Press("OpenDailyEvent");
    // Two separate ways back: the event's own button returns to the home menu but leaves the
    // footer without its tabs, and the footer's Back then restores them. The temporary menu must
    // already be cleared after the first.
    Press("LeaveEvent");
    EXPECT_FALSE(driver->IsShown("DailyEvent"));
    EXPECT_TRUE(driver->IsShown("HomeMenu"));
    EXPECT_EQ(UIOutGameManager::Inst->temporarilyMenu, MenuType::none);
    EXPECT_FALSE(driver->IsShown("Footer/Tabs"));

    Press("Back");
    EXPECT_TRUE(driver->IsShown("Footer/Tabs"));
    EXPECT_TRUE(driver->IsShown("HomeMenu"));
}

TEST_F(HomeScreenTest, TheDailyEventCountsDownToTheNetworkDaysEndWithoutItsDays) {
    Start({.clearedStages = 5});
    Press("OpenDailyEvent");
    struct Case {
        TimeSpan timeOfDay;
        std::string_view shown;
    };
    // At midnight a whole day is left, and its days part is not shown.
    for (const Case& step : {Case{TimeSpan::FromSeconds(23 * 3600 + 59 * 60 + 30), "00:00:30"},
                             Case{TimeSpan{}, "00:00:00"}, Case{TimeSpan::FromSeconds(1), "23:59:59"},
                             Case{TimeSpan::FromSeconds(12 * 3600 + 34 * 60 + 56), "11:25:04"}}) {
        SCOPED_TRACE(step.shown);
        const DateTime now = NtpDate::Now();
        // The frame moves the clock on by its own length.
        const TimeSpan frame = TimeSpan::FromSeconds(driver->GetClock().frameSeconds);
        // Aims one frame short of the wanted time on the following day, and the step then covers
        // that frame. In the midnight case the jump ends just before the day turns and the step
        // crosses it. The assertion after it makes sure the clock stands exactly there before the
        // text is judged.
        driver->JumpClock(now.Date().AddDays(1) + step.timeOfDay - frame - now);
        driver->Step();
        ASSERT_EQ(NtpDate::Now().TimeOfDay(), step.timeOfDay);
        EXPECT_EQ(driver->TextOf("DailyEvent/TimeLeft/Time"), step.shown);
    }
}

TEST_F(HomeScreenTest, PendingChapterChestsComeInTheOrderEarnedAndTheStripMovesOnAfterAClaim) {
    // Two chests are earned and unopened: the second of chapter 3 and the first of chapter 4. The
    // strip must open on the earlier one.
    Start({.clearedStages = 4, .edit = [](PlayerSaveData& player) {
               AddRecord(player.S_StageRewardGetDatas, {.stageRewardNum = S_StageRewardGetData::Key(3, 0, 2)});
               AddRecord(player.S_StageRewardGetDatas, {.stageRewardNum = S_StageRewardGetData::Key(4, 0, 1)});
           }});
    Press("OpenChapterChests");
    const UI_StageReward& chests = *driver->Find("ChapterChests").GetComponent<UI_StageReward>();
    // Integer division gives the centre card: index 2 of five. These references stay in use across
    // the claims, because the same popup remains open and rewrites its cards.
    const UI_StageRewardInfoUnit& middle = *chests.ui_infoUnits[UI_StageReward::kCards / 2];
    EXPECT_EQ(std::tuple(chests.stageNum, chests.rewardNum, middle.chapterText->GetText()),
              std::tuple(3, 2, std::string("Chapter 3")));
    EXPECT_TRUE(driver->IsShown("ClaimChest"));

    Press("ClaimChest");
    CloseItems();
    // Gives the strip time to move on before its numbers are compared.
    driver->Wait(1);
    EXPECT_EQ(SaveLoader::Inst->Get_StageRewardGetData(3, 0, 2)->getState, S_StageRewardGetData::kOpened);
    EXPECT_EQ(std::tuple(chests.stageNum, chests.rewardNum, middle.chapterText->GetText()),
              std::tuple(4, 1, std::string("Chapter 4")));
    // After the move each card must be back at its starting place; an offset left behind would add
    // up with every claim.
    for (const auto& card : chests.ui_infoUnits) EXPECT_EQ(card->GetNode().LocalPosition(), card->initialPosi);

    Press("ClaimChest");
    CloseItems();
    driver->Wait(1);
    // None is left to claim: the chest after the last one opened waits, locked.
    EXPECT_EQ(std::tuple(chests.stageNum, chests.rewardNum), std::tuple(4, 2));
    EXPECT_FALSE(driver->IsShown("ClaimChest"));
    EXPECT_TRUE(middle.obj_lock->IsActiveSelf());
}

TEST_F(HomeScreenTest, TheChestStripShowsTheTwoChestsOnEachSideOnScreen) {
    Start({.clearedStages = 2,
           .edit = [](PlayerSaveData&) { SaveLoader::Inst->Save_StageData(true, 2, 0, 600, 5, 10); }});
    Press("OpenChapterChests");
    const auto& cards = driver->Find("ChapterChests").GetComponent<UI_StageReward>()->ui_infoUnits;
    const std::array<std::string, UI_StageReward::kCards> expected{
        "Chapter 1 Floor 2", "Chapter 1 Clear", "Chapter 2 Floor 1", "Chapter 2 Floor 2", "Chapter 2 Clear"};
    const Rect screen = RectOf("Home");
    // Starting from the screen's left edge, each card must begin at or after the end of the one
    // before. One pass thus proves the order, the absence of overlaps and the left bound; the
    // check after the loop adds the right bound.
    float lastRight = screen.min.x;
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(cards[i]->GetNode().IsActive());
        EXPECT_EQ(cards[i]->chapterText->GetText() + " " + cards[i]->conditionText->GetText(), expected[i]);
        const Rect card = RectTransform::Of(cards[i]->GetNode()).WorldRect();
        EXPECT_GE(card.min.x, lastRight);
        lastRight = card.max.x;
    }
    EXPECT_LE(lastRight, screen.max.x);
}

}  // namespace
}  // namespace duskrun
