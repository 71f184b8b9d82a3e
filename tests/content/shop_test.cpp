/*
 * Checks everything the shop sells: chests, shelves, the daily sale, passes, the first purchase
 * and the product codes with their prices. Rewards go through IsGrantable with the bundles that
 * are opened at that place of sale, so the lists differ from test to test. The last test gathers
 * the codes of all paid products, because two products are only seen to clash when their tables
 * are put side by side.
 */
#include <set>

#include "shipped_content.h"

namespace duskrun {
namespace {

// Bundles stand for other rewards, and IsGrantable refuses them unless a test names them.
constexpr int kPatrolCoins = ItemIds::PATROLCOIN_ID;
constexpr int kBlueprints = ItemIds::RANDOMBLUEPRINT_ID;
constexpr int kEquipment = ItemIds::EQUIP_RANDOM_ID;

const SO_Shop_ItemList& Shop() { return Shipped().so_Shop_ItemList; }

TEST(ShopContent, BothChestsExistAndTheRareOnePitiesWithExcellent) {
    const Rows<GachaData>& chests = Shipped().so_GachaData.gachaDatas;
    const GachaData* normal = chests.First(&GachaData::gachaName, "Normal");
    const GachaData* rare = chests.First(&GachaData::gachaName, "Rare");
    ASSERT_TRUE(normal && rare);
    // Runs after the ASSERT above, since a missing chest would be a null pointer here.
    EXPECT_FALSE(normal->gachaItems.empty() || rare->gachaItems.empty() || rare->gachaLimitItems.empty());
    // One entry of another rarity in the limit list is enough to fail.
    for (const GachaRarityRate& rate : rare->gachaLimitItems) EXPECT_EQ(rate.rarity, Rarity::excellent);
}

TEST(ShopContent, EveryShelfAndSlotHasSomethingToSell) {
    using enum ShopPlaceOfSale;
    for (const int shelf : {1, 2, 3}) EXPECT_TRUE(Shop().GetShopCoinItems(shelf)) << "coin shelf " << shelf;
    for (const auto place : {ShopPlaceOfSaleType_FreeGem, ShopPlaceOfSaleType_Blueprint, ShopPlaceOfSaleType_Equip}) {
        EXPECT_TRUE(Shop().shopItems.First(&RandomShop_ItemData::purchasePosType, place)) << static_cast<int>(place);
    }
    for (const RandomShop_ItemData& row : Shop().shopItems) {
        ROW("RandomShopItem {}", row.id);
        EXPECT_TRUE(IsGrantable(row.itemId, {kPatrolCoins, kBlueprints, kEquipment}));
        EXPECT_GT(row.numberPurchase, 0);
        const bool isFree = row.purchasePosType == ShopPlaceOfSaleType_FreeGem;
        // Place and price must agree both ways: a free slot costs nothing, and nothing outside it
        // is free.
        EXPECT_EQ(isFree, row.purchaseItemType == ShopPurchaseItemType::PurchaseType_Free);
        if (isFree) EXPECT_TRUE(row.itemId == ItemIds::GEM_ID && row.numberPurchase == 3);
    }
}

TEST(ShopContent, TheDailySaleFillsItsShelves) {
    const SO_DailySale& sale = Shipped().so_DailySale;
    // Shelves are numbered from 1 to saleDayCount, and each needs at least one row.
    for (int shelf = 1; shelf <= sale.saleDayCount; ++shelf) {
        EXPECT_TRUE(sale.dailySaleItemDatas.First(&SaleItemData::shopId, shelf)) << "shelf " << shelf;
    }
    for (const SaleItemData& row : sale.dailySaleItemDatas) {
        ROW("DailyShop {}", row.id);
        EXPECT_EQ(row.salesPeriod, "daily");
        // Shelf 1 is the one paid for by an ad: all its rows have that code, and no other shelf
        // does.
        EXPECT_EQ(row.productCode == "ad", row.shopId == 1);
        // All rows of a shelf share one product code, that of its first row. The lookup cannot
        // come back empty, because this row is on the shelf itself.
        EXPECT_EQ(row.productCode, sale.dailySaleItemDatas.First(&SaleItemData::shopId, row.shopId)->productCode);
        EXPECT_FALSE(ItemIds::GetIsEquipment(row.itemId)) << "its product word is unknown";
        EXPECT_TRUE(IsGrantable(row.itemId, {kPatrolCoins, kBlueprints}));
    }
    int purchases = 0;
    for (const SO_DailySalePrivilegeData& milestone : Shipped().so_DailySalePrivilege.dailySalePrivilegeDatas) {
        // The counts must rise strictly, starting above 0: 1, 3, 5 passes, 3, 3 does not.
        EXPECT_GT(milestone.requireCount, std::exchange(purchases, milestone.requireCount));
    }
}

TEST(ShopContent, PassesAndTheFirstPurchaseCanBeGranted) {
    const SO_MonthlyPass& passes = Shop().monthlyPassItem;
    // These names serve as product codes as well: the loop below finds each pass by them.
    EXPECT_EQ(passes.monthlyPassName, "month_card_1");
    EXPECT_EQ(passes.superMonthlyPassName, "month_card_2");
    for (const std::string& code : {passes.monthlyPassName, passes.superMonthlyPassName}) {
        ROW("pass {}", code);
        const auto* pass = passes.monthlyPassItemDatas.First(&SO_MonthlyPassItemData::productCode, code);
        ASSERT_TRUE(pass);
        // A pass gives one item at purchase and one each day, and both must be grantable in a
        // positive amount.
        for (const ItemElementData& item : {pass->purchaseObtainItem, pass->dailyObtainItem}) {
            EXPECT_TRUE(IsGrantable(item.itemId, {kPatrolCoins, kBlueprints, kEquipment}));
            EXPECT_GT(item.lvAmount, 0);
        }
    }
    for (const ItemElementData& item : Shop().firstPurchaseItem.GetItems()) {
        // A narrower list than for the passes: blueprint and equipment bundles are refused here.
        EXPECT_TRUE(IsGrantable(item.itemId, {kPatrolCoins})) << "first purchase";
    }
}

TEST(ShopContent, EveryProductHasACodeOfItsOwnAndAPrice) {
    // A multiset keeps repeated codes, which a set would swallow, so count() can show them below.
    std::multiset<std::string> codes;
    int number = 0;
    for (const ChapterPackItemData& pack : Shipped().so_ShopChapterPack_ItemList.chapterPackItemDatas) {
        ROW("ChapterPack {}", pack.id);
        EXPECT_EQ(pack.id, ++number);
        EXPECT_TRUE(IsDrawn(Shipped().so_ShopChapterPack_ItemList.GetChapterPackSprite(pack.id)));
        codes.insert(pack.productCode);
    }
    for (const ShopGemData& pack : Shipped().shop_Gems.shopGemDatas) codes.insert(pack.productCode);
    for (const auto& pass : Shop().monthlyPassItem.monthlyPassItemDatas) codes.insert(pass.productCode);
    // Starts at 2 because shelf 1 is paid for with an ad and has no price. One row stands for the
    // shelf: its rows share a code, and adding them all would look like a clash.
    for (int shelf = 2; shelf <= Shipped().so_DailySale.saleDayCount; ++shelf) {
        const SaleItemData* row = Shipped().so_DailySale.dailySaleItemDatas.First(&SaleItemData::shopId, shelf);
        // A shelf without rows is passed over here; the test of the daily sale reports it.
        if (row) codes.insert(row->productCode);
    }
    for (const std::string& code : codes) {
        // A code used by two products is visited twice and therefore reported twice.
        EXPECT_EQ(codes.count(code), 1u) << code;
        EXPECT_TRUE(Shipped().so_ProductPrices.prices.First(&ProductPrice::productCode, code)) << code;
    }
}

}  // namespace
}  // namespace duskrun
