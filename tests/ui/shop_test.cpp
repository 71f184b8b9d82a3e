/*
 * Buys, claims and refuses things in the shop and its neighbouring popups, then compares balances,
 * pieces and purchase records. The cases start with three cleared stages, and Hold sets an exact
 * balance, so many expected totals can be written as plain numbers. PressTwice stands for a
 * hurried double press, of which one may take effect. Where a case relaunches the game, the values
 * come from the save instead of from memory, which shows what was really stored.
 */
#include <nlohmann/json.hpp>

#include "data/data_base.h"
#include "engine/ui/localization.h"
#include "persistence/store/save_file.h"
#include "support/home_test.h"
#include "ui/economy/shop/purchase_manager.h"
#include "ui/economy/shop/shop_gacha_open.h"
#include "ui/economy/shop/ui_charge_reward.h"
#include "ui/economy/shop/ui_daily_sale.h"
#include "ui/economy/shop/ui_notifications.h"
#include "ui/economy/shop/ui_purchase_stamina.h"
#include "ui/outgame/ui_out_game_manager.h"
#include "ui/outgame/unlock_manager.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

class ShopTest : public HomeTest {
protected:
    void SetUp() override { Start({.clearedStages = 3}); }

    void OpenShop() { Press("ShopTab"); }

    // Reveals the pieces one by one, however many the chest held, and then waits for the closing
    // button. A case that needs the summary must not call it, because it leaves the chest screen.
    void FinishOpening() {
        while (driver->IsShown("NextPiece")) driver->Tap("NextPiece");
        driver->TapWhenReady("CloseChest");
    }
};

TEST_F(ShopTest, AChestTakesAKeyBeforeGemsAndNothingFromAnEmptyWallet) {
    Hold(DataBase::GEM_ID, 80);
    Hold(DataBase::NORMAL_KEY_ID, 1);
    const int pieces = Pieces();
    OpenShop();

    // One key and 80 gems pay for exactly two chests. The first takes the key and leaves the gems
    // at 80, the second takes the gems, and the third press finds neither.
    PressTwice("OpenNormal");
    FinishOpening();
    EXPECT_EQ(std::tuple(Count(DataBase::NORMAL_KEY_ID), Gems(), Pieces()), std::tuple(0, 80, pieces + 1));

    PressTwice("OpenNormal");
    FinishOpening();
    EXPECT_EQ(std::pair(Gems(), Pieces()), std::pair(0, pieces + 2));

    Press("OpenNormal");
    EXPECT_FALSE(driver->IsShown("ChestScreen"));
    // The refused press must not have reached the save either.
    driver->Relaunch();
    UntilHome(*driver);
    EXPECT_EQ(std::pair(Gems(), Pieces()), std::pair(0, pieces + 2));
}

TEST_F(ShopTest, TheTenthGoldChestIsExcellentAndEveryPieceShowsItsSlot) {
    // The table is cut down to good pieces only, so an excellent one can come from nothing but the
    // guarantee for the tenth chest.
    DataBase::Inst->so_GachaData.gachaDatas[1].gachaItems = {{Rarity::good, 1}};
    Hold(DataBase::GEM_ID, 2700);
    OpenShop();
    Press("OpenTenRare");
    while (driver->IsShown("NextPiece")) driver->Tap("NextPiece");
    // Only waits for the closing button, since the summary has to stay open for its icons to be
    // read.
    driver->Until("CloseChest");

    const auto icons = driver->Find("Summary").GetComponentsInChildren<UI_ItemElement>();
    ASSERT_EQ(icons.size(), 10u);
    for (const auto& icon : icons) {
        // The guaranteed piece comes last and the nine before it follow the table.
        EXPECT_EQ(icon->itm->rarity, icon == icons.back() ? Rarity::excellent : Rarity::good);
        EXPECT_EQ(icon->itm->equipPart, DataBase::Inst->mSO_EquipItemData.Get_EquipItemData(icon->itm->itemId)->part);
    }
    // The guarantee starts counting again from zero once it has been given.
    EXPECT_EQ(Player().shopGachaLimitData.GetShopGachaOpenCount(Shop_GachaOpen::kRare), 0);
    EXPECT_EQ(Gems(), 0);
}

