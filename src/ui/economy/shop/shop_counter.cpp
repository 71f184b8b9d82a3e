/*
 * Shared helpers of the shop for checking and writing prices, counting down to the day's change,
 * handing over goods and offering ads. Balances and writes go through SaveLoader, and HandOver()
 * ends in the popup of UI_GetItems.
 */
#include "ui/economy/shop/shop_counter.h"

#include "data/item_ids.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "framework/helpers/texts.h"
#include "persistence/save_loader.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/clock/ntp_date.h"
#include "ui/outgame/ui_get_items.h"

namespace duskrun {

using enum ShopPurchaseItemType;

// A balance equal to the price is enough: 100 gems pay for 100. Types other than gems, coins and
// free give false, so ShowPrice() writes them in red.
bool shop::CanPay(ShopPurchaseItemType type, int price) {
    if (type == PurchaseType_Gem) return SaveLoader::Inst->Get_FreeGemData() >= price;
    if (type == PurchaseType_Coin) return SaveLoader::Inst->Get_CoinData() >= price;
    return type == PurchaseType_Free;
}

std::string shop::PriceText(ShopPurchaseItemType type, int price) {
    if (type == PurchaseType_Free) return kFreeText;
    // 50 gems read "<sprite=0>x50" and 50 coins "<sprite=1>x50"; other types show "x50" without a
    // picture.
    const char* currency = type == PurchaseType_Gem ? "<sprite=0>" : type == PurchaseType_Coin ? "<sprite=1>" : "";
    return fmt::format("{0}x{1}", currency, price);
}

void shop::ShowPrice(Text& text, ShopPurchaseItemType type, int price) {
    text.SetText(PriceText(type, price));
    text.color = CanPay(type, price) ? Color::White() : Color{1, 0, 0, 1};
}

std::string shop::TimeLeftText() {
    const DateTime now = NtpDate::Now();
    const TimeSpan left = SaveLoader::GetNextDayBoundary(now) - now;
    const std::string& pattern = Localization::Translate("001_UI/DailySale/TimeLeft");
    // The numbers go in without leading zeros, so 5 hours and 7 minutes put 5 and 7 into the
    // pattern.
    return ReplaceAll(ReplaceAll(pattern, "[A]", std::to_string(left.Hours())), "[B]", std::to_string(left.Minutes()));
}

void shop::HandOver(const std::vector<ItemElementData>& goods) {
    std::vector<ItemElementData> granted;
    for (const ItemElementData& item : goods) {
        const bool isBundle = item.itemId == ItemIds::RANDOMBLUEPRINT_ID;
        // A bundle is replaced by its blueprints before anything is saved, so the popup shows the
        // same roll that was granted.
        std::ranges::copy(isBundle ? item.GetRandomBluePrints() : std::vector{item}, std::back_inserter(granted));
    }
    for (ItemElementData& item : granted) item.ObtainSave();
    UI_GetItems::Inst->InitShow(granted, false);
}

void shop::OfferAd(const Component& owner, RewardAdType placement, std::function<void()> reward) {
    AnalyticsManager::Inst->SendEvent_select_content(placement);
    AdManager::Inst->ShowRewardAd(
        &owner, [reward = std::move(reward)] { SaveLoader::Inst->SaveTogether(reward); }, placement);
}

}  // namespace duskrun
