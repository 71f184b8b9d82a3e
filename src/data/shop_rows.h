#pragma once

#include <string>
#include <vector>

// The shop's rows that are also stored whole in the save, so the order of their fields is part of its format.

namespace duskrun {

/// How a random-shop slot is paid. A free one is free at first, then costs an ad.
enum class ShopPurchaseItemType { PurchaseType_Free, PurchaseType_Coin, PurchaseType_Gem };

/// The kinds of slot in the random shop.
enum class ShopPlaceOfSale { ShopPlaceOfSaleType_FreeGem, ShopPlaceOfSaleType_Blueprint, ShopPlaceOfSaleType_Equip };

/// An amount that a random-shop slot may sell, with its weight.
struct SpawnAmountData {
    int spawnAmount = 0;
    int spawnAmountRate = 0;
};

/// Something the random shop may stock.
struct RandomShop_ItemData {
    std::string itemName;  ///< For the sheet's author, like `description`.
    std::string description;
    int id = 0;
    int itemId = 0;
    int numberPurchase = 0;  ///< Purchases until the slot is sold out.
    int basePrice = 99999;   ///< Of a piece of equipment, or of one unit of an item.
    int spawnRate = 0;       ///< Weight among the rows of its slot kind.
    std::vector<SpawnAmountData> spawnAmountsData;
    ShopPurchaseItemType purchaseItemType = ShopPurchaseItemType::PurchaseType_Coin;
    ShopPlaceOfSale purchasePosType = ShopPlaceOfSale::ShopPlaceOfSaleType_FreeGem;
    std::string other;  ///< The rarity of equipment: "good", "better" or "excellent"; anything else is normal.

    /// An amount drawn by weight; 1 when there is none to draw.
    int GetRandomAmount() const;
};

/// One item on one shelf of the daily sale.
struct SaleItemData {
    int id = 0;
    std::string salesPeriod;  ///< The tab, "daily".
    int shopId = 0;           ///< The shelf, from 1. Shelf 1 is paid with an ad.
    int setId = 0;
    std::string productCode;  ///< Shared by the rows of a shelf.
    int itemId = 0;
    int amount = 0;
    std::string memo;
};

/// The items of one shelf of the daily sale.
struct SaleItemDataLists {
    std::vector<SaleItemData> items;
};

}  // namespace duskrun
