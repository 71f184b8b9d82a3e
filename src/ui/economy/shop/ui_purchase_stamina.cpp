/*
 * Offers stamina for gems or for watching an ad, each with its own limit counted in the save.
 * InitShow draws what is left of both; either button rechecks its limit, records the use and ends
 * in Refill, which grants the stamina, updates the counters and closes the popup.
 */
#include "ui/economy/shop/ui_purchase_stamina.h"

#include "data/item_ids.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "persistence/save_mission.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/economy/shop/shop_counter.h"
#include "ui/outgame/ui_out_game_manager.h"

namespace duskrun {

namespace {

constexpr Color kPriceColor{0.56f, 0.4f, 0.32f, 1};
constexpr Color kTooDearColor{1, 0, 0, 1};

void ShowOffer(Node& button, Text& rest, int left) {
    button.SetActive(left > 0);
    rest.SetText(Localization::Translate("001_UI/Word/Remaining") + std::to_string(left));
}

}  // namespace

void UI_PurchaseStamina::InitShow() {
    // Loaded first, because the remaining counts below are read from the player's save.
    SaveLoader::Inst->Load_PlayerSaveData();
    SetShown(true);
    ShowOffer(*buyButton, *restCountText, PurchasesLeft());
    // Too few gems turn the price red but leave the button in place; PushPurchase then does
    // nothing.
    priceText->color = HasEnoughGems() ? kPriceColor : kTooDearColor;
    ShowOffer(*adButton, *restAdCountText, AdsLeft());
}

void UI_PurchaseStamina::PushPurchase() {
    if (PurchasesLeft() <= 0 || !HasEnoughGems()) return;
    SaveLoader::Inst->SaveTogether([this] {
        // The price goes in as a negative change: by default 100 gems buy 15 stamina.
        SaveLoader::Inst->Save_FreeGemChange(-buyGemPrice, true);
        SaveLoader::Inst->Save_BuyStaminaCount();
        Refill(kStaminaForGems);
    });
}

void UI_PurchaseStamina::PushShowAd() {
    if (AdsLeft() <= 0) return;
    // Runs as the ad's callback, so the count and the stamina wait for the reward.
    const auto reward = [this] {
        AnalyticsManager::Inst->SendEvent_select_content(RewardAdType::FreeStamina);
        SaveLoader::Inst->SaveTogether([this] {
            SaveLoader::Inst->Save_AdBuyStaminaCount();
            Refill(kStaminaForAd);
        });
    };
    AdManager::Inst->ShowRewardAd(this, reward, RewardAdType::FreeStamina);
}

void UI_PurchaseStamina::Refill(int stamina) {
    shop::HandOver({{.lvAmount = stamina, .itemId = ItemIds::STAMINA_ID}});
    UIOutGameManager::Inst->ReInitialize();
    SaveLoader::Inst->SaveAchieve_PayToStaminaCount();
    SaveMission::SaveMissionCountUp_GetStamina_ShopOrAd();
    PushClose();
}

void UI_PurchaseStamina::SetShown(bool shown) {
    sizeObj->SetActive(shown);
    imageWindowObj->SetActive(shown);
}

int UI_PurchaseStamina::PurchasesLeft() const {
    // With the default limit of 3 and one refill bought, 2 are left.
    return buyMaxTimeCount - SaveLoader::Inst->Player().shopBuyStaminaData.staminaBuyCount;
}

int UI_PurchaseStamina::AdsLeft() const {
    return freeAdBuyMaxTimeCount - SaveLoader::Inst->Player().shopBuyStaminaData.freeStaminaBuyCount;
}

bool UI_PurchaseStamina::HasEnoughGems() const {
    return shop::CanPay(ShopPurchaseItemType::PurchaseType_Gem, buyGemPrice);
}

}  // namespace duskrun
