/*
 * Answers how often things were bought or opened, and stamps purchases and claims with network
 * time. The counters sit in shared lists searched by shelf number or chest name. Reading a missing
 * one gives 0 and adds nothing, while adding to or resetting a chest counter creates it.
 */
#include "persistence/records/shop_records.h"

namespace duskrun {
namespace {

// The first take of each is free and the rest cost an ad.
constexpr int kFreeGemTakesPerDay = 3;
constexpr int kFreeCoinTakesPerDay = 2;

}  // namespace

PurchaseHistoryElement::PurchaseHistoryElement(std::string code, std::string priceText)
    : purchaseDay(NetworkNowDateText()), productCode(std::move(code)), price(std::move(priceText)) {}

ClaimHistoryElement::ClaimHistoryElement(std::string code)
    : claimDay(NetworkNowDateText()), claimCode(std::move(code)) {}

int RandomShopPurchaseItemData::GetBuyCount(int productShelfId) const {
    const auto slot = FindRecord(shopItem, &RandomShopPurchaseItem::productShelfId, productShelfId);
    return slot ? slot->buyCount : 0;
}

bool RandomShopPurchaseItemData::CanGetFreeGem() const {
    // The free gems are the first slot, so the order of the stock matters. Counts of 0, 1 and 2
    // allow another take and 3 does not; an unstocked shop offers none.
    return !shopItem.empty() && shopItem.front()->buyCount < kFreeGemTakesPerDay;
}

int ShopBuyCoinData::GetBuyCount(int productShelfId) const {
    const auto shelf = FindRecord(shopItems, &ShopCoinBuyItem::productShelfId, productShelfId);
    return shelf ? shelf->buyCount : 0;
}

bool ShopBuyCoinData::CanGetFreeCoin() const {
    return !shopItems.empty() && shopItems.front()->buyCount < kFreeCoinTakesPerDay;
}

void ShopBuyCoinData::InitAll() {
    int number = 0;
    // Assigns through the pointers, so screens that hold a shelf see it reset. An empty list stays
    // empty.
    for (const auto& shelf : shopItems) *shelf = {.productShelfId = ++number};
}

int ShopGachaLimitData::GetShopGachaOpenCount(const std::string& gachaName) const {
    const auto counter = FindRecord(shopGachas, &ShopGachaLimit::gachaName, gachaName);
    return counter ? counter->openCount : 0;
}

void ShopGachaLimitData::AddShopGachaOpenCount(const std::string& gachaName, int addCnt) {
    FindOrAddRecord(shopGachas, &ShopGachaLimit::gachaName, gachaName)->openCount += addCnt;
}

void ShopGachaLimitData::ResetShopGachaOpenCount(const std::string& gachaName) {
    FindOrAddRecord(shopGachas, &ShopGachaLimit::gachaName, gachaName)->openCount = 0;
}

}  // namespace duskrun
