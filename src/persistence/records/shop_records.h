#pragma once

#include <string>
#include <vector>

#include "data/shop_rows.h"
#include "persistence/records/shared_list.h"
#include "persistence/stored_dates.h"

namespace duskrun {

/// A store product that was bought.
struct PurchaseHistoryElement {
    PurchaseHistoryElement() = default;
    /// A purchase made now.
    PurchaseHistoryElement(std::string code, std::string priceText);

    std::string purchaseDay;
    std::string productCode;
    std::string price;
};

/// A one-time reward that was claimed.
struct ClaimHistoryElement {
    ClaimHistoryElement() = default;
    /// A claim made now.
    explicit ClaimHistoryElement(std::string code);

    std::string claimDay;
    std::string claimCode;
};

/// One slot of the random shop.
struct RandomShopPurchaseItem {
    int productShelfId = 0;
    int amounts = 0;
    int buyCount = 0;
    int itemId = 0;
    RandomShop_ItemData randomShop_ItemDatas;
};

/// Today's stock of the random shop.
struct RandomShopPurchaseItemData {
    std::string lastRefreshTime = EarliestDateText();
    SharedList<RandomShopPurchaseItem> shopItem;

    /// 0 for a slot that is not stocked.
    int GetBuyCount(int productShelfId) const;
    bool CanGetFreeGem() const;
};

struct ShopCoinBuyItem {
    int productShelfId = 0;
    int buyCount = 0;

    void Init() { *this = {}; }
};

/// How often each coin shelf was bought today.
struct ShopBuyCoinData {
    SharedList<ShopCoinBuyItem> shopItems;

    /// 0 for a shelf that is not set up.
    int GetBuyCount(int productShelfId) const;
    bool CanGetFreeCoin() const;
    /// Numbers the shelves from 1 and forgets their purchases.
    void InitAll();
};

struct ShopGachaLimit {
    std::string gachaName;
    int openCount = 0;
};

/// The pity counter of each equipment chest.
struct ShopGachaLimitData {
    SharedList<ShopGachaLimit> shopGachas;

    int GetShopGachaOpenCount(const std::string& gachaName) const;
    void AddShopGachaOpenCount(const std::string& gachaName, int addCnt);
    void ResetShopGachaOpenCount(const std::string& gachaName);
};

/// The daily sale: its rows, what was bought today, and the milestones of all purchases.
struct DailySaleSaveDatas {
    std::vector<SaleItemData> dailySaleItemDatas;
    std::vector<std::string> dailySaleItemPurhcaseHistory;
    int dailySaleTotalPurchaseCount = 0;
    std::vector<int> dailySalePrivilegeItemGetHistory;
};

/// The stamina refills taken today.
struct ShopBuyStaminaData {
    int staminaBuyCount = 0;      ///< For gems.
    int freeStaminaBuyCount = 0;  ///< For an ad.

    void Init() { *this = {}; }
};

/// Which monthly passes are active. It is not stored: every player has both.
struct PremiumPassState {
    bool isActivateMonthlyPass = true;
    bool isActivateSuperMonthlyPass = true;
};

}  // namespace duskrun
