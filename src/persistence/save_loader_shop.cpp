/*
 * Shop stock, free chest times, sale and claim histories and patrol counts are all kept in the
 * player data, and each method here that changes them saves straight away. The getters answer from
 * the same data, so a purchase or claim is visible to them at once. Several of these values last
 * one day only: RestartDailyOffers clears or resets them when the day changes.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "data/item_ids.h"
#include "persistence/save_loader.h"
#include "services/clock/ntp_date.h"

namespace duskrun {
namespace {

// Days from the last free opening until the next one is due.
constexpr int kFreeNormalChestDays = 1;
constexpr int kFreeRareChestDays = 7;

template <class Shelf>
void CountPurchase(const SharedList<Shelf>& shelves, int productShelfId) {
    const auto shelf = FindRecord(shelves, &Shelf::productShelfId, productShelfId);
    // The throw comes before the caller's Save, so an unknown shelf changes nothing and writes
    // nothing.
    if (!shelf) throw std::out_of_range(fmt::format("the shop has no shelf {}", productShelfId));
    shelf->buyCount++;
}

}  // namespace

void SaveLoader::Save_CoinShopItem(const ShopBuyCoinData& coin) {
    Player().shopBuyCoinItemData = coin;
    Save();
}

void SaveLoader::Save_Buy_CoinShopItem(int productShelfId) {
    CountPurchase(Player().shopBuyCoinItemData.shopItems, productShelfId);
    Save();
}

void SaveLoader::Save_RandomShopItem(const RandomShopPurchaseItemData& itm) {
    Player().randomShopItem = itm;
    Save();
}

void SaveLoader::Save_Buy_RandomShopItem(int productShelfId) {
    CountPurchase(Player().randomShopItem.shopItem, productShelfId);
    Save();
}

// RestartDailyOffers puts this flag back to false each time the day is reset.
void SaveLoader::Save_InitShopItemFlg(bool flg) {
    Player().isAlreadyInitShopItem = flg;
    Save();
}

int SaveLoader::Get_NormalGachaKeyData() { return Get_ItemCount(ItemIds::NORMAL_KEY_ID); }

int SaveLoader::Get_RareGachaKeyData() { return Get_ItemCount(ItemIds::RARE_KEY_ID); }

std::string SaveLoader::Get_LastOpenFreeRareGachaData() { return Player().freeRareGachaGetTime; }

std::string SaveLoader::Get_LastOpenFreeNormalGachaData() { return Player().freeNormalGachaGetTime; }

// The text is stored as given and parsed only when the next free time is worked out, so it must be
// in the form FromDateText reads, not the tick text used for the patrol time.
void SaveLoader::Save_LastOpenFreeRareGachaData(const std::string& dateText) {
    Player().freeRareGachaGetTime = dateText;
    Save();
}

void SaveLoader::Save_LastOpenFreeNormalGachaData(const std::string& dateText) {
    Player().freeNormalGachaGetTime = dateText;
    Save();
}

// Seven days are added to the stored date: a chest opened on the 1st is free again from the 8th.
DateTime SaveLoader::Get_NextFreeRareChestTime() {
    return FromDateText(Player().freeRareGachaGetTime).AddDays(kFreeRareChestDays);
}

DateTime SaveLoader::Get_NextFreeNormalChestTime() {
    return FromDateText(Player().freeNormalGachaGetTime).AddDays(kFreeNormalChestDays);
}

// The due moment itself already counts as open.
bool SaveLoader::CanOpenAdFreeRareChest() { return NtpDate::Now() >= Get_NextFreeRareChestTime(); }

bool SaveLoader::CanOpenAdFreeNormalChest() { return NtpDate::Now() >= Get_NextFreeNormalChestTime(); }

void SaveLoader::Save_ShopGachaLimitData(const std::string& gachaName, int addCnt) {
    Player().shopGachaLimitData.AddShopGachaOpenCount(gachaName, addCnt);
    Save();
}

void SaveLoader::Save_ResetShopGachaLimitData(const std::string& gachaName) {
    Player().shopGachaLimitData.ResetShopGachaOpenCount(gachaName);
    Save();
}

// The daily reset turns this flag on again.
void SaveLoader::Save_GachaAdPopShowFlag(bool flg) {
    Player().isShowGachaPopAd = flg;
    Save();
}

// Filters a copy, so the stored sale list stays whole; the result is empty when no row has the
// code.
std::vector<SaleItemData> SaveLoader::Get_SaleItemData(const std::string& productCode) {
    std::vector<SaleItemData> rows = Player().dailySaleSaveDatas.dailySaleItemDatas;
    std::erase_if(rows, [&](const SaleItemData& row) { return row.productCode != productCode; });
    return rows;
}

bool SaveLoader::Get_IsAlreadyPurchaseDailySaleShopItem(const std::string& productCode) {
    return ListHolds(Player().dailySaleSaveDatas.dailySaleItemPurhcaseHistory, productCode);
}

void SaveLoader::Save_Buy_DailySaleShopItem(const std::string& productCode, bool isAd) {
    DailySaleSaveDatas& sale = Player().dailySaleSaveDatas;
    // An item obtained through an ad enters the history, and so counts as purchased, but does not
    // raise the total. The daily reset clears the history and leaves the total as it is.
    if (!isAd) sale.dailySaleTotalPurchaseCount++;
    sale.dailySaleItemPurhcaseHistory.push_back(productCode);
    Save();
}

// RestartDailyOffers does not clear this history, so a privilege item claimed on one day still
// reads as claimed on the next.
bool SaveLoader::Get_IsAlreadyClaimPrivilegeItem(int id) {
    return ListHolds(Player().dailySaleSaveDatas.dailySalePrivilegeItemGetHistory, id);
}

void SaveLoader::Save_ClaimPrivilegeItem(int id) {
    Player().dailySaleSaveDatas.dailySalePrivilegeItemGetHistory.push_back(id);
    Save();
}

// Every purchase adds an entry, so buying the same product twice leaves two.
void SaveLoader::Save_PurchaseHistory(const std::string& productCode, const std::string& priceText) {
    Player().purchaseHistory.emplace_back(productCode, priceText);
    Save();
}

void SaveLoader::Save_ClaimItem(const std::string& targetId) {
    Player().claimHistory.emplace_back(targetId);
    Save();
}

bool SaveLoader::Get_IsAlreadyClaim(const std::string& target) {
    return std::ranges::any_of(Player().claimHistory, [&](const auto& claim) { return claim.claimCode == target; });
}

// Stored as tick text, like the daily reset stamp.
void SaveLoader::Save_PatrolRewardGetTime_ToNow() {
    Player().patrolRewardGetTime = ToTickText(NtpDate::Now());
    Save();
}

// This count and the ad count below are separate, and both return to 0 with the daily reset.
void SaveLoader::Save_QuickPatrolFin_CountUp() {
    Player().quickPatrolGetCount++;
    Save();
}

void SaveLoader::Save_AdQuickPatrolFin_CountUp() {
    Player().adQuickPatrolGetCount++;
    Save();
}

}  // namespace duskrun
