/*
 * Answers the shop's questions about its tables: which row to stock, what a pack holds, which
 * pass, banner or price belongs to a code or id. Lookups return pointers to the tables' own rows,
 * and most misses have a fallback here, so callers need to check for null only where a table or
 * slot kind may be empty.
 */
#include "data/shop_tables.h"

#include "data/lookup.h"

namespace duskrun {

int RandomShop_ItemData::GetRandomAmount() const {
    std::vector<const SpawnAmountData*> options;
    for (const SpawnAmountData& option : spawnAmountsData) options.push_back(&option);
    // Null when nothing could be drawn, as with an empty list; the slot then sells a single unit.
    const SpawnAmountData* drawn = PickByWeight(options, &SpawnAmountData::spawnAmountRate);
    return drawn ? drawn->spawnAmount : 1;
}

// Builds new records in the pack's order, so granting them cannot alter the pack.
std::vector<ItemElementData> SO_ShopItemPack::GetItems() const {
    std::vector<ItemElementData> items;
    for (const ShopItemPackElement& element : shopItemPacks) {
        items.push_back({.rarity = element.rarity, .lvAmount = element.amount, .itemId = element.itemId});
    }
    return items;
}

const SO_MonthlyPassItemData* SO_MonthlyPass::GetMonthlyPassItemData(std::string_view productCode) const {
    const SO_MonthlyPassItemData* pass =
        LogMissAsError(monthlyPassItemDatas.First(&SO_MonthlyPassItemData::productCode, productCode),
                       "そのプロダクトコードは存在しない:{} 一番最初のアイテムを代わりに販売する", productCode);
    // Reads as (found or table empty) ? pass : first row. With an empty table `pass` is null and
    // is returned as such, so row 0 is never touched.
    return pass || monthlyPassItemDatas.empty() ? pass : &monthlyPassItemDatas[0];
}

const RandomShop_ItemData* SO_Shop_ItemList::GetShopItems(ShopPlaceOfSale posData) const {
    const auto candidates = shopItems.Where(&RandomShop_ItemData::purchasePosType, posData);
    // Must precede the fallback below, which takes the front of this list.
    if (candidates.empty()) return nullptr;
    const RandomShop_ItemData* drawn = PickByWeight(candidates, &RandomShop_ItemData::spawnRate);
    // Rows exist but none was drawn: the first one stands in, so a kind with rows never yields
    // null.
    return drawn ? drawn : candidates.front();
}

const CoinShopPurchaseData* SO_Shop_ItemList::GetShopCoinItems(int productShelfId) const {
    return coinShopPurchaseDatas.First(&CoinShopPurchaseData::productShelfId, productShelfId);
}

Sprite SO_ShopChapterPack_ItemList::GetChapterPackSprite(int id) const {
    // Both tests guard the next line: an id of 0 would wrap to a huge index, and an empty list
    // would mean a modulo by zero.
    if (id < 1 || chapterPackSprite.empty()) return {};
    // With 3 banners, ids 1, 2 and 3 take entries 0, 1 and 2, and id 4 starts again at 0.
    return chapterPackSprite[static_cast<size_t>(id - 1) % chapterPackSprite.size()];
}

std::set<std::string> SO_DailySale::GetProductCodes() const {
    std::set<std::string> codes;
    // The rows of a shelf share one code, so the set reduces them to a single entry.
    for (const SaleItemData& row : dailySaleItemDatas) codes.insert(row.productCode);
    return codes;
}

std::string SO_ProductPrices::GetPriceText(std::string_view productCode) const {
    const ProductPrice* product = prices.First(&ProductPrice::productCode, productCode);
    return product ? std::to_string(product->price) : "---";
}

}  // namespace duskrun