TEST_F(ShopTest, TheFreeChestIsOfferedOncePerPeriod) {
    const int pieces = Pieces();
    OpenShop();
    PressTwice("FreeNormal");
    FinishOpening();
    EXPECT_EQ(Pieces(), pieces + 1);
    EXPECT_FALSE(driver->IsShown("FreeNormal"));
    // The wait is 24 hours less the moments since the opening, cut to whole minutes, hence 23
    // hours and 59 minutes.
    EXPECT_EQ(driver->TextOf("NormalChest/Wait"), "FreeTime:0D 23H 59 M");

    // A full period later the chest is free again; going to the shop once more shows the current
    // offer.
    driver->JumpClock(TimeSpan::FromHours(24));
    OpenShop();
    EXPECT_TRUE(driver->IsShown("FreeNormal"));
}

TEST_F(ShopTest, TheFreeShelvesRunOutAndComeBackWhenTheDayTurnsInPlay) {
    Hold(DataBase::GEM_ID, 0);
    const int coins = Coins();
    OpenShop();
    // Two free takes of two patrol hours each, after which the shelf asks for 30 gems.
    for (int take = 0; take < 2; ++take) {
        Press("Coins1");
        CloseItems();
    }
    EXPECT_EQ(Coins(), coins + 2 * PatrolCoinsFor(2));
    EXPECT_EQ(driver->TextOf("Coins1/Plate/Price/Label"), "<sprite=0>30");
    // Four presses, three payments: the slot runs out after the third. The wallet began at zero,
    // so the gems are the slot's alone.
    for (int take = 0; take < 4; ++take) Press("Slot1");
    EXPECT_EQ(Gems(), 3 * Player().randomShopItem.shopItem.at(0)->amounts);

    // Marks both free chests as opened just now, so that they cannot light the shop's
    // notification; the emptied shelves must not light it either.
    SaveLoader::Inst->Save_LastOpenFreeNormalGachaData(NetworkNowDateText());
    SaveLoader::Inst->Save_LastOpenFreeRareGachaData(NetworkNowDateText());
    EXPECT_FALSE(FindObjectOfType<UI_NotificationShop>()->IsNotificationActivate());

    // More than 24 hours, so the day turns whatever the time at which the test runs.
    driver->JumpClock(TimeSpan::FromHours(26));
    OpenShop();
    EXPECT_EQ(driver->TextOf("Coins1/Plate/Price/Label"), "Free");
    EXPECT_EQ(Player().randomShopItem.GetBuyCount(1), 0);
}

// A damaged save that no sound copy replaces is read without the slots that it holds as null, so its lineup of the day
// is short of a button. The shop draws a new one, as for an empty lineup, rather than leave a button without its slot.
TEST_F(ShopTest, ALineupReadShortOfASlotIsDrawnAnew) {
    OpenShop();
    ASSERT_EQ(Player().randomShopItem.shopItem.size(), 6u);
    // The lineup already counts as drawn for the day, so the new draw below must come from its
    // being short.
    ASSERT_TRUE(Player().isAlreadyInitShopItem);
    // Opens the loader's own file, with its path and settings, so that the edited record can be
    // read by the game again.
    SaveFile file(driver->DataDir() / SaveLoader::path_playerData, SaveLoader::Inst->SaveStoreSettings());
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(file.Read(SaveLoader::key_playerSaveData));
    record["randomShopItem"]["shopItem"][2] = nullptr;
    file.Write(SaveLoader::key_playerSaveData, record.dump());
    // Made after the damage, so that the backup holds the same null; a sound backup would be used
    // to restore the slot.
    file.CreateBackup();

    driver->Relaunch();
    UntilHome(*driver);
    ASSERT_EQ(Player().randomShopItem.shopItem.size(), 5u) << "read without the slot, as no copy holds it";
    OpenShop();
    EXPECT_EQ(Player().randomShopItem.shopItem.size(), 6u);
}

