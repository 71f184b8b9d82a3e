/*
 * Uses the two developer popups of the home scene, the item getter and the console opened with F1,
 * and checks what they write to the save. The helpers start the game at home and open a popup; the
 * expected values are then read from SaveLoader and not from the screen. Balances carry over
 * between the popups, so later checks include earlier grants.
 */
#include "cheat_test.h"
#include "data/data_base.h"
#include "persistence/save_loader.h"
#include "persistence/stored_dates.h"
#include "services/scene_names.h"
#include "ui/outgame/ui_get_items.h"

namespace duskrun {
namespace {

class HomeCheats : public CheatTest {
protected:
    void Launch(bool dev = true) {
        driver.emplace(DriverOptions{.settings = {.scene = kHomeScene, .dev = dev}});
        Until([] { return World::Current().SceneName() == kHomeScene; });
        Wait(1);
    }
    void OpenConsole() {
        driver->PressKey(Key::F1);
        Wait(0.5f);
    }
    void OpenItemGetter() {
        driver->Tap("OpenItemGetter");
        Wait(0.5f);
    }
    static SaveLoader& Save() { return *SaveLoader::Inst; }
    static SharedList<S_EquipItemData>& Pieces() { return Save().Player().S_EquipItemDatas; }
    // Takes the piece with the highest id as the newest and returns its item id, rarity and level.
    // The list must not be empty.
    static std::tuple<int, Rarity, int> NewestPiece() {
        const auto piece = std::ranges::max(Pieces(), {}, &S_EquipItemData::id);
        return {piece->itemId, piece->rarity, piece->level};
    }
};

TEST_F(HomeCheats, CannotBeReachedWithoutTheSwitch) {
    Launch(false);
    OpenConsole();
    EXPECT_FALSE(driver->IsShown("DeveloperTools"));
}

TEST_F(HomeCheats, TheItemGetterWritesIntoTheSave) {
    Launch();
    const int coins = Save().Get_CoinData();
    const size_t pieces = Pieces().size();
    OpenItemGetter();
    // With nothing typed yet only the coin button has an effect: no piece is added and no stage is
    // marked as cleared.
    for (const char* button : {"GetCoin", "GetEquip", "GetOneItem", "ClearStage"}) Press(button);
    EXPECT_EQ(Save().Get_CoinData(), coins + 10000);
    EXPECT_EQ(Pieces().size(), pieces);
    EXPECT_EQ(Save().GetMaxStageClearData(), 0);

    Enter("EquipId", "101");
    Press("Row/Epic");
    Press("GetEquip");
    EXPECT_EQ(NewestPiece(), std::tuple(101, Rarity::epic, 1));

    // The tap lies outside the popup and closes it. After reopening, the typed item id 101 is
    // still in use but the rarity is back to normal, as the next piece shows.
    driver->TapAt({540, 60});
    OpenItemGetter();
    Enter("EquipLevel", "7");
    Press("GetEquip");
    EXPECT_EQ(NewestPiece(), std::tuple(101, Rarity::normal, 7));

    Enter("ItemId", "1104");
    Press("GetOneItem");
    Enter("StageNum", "2");
    Press("ClearStage");
    EXPECT_EQ(Save().Get_NormalGachaKeyData(), 1);
    EXPECT_EQ(Save().GetMaxStageClearData(), 2);
}

TEST_F(HomeCheats, TheConsoleGrantsAndUnlocks) {
    Launch();
    const size_t pieces = Pieces().size();
    const DateTime start = FromDateText(Save().Player().startDash7DayCarnivalData.startTime);
    OpenConsole();
    // Typing into the field sets the balance to exactly 5, and the grants below come on top of it.
    Enter("Row/Coin", "5");
    for (const char* button : {"Obtain50000Gold", "ObtainManyItems", "RankUp", "ObtainRareGachaItem", "AddMaterial",
                               "AddRandomNormalEquip", "AddDay7DayCarnival", "AddDay7DayCarnival", "UnLockAll"}) {
        Press(button);
    }
    Wait(3);
    // The balance is 5 + 50000 + 999999 = 1050004, so neither grant may replace the balance or cap
    // it.
    EXPECT_EQ(Save().Get_CoinData(), 5 + 50000 + 999999);
    EXPECT_EQ(Save().Player().rank, 2);
    EXPECT_EQ(Save().Get_RareGachaKeyData(), 1);
    EXPECT_EQ(Save().Get_EnhanceItemdata(0), 600);
    EXPECT_EQ(Pieces().size(), pieces + 20);
    // The day button was pressed twice, and each press moves the start of the event one day into
    // the past.
    EXPECT_EQ(FromDateText(Save().Player().startDash7DayCarnivalData.startTime), start.AddDays(-2));
    EXPECT_TRUE(Save().Get_IsAlreadyUnlock("Shop"));
    Press("LockAll");
    EXPECT_FALSE(Save().Get_IsAlreadyUnlock("Shop"));
}

TEST_F(HomeCheats, BalancesAreSetNoLowerThanZeroAndThenToppedUp) {
    Launch();
    OpenConsole();
    // A negative balance is stored as zero. The 10000 and 1000 gems granted afterwards therefore
    // give 11000.
    Enter("Content/Row/Gem", "-2147483647");
    Enter("Content/Row/Stamina", "100");
    for (const char* button : {"Obtain10000Gem", "ObtainImportantEvolveItem", "ObtainGachaItem"}) Press(button);
    EXPECT_EQ(Save().Get_ItemCount(DataBase::EVOLUTION_ID), 1);
    EXPECT_EQ(Save().Get_NormalGachaKeyData(), 1);

    // A second F1 closes the console, so that the item getter can be reached.
    driver->PressKey(Key::F1);
    OpenItemGetter();
    for (const char* button : {"GetGem", "GetStamina"}) Press(button);
    EXPECT_EQ(Save().Get_FreeGemData(), 10000 + 1000);
    EXPECT_EQ(Save().Get_StaminaData(), 100 + 30);
}

TEST_F(HomeCheats, TheBuilderStepsThroughTheTableAndClampsTheLevel) {
    Launch();
    // An id without a table entry moves to one that has it. 6 and 100 lie in the same gap, yet 6
    // goes up to 101, while 100, typed when 101 is showing, goes down to 5. Beyond the last entry,
    // or for text that is no number, the field falls back to 0. The order of the pairs matters.
    OpenConsole();
    for (const auto& [typed, chosen] :
         {std::pair{"6", "101"}, {"100", "5"}, {"505", "0"}, {"x", "0"}, {"104", "104"}}) {
        Enter("id", typed);
        EXPECT_EQ(driver->TextOf("id"), chosen) << typed;
    }
    // One step up from 104 skips the unused ids and lands on 201.
    Press("idUp");
    Enter("Rare", "9");
    Enter("ItemLevel", "999");
    Press("RareDown");
    Press("GetItem");
    // The limit for level 999 comes from the epic column, although the level was typed before
    // RareDown brought the rarity to epic. It must be applied to the final choice.
    const int highest = DataBase::Inst->mSO_EquipItemParameter.OfPart(2)->maxLevel_epic;
    EXPECT_EQ(NewestPiece(), std::tuple(201, Rarity::epic, highest));
    EXPECT_TRUE(UI_GetItems::Inst->GetIsShow());

    // This button ignores the builder's rarity and level and adds a normal piece of level 1.
    Press("AddEquip");
    EXPECT_EQ(NewestPiece(), std::tuple(201, Rarity::normal, 1));
}

}  // namespace
}  // namespace duskrun
