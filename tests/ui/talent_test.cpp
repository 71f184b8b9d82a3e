/*
 * Drives the talent track as a player would, tapping a step and then Learn, and checks the player
 * record, the items left and what the track shows. Start comes first in each test, because the
 * helpers look up the manager in the running scene. Rank, levels and items are written straight
 * into the player's state before the purchase that depends on them.
 */
#include "equipment_fixture.h"
#include "ui/economy/talent/ui_enhance_manager.h"

namespace duskrun {
namespace {

class TalentTest : public EquipmentTest {
protected:
    static UI_EnhanceManager& Track() { return *FindObjectOfType<UI_EnhanceManager>(true); }
    // Steps count from 1 and the list from 0, so step 2 reads element 1.
    static TalentState StateOf(int step) {
        return Track().list_talentEnhanceElement.at(step - 1)->button_talent->talent_state;
    }

    void OpenTrack() {
        Show(MenuType::Talent);
        driver->Wait(0.8f);
    }
    /// Buys while the track is still gliding to the button.
    void Buy(const std::string& button) {
        driver->Tap(button);
        driver->Wait(0.2f);
        driver->Tap("Learn");
        driver->Wait(0.4f);
    }
};

TEST_F(TalentTest, StepsAreBoughtInOrderWithinRankAndMeans) {
    Start();
    Player().rank = 1;
    Player().talentLevel = 1;
    Hold(DataBase::COIN_ID, 259);
    OpenTrack();
    Buy("Step2/Talent");
    Track().TalentEnhance_Try(2, 120, true);  // a second press
    EXPECT_EQ(Count(DataBase::COIN_ID), 139);
    EXPECT_EQ(StateOf(2), TalentState::AlreadyGet);

    // Step 3 costs 140 and 139 coins are left, so this purchase is refused and the level stays at
    // 2. One more coin lets the same Learn button go through.
    Buy("Step3/Talent");
    EXPECT_EQ(Player().talentLevel, 2);
    Hold(DataBase::COIN_ID, 140);
    driver->Tap("Learn");
    EXPECT_EQ(Player().talentLevel, 3);
    EXPECT_EQ(Count(DataBase::COIN_ID), 0);
    EXPECT_EQ(StateOf(4), TalentState::UnenableGet);
}

TEST_F(TalentTest, LearnBuysTheStepFromTheFirstFrameTheBubbleShows) {
    Start();
    Player().rank = 1;
    for (const int frames : {0, 1, 2, 4, 8}) {
        SCOPED_TRACE(fmt::format("{} frames after the bubble appears", frames));
        // Level and coins are put back for each delay, so that every round buys step 1 afresh.
        Player().talentLevel = 0;
        Hold(DataBase::COIN_ID, 1000);
        OpenTrack();
        driver->Tap("Step1/Talent");
        driver->Until("Learn");
        driver->Step(frames);
        driver->Tap("Learn");
        EXPECT_EQ(Player().talentLevel, 1);
        driver->Wait(0.4f);
    }
}

TEST_F(TalentTest, ASpecialTalentBeforeAnyStepLeavesTheBarEmpty) {
    Start();
    Player().rank = 2;
    Hold(DataBase::EVOLUTION_ID, 1);
    OpenTrack();
    driver->ScrollTo("Step4/Branch/Special");
    Buy("Step4/Branch/Special");
    EXPECT_EQ(Player().SPTalentLevel, 1);
    EXPECT_EQ(Count(DataBase::EVOLUTION_ID), 0);
    // The bar follows the ordinary steps, so a special talent alone gives it no height.
    EXPECT_EQ(Track().nowAlreadyGetPlayerBorderRctHightCtrl->SizeDelta().y, 0);
}

TEST_F(TalentTest, ANewBuildStopsTheOldOneAndClosesTheDetail) {
    Start();
    OpenTrack();
    driver->Tap("Step1/Talent");
    driver->Until("TalentDetail");
    UIOutGameManager::Inst->ReInitialize();
    driver->Step(5);
    OpenTrack();
    // One child for each talent record shows that no units of the interrupted build are left
    // beside the new ones.
    EXPECT_EQ(Track().trans_talentUnitParent->ChildCount(), DataBase::Inst->mSO_TalentData.talentDatas.Count());
    EXPECT_FALSE(driver->IsShown("TalentDetail"));
}

}  // namespace
}  // namespace duskrun
