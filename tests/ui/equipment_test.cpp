/*
 * Checks the equipment menu against the save behind it: sorting, wearing and taking off, and
 * buying or refunding levels. A test starts the home scene, puts pieces, coins and blueprints into
 * the save, opens the menu and taps its buttons. The pieces it holds are those in the bag, so
 * after a tap their level and worn state can be read directly. Quick repeated taps and early exits
 * are part of the cases, because values count up and panels open over time.
 */
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "equipment_fixture.h"
#include "ui/economy/equipment/ui_equip_item_detail.h"
#include "ui/widgets/ui_grade_skill.h"

namespace duskrun {
namespace {

using testing::ElementsAre;

constexpr int kCoins = DataBase::COIN_ID;
constexpr int kWeaponBlueprints = DataBase::ENHANCEITEM_BASEID;

TEST_F(EquipmentTest, TheSortButtonCyclesThroughTheThreeOrders) {
    Start();
    Own(kOveralls, Rarity::epic, 2);
    Own(kWhistle, Rarity::good, 9);
    Own(kAmber, Rarity::epic, 1, 1);
    Show(MenuType::equip);
    // Each row is checked before its tap on Sort, and the fourth repeats the first to show that
    // the third tap wraps round. Of the two epic pieces, the amber with its star comes before the
    // overalls under rarity, although its level is lower.
    const std::pair<std::string, std::vector<int>> orders[] = {{"rarity", {kAmber, kOveralls, kWhistle, 0}},
                                                               {"level", {kWhistle, kOveralls, kAmber, 0}},
                                                               {"itemId", {0, kWhistle, kAmber, kOveralls}},
                                                               {"rarity", {kAmber, kOveralls, kWhistle, 0}}};
    for (const auto& [title, expected] : orders) {
        std::vector<int> shown;
        for (const auto& cell : Menu().list_ui_euipItemElement.Listed()) shown.push_back(cell->S_equipItemData->itemId);
        EXPECT_EQ(Menu().tmp_sortButtonTitle->GetText(), title);
        EXPECT_EQ(shown, expected);
        driver->Tap("Sort");
    }
}

TEST_F(EquipmentTest, InJapaneseTheDetailKeepsTheRarityAndTheSortItsEnglishNames) {
    Start();
    Localization::SetLanguage(Localization::kJapanese);
    const OwnedPiece amber = Own(kAmber, Rarity::epic, 3);
    Show(MenuType::equip);
    EXPECT_EQ(Menu().tmp_sortButtonTitle->GetText(), "rarity");
    OpenDetail(amber);
    const UI_EquipItemDetail& detail = *FindObjectOfType<UI_EquipItemDetail>(true);
    const EquipItemData& kind = *DataBase::Inst->mSO_EquipItemData.Get_EquipItemData(kAmber);
    EXPECT_EQ(detail.tmp_itemRarity->GetText(), "Epic");
    EXPECT_EQ(detail.tmp_itemName->GetText(), kind.name());
    ASSERT_FALSE(detail.listGradeSkillDisp.empty());
    for (const auto& line : detail.listGradeSkillDisp) {
        EXPECT_EQ(line->bonusEffectText->GetText(), line->GetRarityBonusText(line->rarity));
        EXPECT_EQ(line->GetRarityBonusText(Rarity::legend), kind.legendRarityText());
        // Tests both directions: lines up to the piece's own epic rarity are white, and those
        // above it must not be.
        EXPECT_EQ(line->bonusEffectText->color == Color::White(), line->rarity <= Rarity::epic);
    }
    Localization::Reset();
}

TEST_F(EquipmentTest, EquippingReplacesThePieceOfThatPartAndItsModel) {
    Start();
    const OwnedPiece first = Bag().front();
    const OwnedPiece gun = Own(1, Rarity::better);
    Show(MenuType::equip);
    EXPECT_TRUE(Menu().obj_characterEquipModel[0]->IsActive());
    OpenDetail(gun);
    driver->Tap("Wear");
    driver->Wait(1.1f);
    EXPECT_TRUE(gun->isEquiped);
    EXPECT_FALSE(first->isEquiped);
    EXPECT_EQ(driver->TextOf("Attack/Value"), "170");
    EXPECT_FALSE(Menu().obj_characterEquipModel[0]->IsActive());
    // The starting weapon's model is entry 0 of the plain list, while item 1 at this rarity
    // appears in the evolved list, so both lists have to change.
    EXPECT_TRUE(Menu().obj_characterEquipModel_evo[1]->IsActive());
}

TEST_F(EquipmentTest, TakingAPieceOffDuringTheCountLeavesTheRightValue) {
    Start();
    const OwnedPiece overalls = Own(kOveralls);
    Show(MenuType::equip);
    driver->Wait(1);
    for (const char* button : {"Wear", "TakeOff"}) {
        // Opening the detail waits just 0.3 s, so the piece comes off while the value is still
        // counting up from being worn. The older count must not finish last and leave its higher
        // number.
        OpenDetail(overalls);
        driver->Tap(button);
    }
    driver->Wait(1.1f);
    EXPECT_EQ(driver->TextOf("Hp/Value"), "100");
}

TEST_F(EquipmentTest, AMenuThatIsLeftAtOnceStaysHidden) {
    Start();
    // Left again before any step, so the opening must not show the menu after home has been
    // chosen.
    UIOutGameManager::Inst->MainMenuChange(MenuType::equip);
    Show(MenuType::home);
    EXPECT_FALSE(Menu().GetNode().IsActive());
}

TEST_F(EquipmentTest, EachLevelIsPaidAtItsOwnPrice) {
    // The first levels cost 80, 100, 130 and 160 coins, and one blueprint each.
    const struct {
        // A button, what is held before the tap, and what is left after it. With 310 coins
        // LevelUpMax pays 80 + 100 + 130 and reaches level 4; with 309 it stops at level 3 with
        // 129 left, one short of the next price.
        const char* button;
        int level, coins, blueprints;
        int levelAfter, coinsAfter, blueprintsAfter;
    } cases[] = {{"LevelUp", 1, 500, 5, 2, 420, 4},    {"LevelUp", 1, 79, 5, 1, 79, 5},
                 {"LevelUp", 1, 500, 0, 1, 500, 0},    {"LevelUpMax", 1, 310, 5, 4, 0, 2},
                 {"LevelUpMax", 1, 309, 5, 3, 129, 3}, {"LevelUpMax", 2, 900, 1, 3, 800, 0}};
    Start();
    const OwnedPiece weapon = Bag().front();
    Show(MenuType::equip);
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} with {} coins and {} blueprints", c.button, c.coins, c.blueprints));
        // The same piece is set anew for every row, so no row builds on the one before.
        weapon->level = c.level;
        Hold(kCoins, c.coins);
        Hold(kWeaponBlueprints, c.blueprints);
        OpenDetail(weapon);
        driver->Tap(c.button);
        EXPECT_EQ(driver->IsShown("NotEnough"), c.levelAfter == c.level);
        // In the first row 420 coins and 4 blueprints remain, enough for another level at 100, so
        // a second purchase would show up as level 3.
        if (c.levelAfter != c.level) driver->Tap(c.button);  // a double tap buys nothing more
        driver->Wait(0.5f);
        EXPECT_THAT((std::array{weapon->level, Count(kCoins), Count(kWeaponBlueprints)}),
                    ElementsAre(c.levelAfter, c.coinsAfter, c.blueprintsAfter));
        driver->Tap("EquipDetail/Panel/Close");
    }
}