TEST_F(ShopTest, InJapaneseFreePricesPackNamesAndItemNamesStandAsWritten) {
    // Set before the sale and the shop are opened, so both are drawn under Japanese.
    Localization::SetLanguage(Localization::kJapanese);
    Press("OpenSale");
    EXPECT_EQ(driver->TextOf("Sale1/Top/Face/Caption/Label"), "<sprite=3>Free");
    UIOutGameManager::Inst->MainMenuChange(MenuType::shop);
    driver->Wait(0.3f);
    EXPECT_EQ(driver->TextOf("Coins1/Plate/Price/Label"), "Free");
    EXPECT_EQ(driver->TextOf("Slot1/Plate/Price/Label"), "Free");
    // Slots are numbered from 1 on screen and from 0 in the lineup, so index 1 belongs to Slot2.
    const RandomShopPurchaseItem& slot = *Player().randomShopItem.shopItem.at(1);
    EXPECT_EQ(driver->TextOf("Slot2/Title"), DataBase::Inst->GetItemName(slot.itemId));
    EXPECT_EQ(driver->TextOf("PackPage/Card/Name"), "Chapter 1 Pack");
    // The language is global, so it is reset for the cases that follow.
    Localization::Reset();
}

TEST_F(ShopTest, WithEveryPackBoughtOnlyTheArrowsHide) {
    // Filled in before the shop is opened, so the pack page is drawn with nothing left to sell.
    // The heading must stay, and a note takes the place of the cards.
    for (const auto& pack : DataBase::Inst->so_ShopChapterPack_ItemList.chapterPackItemDatas)
        Player().shopBuyChapterPack.push_back(pack.productCode);
    OpenShop();
    EXPECT_TRUE(driver->IsShown("ChapterPacks/Heading"));
    EXPECT_FALSE(driver->IsShown("PackPage"));
    EXPECT_FALSE(driver->IsShown("PreviousPack") || driver->IsShown("NextPack"));
    EXPECT_TRUE(driver->IsShown("ChapterPacks/Window/NoPack"));
}

TEST_F(ShopTest, TheConfirmationChargesOnceAndOnlyWithTheMeans) {
    auto& catalogue = DataBase::Inst->so_Shop_ItemList.shopItems;
    for (RandomShop_ItemData& row : catalogue) {
        // Turns every blueprint row into the same offer, so that Slot2 is known whichever row is
        // drawn: five pieces at 40 coins, 200 in all, sold once. The row's place of sale is read
        // before the assignment replaces it.
        if (row.purchasePosType != ShopPlaceOfSale::ShopPlaceOfSaleType_Blueprint) continue;
        row = {.itemId = DataBase::RANDOMBLUEPRINT_ID,
               .numberPurchase = 1,
               .basePrice = 40,
               .spawnRate = 1,
               .spawnAmountsData = {{5, 1}},
               .purchasePosType = row.purchasePosType};
    }
    // Adds up the specific blueprints. The random one, whose id is the exclusive end of the range,
    // is left out and checked separately.
    const auto blueprints = [] {
        int total = 0;
        for (int id = DataBase::ENHANCEITEM_BASEID; id < DataBase::RANDOMBLUEPRINT_ID; ++id) total += Count(id);
        return total;
    };
    const int before = blueprints();
    // One coin short of the price: confirming must change neither the coins nor the blueprints.
    Hold(DataBase::COIN_ID, 199);
    OpenShop();
    Press("Slot2");
    Press("ConfirmBuy");
    EXPECT_EQ(std::pair(Coins(), blueprints()), std::pair(199, before));

    Hold(DataBase::COIN_ID, 200);
    // The confirmation is still open after the refusal, so the same button can be pressed again,
    // now with exactly the price in hand.
    PressTwice("ConfirmBuy");
    // The random blueprint is exchanged for five specific ones on arrival and never stays in the
    // inventory itself.
    EXPECT_EQ(std::tuple(Coins(), blueprints(), Count(DataBase::RANDOMBLUEPRINT_ID)), std::tuple(0, before + 5, 0));
    CloseItems();
    Press("Slot2");
    EXPECT_FALSE(driver->IsShown("ConfirmBuy"));
}

