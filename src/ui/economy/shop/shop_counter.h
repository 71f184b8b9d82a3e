#pragma once

#include <functional>
#include <string>
#include <vector>
#include "data/shop_rows.h"
#include "engine/scene/node.h"
#include "persistence/item_element_data.h"
#include "services/ads/reward_ad_type.h"

namespace duskrun {

class Text;

/// What the shop's shelves and offers have in common.
namespace shop {

/// Price tags read "Free" in every language; the second carries the ad's mark.
inline constexpr const char* kFreeText = "Free";
inline constexpr const char* kFreeByAdText = "<sprite=3>Free";
inline constexpr const char* kNoPriceText = "---";

/// Whether the wallet holds the price. What is free can always be had.
bool CanPay(ShopPurchaseItemType type, int price);
/// The currency's picture and the price, or the word for free.
std::string PriceText(ShopPurchaseItemType type, int price);
/// Writes the price, in red when it cannot be paid.
void ShowPrice(Text& text, ShopPurchaseItemType type, int price);

/// The hours and minutes until the day's offers change.
std::string TimeLeftText();

/// Grants the goods, with a blueprint bundle dealt out first, and shows what was granted.
void HandOver(const std::vector<ItemElementData>& goods);
/// Reports the press and shows an ad. All that `reward` changes is saved in one write.
void OfferAd(const Component& owner, RewardAdType placement, std::function<void()> reward);

}  // namespace shop

}  // namespace duskrun
