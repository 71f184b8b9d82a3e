#pragma once

#include <string>
#include "ui/theme/offers.h"
#include "ui/theme/theme.h"

namespace duskrun {

class UI_ChargeReward;
class UI_DailySale;
class UI_MonthlyPass;
class UI_ShopManager;

// Each of these builds one of the shop's screens so that it fills `parent`, hidden until it is opened.

/// For the room between the header and the footer.
UI_ShopManager& BuildShopMenu(Node& parent);
UI_DailySale& BuildDailySale(Node& parent);
// For the whole screen, under the items popup.
void BuildPurchaseConfirm(Node& parent);
void BuildChestOpening(Node& parent);
void BuildChestInvitation(Node& parent);
void BuildStaminaOffer(Node& parent);
UI_MonthlyPass& BuildMonthlyPasses(Node& parent);
UI_ChargeReward& BuildFirstPurchase(Node& parent);

namespace shop {

/// Stands before the price of a store product.
inline constexpr const char* kMoneyIcon = "icons/ui/yen";

}  // namespace shop

}  // namespace duskrun
