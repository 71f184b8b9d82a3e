#pragma once

#include "data/rarity.h"
#include "data/records/record_fields.h"
#include "data/shop_rows.h"

// The field lists of the table rows that the save stores too.

namespace duskrun {

BOOST_DESCRIBE_ENUM(Rarity, normal, good, better, excellent, epic, legend, none)
BOOST_DESCRIBE_STRUCT(SpawnAmountData, (), (spawnAmount, spawnAmountRate))
BOOST_DESCRIBE_STRUCT(RandomShop_ItemData, (),
                      (itemName, description, id, itemId, numberPurchase, basePrice, spawnRate, spawnAmountsData,
                       purchaseItemType, purchasePosType, other))
BOOST_DESCRIBE_STRUCT(SaleItemData, (), (id, salesPeriod, shopId, setId, productCode, itemId, amount, memo))
BOOST_DESCRIBE_STRUCT(SaleItemDataLists, (), (items))

}  // namespace duskrun