TEST_F(ShopTest, StoreProductsArriveOnceAndAreRecordedWithTheirPrices) {
    Hold(DataBase::GEM_ID, 0);
    Press("OpenPasses");
    PressTwice("BuyMonthlyPass");
    // Gems are counted on from zero: 320 from the pass, 620 after the pack and 1120 after the gem
    // pack. A double delivery at one step would show at once.
    EXPECT_EQ(Gems(), 300 + 20);
    CloseItems();
    Press("Passes/Panel/Close");

    OpenShop();
    PressTwice("BuyPack");
    EXPECT_EQ(Gems(), 320 + 300);
    // The bought pack gives up its place, so the page moves to the next chapter's.
    EXPECT_EQ(driver->TextOf("PackPage/Card/Name"), "Chapter 2 Pack");
    CloseItems();
    PressTwice("Gems2");
    EXPECT_EQ(Gems(), 620 + 500);

    // An unknown code is refused and must leave no entry in the history checked next.
    EXPECT_FALSE(PurchaseManager::Inst->ProcessPurchase("no_such_product"));
    std::vector<std::string> history;
    for (const auto& entry : Player().purchaseHistory) history.push_back(entry.productCode + " " + entry.price);
    EXPECT_EQ(history, (std::vector<std::string>{"month_card_1 650", "chapter_pack_1 160", "gem_pack_2 800"}));
}

TEST_F(ShopTest, ASaleShelfIsTakenOnceADayAndPaidOnesEarnTheMilestones) {
    Hold(DataBase::GEM_ID, 0);
    Press("OpenSale");
    // The last two presses repeat shelves already taken today and must add nothing to the history.
    for (const char* shelf : {"Sale1", "Sale2", "Sale3", "Sale1", "Sale2"}) {
        PressTwice(shelf);
        CloseItems();
    }
    const DailySaleSaveDatas& sale = Player().dailySaleSaveDatas;
    EXPECT_EQ(sale.dailySaleItemPurhcaseHistory, (std::vector<std::string>{"ad", "daily_sale_2", "daily_sale_3"}));
    // Both items stand for other goods and are exchanged when received, so none may remain.
    EXPECT_EQ(Count(DataBase::PATROLCOIN_ID) + Count(DataBase::RANDOMBLUEPRINT_ID), 0);
    // The two paid shelves count and the free one does not: one share of five is 0.2, and (2 - 1)
    // / (3 - 1) of the next share adds 0.1.
    EXPECT_FLOAT_EQ(UI_DailySale::CurrentRate(), 0.3f);  // the first of five, and half the way from 1 to 3

    const int gems = Gems();
    // One milestone has been reached, so the second press must find nothing to pay.
    for (int press = 0; press < 2; ++press) {
        Press("ClaimMilestone");
        CloseItems();
    }
    EXPECT_EQ(Gems(), gems + 50);
}

TEST_F(ShopTest, EverySaleShelfShowsWholeAboveTheMilestonesOnTheShortestScreen) {
    Press("OpenSale");
    driver->Wait(0.5f);
    const Rect view = RectTransform::Of(driver->Find("SaleShelves")).WorldRect();
    const Rect milestones = RectTransform::Of(driver->Find("Milestones")).WorldRect();
    for (int shelf = 1; shelf <= DataBase::Inst->so_DailySale.saleDayCount; ++shelf) {
        const Rect card = RectTransform::Of(driver->Find(fmt::format("Shelf{}/Card", shelf))).WorldRect();
        // The milestones may cover the lower part of the scrolling view, so a card has to clear
        // whichever edge is higher.
        EXPECT_GE(card.min.y, std::max(view.min.y, milestones.max.y)) << "shelf " << shelf;
        EXPECT_LE(card.max.y, view.max.y) << "shelf " << shelf;
    }
}

