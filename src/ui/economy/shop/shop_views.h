#pragma once

#include <string>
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

/// The pieces that those screens share.
namespace shop {

/// Stands before the price of a store product.
inline constexpr const char* kMoneyIcon = "icons/ui/yen";
inline constexpr Color kAmberCard = Color::Hex(0xFFD27A);
inline constexpr Color kVioletCard = Color::Hex(0x9B6BF2);
inline constexpr Color kBlueCard = Color::Hex(0x5A9BE8);

/// A glossy card in a colour of its own, for an offer that should stand out.
theme::Placed<Image> AddBrightCard(Node& parent, std::string name, Color color);
/// A picture that bobs in front of turning rays.
theme::Placed<Image> AddShowpiece(Node& parent, std::string_view art, float size, Vec2 position);
/// A capsule with a clock, for the time until the offers change.
theme::Placed<Text> AddTimeLeft(Node& parent, Anchor anchor, Vec2 position);

}  // namespace shop

}  // namespace duskrun
