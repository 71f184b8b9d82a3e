/*
 * Opens shop popups from the home screen and decides, on Initialize, whether the daily sale wears
 * its badge and whether the reward button shows at all.
 */
#include "ui/economy/shop/shop_home_buttons.h"

#include "persistence/save_loader.h"
#include "ui/economy/shop/ui_charge_reward.h"
#include "ui/economy/shop/ui_daily_sale.h"
#include "ui/economy/shop/ui_monthly_pass.h"

namespace duskrun {

namespace {

constexpr const char* kFreeShelfCode = "ad";
constexpr int kSecondsToEarnOffer = 360;

}  // namespace

void PremiumPassButton::PushButton() { uiMonthlyPass->InitShow(); }

void DailySaleButton::Initialize() {
    notificationIcon->SetActive(!SaveLoader::Inst->Get_IsAlreadyPurchaseDailySaleShopItem(kFreeShelfCode));
}

void DailySaleButton::PushButton() { dailySale->Init(); }

// Needs both an unclaimed reward and a best play time of at least 360, so 359 still hides the
// button.
bool ChargeRewardButton::IsShow() {
    return !UI_ChargeReward::IsClaimed() && SaveLoader::Inst->Get_BestPlayTime() >= kSecondsToEarnOffer;
}

void ChargeRewardButton::Initialize() { GetNode().SetActive(IsShow()); }

void ChargeRewardButton::PushButton() { ui_ChargeReward->GetNode().SetActive(true); }

}  // namespace duskrun
