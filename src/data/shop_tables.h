#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/rarity.h"
#include "data/rows.h"
#include "data/shop_rows.h"
#include "engine/render/sprite.h"
#include "persistence/item_element_data.h"

// What the shop sells. Granting a reward record may rewrite it, so those held here are granted through a copy.

namespace duskrun {

/// A shelf that sells `rateTime` hours of patrol coins for gems.
struct CoinShopPurchaseData {
    int productShelfId = 0;
    int rateTime = 0;
    int price = 0;
};

struct ShopItemPackElement {
    int itemId = 0;
    Rarity rarity = Rarity::normal;
    int amount = 0;
};

struct SO_ShopItemPack {
    std::vector<ShopItemPackElement> shopItemPacks;

    std::vector<ItemElementData> GetItems() const;
};

/// What one monthly pass gives.
struct SO_MonthlyPassItemData {
    std::string parentProductCode;
    std::string productCode;
    ItemElementData purchaseObtainItem;
    ItemElementData dailyObtainItem;
    int addQuickPatrolRate = 5;   ///< The patrol bonus that its screen shows, in percent.
    int addQuickPatrolCount = 1;  ///< Extra quick patrols a day.
    int addStaminaAmount = 0;
};

struct SO_MonthlyPass {
    std::string monthlyPassName;  ///< A product code, like `superMonthlyPassName`.
    std::string superMonthlyPassName;
    Rows<SO_MonthlyPassItemData> monthlyPassItemDatas;

    /// An unknown code gives the first pass; null only when there is none at all.
    const SO_MonthlyPassItemData* GetMonthlyPassItemData(std::string_view productCode) const;
};

struct SO_Shop_ItemList {
    SO_ShopItemPack firstPurchaseItem;
    SO_MonthlyPass monthlyPassItem;
    Rows<RandomShop_ItemData> shopItems;
    Rows<CoinShopPurchaseData> coinShopPurchaseDatas;

    /// A row for this kind of slot, drawn by weight; null when the kind has no rows.
    const RandomShop_ItemData* GetShopItems(ShopPlaceOfSale posData) const;
    const CoinShopPurchaseData* GetShopCoinItems(int productShelfId) const;
    void ApplyCsvRandomShopData(std::string_view text);
};

struct ShopGemData {
    std::string productCode;
    int amount = 100;
};

struct SO_Shop_Gems {
    Rows<ShopGemData> shopGemDatas;
};

/// A pack that is sold once.
struct ChapterPackItemData {
    int id = 0;  ///< From 1.
    std::string packName;
    int discountRate = 600;  ///< Its worth, in percent of its price.
    std::string productCode;
    int gem = 0;
    int coin = 0;
    int blueprint = 0;
    int normalKey = 0;
    int rareKey = 0;
    std::string memo;

    /// Grants the pack, records it as bought and has its items shown.
    void ObtainItem() const;
};

struct SO_ShopChapterPack_ItemList {
    Rows<ChapterPackItemData> chapterPackItemDatas;
    std::vector<Sprite> chapterPackSprite;

    /// The packs take the banners in turn. Empty when there are none, or for an id below 1.
    Sprite GetChapterPackSprite(int id) const;
    void ApplyCsvChapterPackData(std::string_view text);
};

struct SO_DailySale {
    int saleDayCount = 6;  ///< The shelves of a tab.
    int saleWeeklyCount = 6;
    int saleMonthlyCount = 6;
    Rows<SaleItemData> dailySaleItemDatas;

    std::set<std::string> GetProductCodes() const;
    void ApplyCsvChapterPackData(std::string_view text);
};

/// A reward for having made `requireCount` purchases in the daily sale.
struct SO_DailySalePrivilegeData {
    int requireCount = 0;
    int amount = 0;
};

struct SO_DailySalePrivilege {
    Rows<SO_DailySalePrivilegeData> dailySalePrivilegeDatas;
};

enum class GachaLimitCeiling { None, Enable };

struct GachaRarityRate {
    Rarity rarity = Rarity::normal;
    int rate = 0;  ///< A weight.
};

/// A kind of equipment chest. Once `gachaLimitAmount` have been opened, the next draws from `gachaLimitItems`.
struct GachaData {
    std::string gachaName;
    std::vector<GachaRarityRate> gachaItems;
    GachaLimitCeiling gachaLimitCeiling = GachaLimitCeiling::None;
    int gachaLimitAmount = 10;
    std::vector<GachaRarityRate> gachaLimitItems;
};

struct SO_GachaData {
    Rows<GachaData> gachaDatas;
};

struct ProductPrice {
    std::string productCode;
    int price = 0;
};

/// The price that each store product shows. Nothing is charged.
struct SO_ProductPrices {
    Rows<ProductPrice> prices;

    /// A whole number as text; "---" for an unknown product.
    std::string GetPriceText(std::string_view productCode) const;
};

}  // namespace duskrun