TEST_F(ShopTest, TheFirstPurchaseRewardNeedsAPurchaseAndIsGivenOnce) {
    const int pieces = Pieces();
    const Ref<UI_ChargeReward> reward = FindObjectOfType<UI_ChargeReward>(true);
    // Calls the handler directly, without opening the popup: the claim itself must check for a
    // purchase, not just the button.
    reward->PushClaimButton();
    EXPECT_EQ(Pieces(), pieces);

    Press("OpenFirstPurchase");
    Press("GoShopping");
    Press("BuyPack");
    CloseItems();
    Press("HomeTab");
    Press("OpenFirstPurchase");
    Press("ClaimFirstPurchase");
    // A second claim past the button, which must not give another piece.
    reward->PushClaimButton();
    EXPECT_EQ(Pieces(), pieces + 1);

    // The home entries are judged anew here, and the finished reward then loses its own.
    UnlockManager::Inst->UnlockCheck();
    EXPECT_FALSE(driver->IsShown("OpenFirstPurchase"));
}

TEST_F(ShopTest, APurchaseIsWholeWhenTheGameIsQuitAtOnceAndNothingHappensWithoutTheGems) {
    struct Purchase {
        const char* screen;
        const char* button;
        int price;
        // A plain function pointer: it takes the fixture's helpers and lambdas without captures,
        // but no lambda that captures.
        int (*goods)();
        int amount;
        /// The shelf that opens the confirmation, if there is one.
        const char* shelf = nullptr;
    };
    for (const Purchase& purchase : {
             Purchase{"ShopTab", "OpenNormal", 80, Pieces, 1},
             Purchase{"ShopTab", "OpenTenRare", 2700, Pieces, 10},
             Purchase{"ShopTab", "ConfirmBuy", 100, Coins, PatrolCoinsFor(8), "Coins2"},
             Purchase{"Row/Stamina", "BuyStamina", 100, [] { return Count(DataBase::STAMINA_ID); }, 15},
         }) {
        // The refused attempt comes first, one gem short of the price, and then the same purchase
        // with exactly enough, which must end at zero gems.
        for (const bool canPay : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, can pay: {}", purchase.button, canPay));
            Hold(DataBase::GEM_ID, canPay ? purchase.price : purchase.price - 1);
            // Stores the balance just set, so that after the relaunch a refused purchase is
            // compared with it and not with an older save.
            SaveLoader::Inst->Save();
            const int before = purchase.goods();
            Press(purchase.screen);
            if (purchase.shelf) Press(purchase.shelf);
            PressTwice(purchase.button);
            // Quits straight after the presses, without closing a reward popup or waiting. The
            // price and the goods must by then both be in the save, or one would come back without
            // the other.
            driver->Relaunch();
            UntilHome(*driver);
            EXPECT_EQ(Gems(), canPay ? 0 : purchase.price - 1);
            EXPECT_EQ(purchase.goods(), before + (canPay ? purchase.amount : 0));
        }
    }
}

TEST_F(ShopTest, StaminaRefillsAreLimitedEachDay) {
    Hold(DataBase::GEM_ID, 400);
    const int stamina = Count(DataBase::STAMINA_ID);
    for (const char* button : {"BuyStamina", "FreeStamina"}) {
        // Three refills of each kind are the day's limit. The popup is shown anew before each, so
        // the second press of a pair must not count as another refill.
        for (int refill = 0; refill < 3; ++refill) {
            UI_PurchaseStamina::Inst->InitShow();
            PressTwice(button);
            CloseItems();
        }
    }
    // Paid refills cost 100 gems and bring 15 stamina, free ones bring 5. The 100 gems left would
    // pay for a fourth, so the buttons are hidden by the limit and not by an empty wallet.
    EXPECT_EQ(std::pair(Gems(), Count(DataBase::STAMINA_ID)), std::pair(100, stamina + 3 * 15 + 3 * 5));
    UI_PurchaseStamina::Inst->InitShow();
    EXPECT_FALSE(driver->IsShown("BuyStamina") || driver->IsShown("FreeStamina"));

    driver->JumpClock(TimeSpan::FromHours(26));
    UI_PurchaseStamina::Inst->InitShow();
    EXPECT_EQ(driver->TextOf("ForGems/Left"), "Left today: 3");
}

}  // namespace
}  // namespace duskrun