TEST_F(EquipmentTest, HammeringTheButtonNeverBuysALevelAtAnOldPriceOrPastTheTop) {
    Start();
    Hold(kCoins, 100'000);
    Hold(kWeaponBlueprints, 100);
    Show(MenuType::equip);
    OpenDetail(Bag().front());
    // Ends when the button disappears at the top level; the limit of 100 keeps a failure from
    // looping forever.
    for (int tap = 0; tap < 100 && driver->IsShown("LevelUp"); ++tap) driver->Tap("LevelUp");

    int price = 0;
    // Nine prices lead from level 1 to 10, each listed under the level being left.
    for (int level = 1; level < 10; ++level)
        price += DataBase::Inst->mSO_EquipEnhanceCost.Get_EnhanceCostData(level)->requiredCoin;
    EXPECT_EQ(Bag().front()->level, 10);
    EXPECT_EQ(Count(kCoins), 100'000 - price);
    EXPECT_TRUE(driver->IsShown("AtMax"));
    EXPECT_EQ(driver->TextOf("CoinCost"), "---");
}

TEST_F(EquipmentTest, ALevelDownRefundsEveryLevelOnce) {
    Start();
    const OwnedPiece weapon = Bag().front();
    weapon->level = 5;
    Hold(kCoins, 0);
    Hold(kWeaponBlueprints, 0);
    Show(MenuType::equip);
    OpenDetail(weapon);
    driver->Tap("LevelDown");
    driver->Wait(0.3f);
    // The position is taken once, so that the second tap lands on the same spot even if the button
    // has gone.
    const Vec2 confirm = driver->Find("ConfirmLevelDown").GetComponent<RectTransform>()->WorldRect().Center();
    driver->TapAt(confirm);
    driver->TapAt(confirm);
    driver->Wait(0.3f);
    // From level 5 the refund is 80 + 100 + 130 + 160 = 470 coins and 4 blueprints; paid twice it
    // would be 940 and 8.
    EXPECT_THAT((std::array{weapon->level, Count(kCoins), Count(kWeaponBlueprints)}), ElementsAre(1, 470, 4));
    EXPECT_TRUE(weapon->isEquiped);
    EXPECT_EQ(Menu().status_attack, 110);
}

}  // namespace
}  // namespace duskrun
