/*
 * Assembles the shop's popups out of nodes and wires them to the components that run them. A
 * builder adds a stretched box under the parent, puts the component on it, hangs a popup from
 * AddOffer inside, then fills the popup's body and stores its texts, cells and buttons in the
 * component's fields. Closing goes through the callback given to AddOffer. DataBase::Inst must be
 * set before the passes and the first purchase are built, as both read the shop tables.
 */
#include "data/data_base.h"
#include "framework/ui/auto/ui_status.h"
#include "ui/economy/shop/shop_views.h"
#include "ui/economy/shop/ui_charge_reward.h"
#include "ui/economy/shop/ui_gacha_ad_pop.h"
#include "ui/economy/shop/ui_monthly_pass.h"
#include "ui/economy/shop/ui_purchase_stamina.h"
#include "ui/economy/shop/ui_shop_purchase_confirm.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

using namespace theme;
using namespace shop;

/// A hidden popup whose close button, and a tap beside it, call `close`.
Popup& AddOffer(Node& parent, std::string name, const PopupOptions& options, const std::function<void()>& close) {
    const auto popup = AddPopup(parent, std::move(name), options).Hidden();
    // Both ways out run the same callback, so whatever closing has to do belongs in close, not in
    // the handler of one button.
    popup->closeButton->onClick.Bind(close);
    popup->outside->onClick.Bind(close);
    return popup;
}

/// One way to refill stamina. Answers the card and the text of the refills left.
std::pair<Node&, Text&> AddRefillCard(Node& body, std::string name, float x, int stamina, Color color) {
    // Callers pass x as -218 and 218. With a width of 410 that puts the centres 436 apart and
    // leaves a gap of 26 between the two cards.
    const auto card = AddBrightCard(body, std::move(name), color).At(x, 0).Size(410, 600);
    AddShowpiece(card, "icons/item/stamina", 220, {0, 130});
    AddText(card, "Amount", fmt::format("+{}", stamina), Outlined(76)).At(0, -20).Size(360, 100);
    return {card, AddText(card, "Left", "", kNumber.Sized(32)).At(0, -100).Size(380, 50)};
}

UI_ItemElement& AddPassReward(Node& card, std::string name, std::string term, float x) {
    AddLabel(card, name + "Label", std::move(term), kNumber.Sized(kMinTextSize)).At(x, 166).Size(230, 44);
    return AddItemCell(card, std::move(name), 150).At(x, 64);
}

/// `kind` is the pass's part of its picture's address and of its term.
UI_MonthlyPassElement& AddPass(Node& column, const std::string& name, const std::string& kind, std::string productCode,
                               Color color) {
    const auto card = AddBrightCard(column, name, color).Size(900, 620);
    auto& pass = card.Add<UI_MonthlyPassElement>();
    pass.productCode = std::move(productCode);
    // A kind of "super" gives the picture icons/item/pass_super and the term shop_pass_super, so a
    // new kind needs both to exist.
    AddShowpiece(card, "icons/item/pass_" + kind, 250, {-250, 120});
    AddLabel(card, "Name", "shop_pass_" + kind, kTitle).At(160, 244).Size(520, 80);
    pass.purchaseObtainItem = AddPassReward(card, "Now", "shop_pass_now", 40);
    pass.dailyObtainItem = AddPassReward(card, "Daily", "shop_pass_daily", 280);

    const auto well = AddImage(card, "Privileges", "ui/panel_flat", kOutline.WithAlpha(0.55f))
                          .Anchor(Anchor::Bottom)
                          .At(0, 36)
                          .Size(850, 230);
    // Adds one privilege line, an icon and an empty text at the same height, and returns the text.
    // The icon comes first because its name is built from line, which the text then takes by move.
    const auto addLine = [&](std::string line, std::string_view icon, float y) {
        AddIcon(well, line + "Icon", icon, 56).Anchor(Anchor::Left).At(18, y);
        return AddText(well, std::move(line), "", kBody.Sized(34).Left()).Anchor(Anchor::Left).At(86, y).Size(460, 60);
    };
    pass.detailPatrolRateText = addLine("Patrol", "icons/item/patrol_coins", 68);
    pass.detailQuickPatrolAmountText = addLine("Quick", "icons/ui/patrol", 0);
    pass.detailStaminaText = addLine("Stamina", "icons/item/stamina", -68);
    const auto buy =
        AddButton(well, "Buy" + name, Accent::Main, {.icon = kMoneyIcon}).Anchor(Anchor::Right).At(-20, 0).Width(280);
    buy->onClick.Bind(pass, &UI_MonthlyPassElement::PushPurchase);
    // The button is made without a term, so its label is free to carry the price.
    pass.priceText = buy->label;

    const Ref<Node> active =
        AddTag(card, "Active", "shop_pass_active", kGood).Anchor(Anchor::TopLeft).At(-6, -4).Size(180, 60).Hidden();
    active->SetLocalRotation(8);
    pass.autoUI_purchaseStatus = card.Add<AutoUIStatus>();
    // The tag is shown when Buy becomes active and hidden when Buy ends. Default lists no nodes,
    // so the tag stays as it was built, hidden, until then.
    pass.autoUI_purchaseStatus->statusList = {
        {"Default"}, {.StatusName = "Buy", .showOnActivate = {active}, .hideOnDeactivate = {active}}};
    return pass;
}

}  // namespace

void BuildPurchaseConfirm(Node& parent) {
    // The component sits on the stretched outer box and not on the popup, so hiding the popup
    // leaves the component's own node active.
    auto& confirm = AddBox(parent, "PurchaseConfirm").Stretch().Add<UI_ShopPurchaseConfirm>();
    // confirm is a reference, so the lambda captures the component itself and stays valid after
    // this function returns, for as long as the component lives.
    Popup& popup = AddOffer(confirm.GetNode(), "Confirm", {.title = "shop_confirm", .size = {800, 760}},
                            [&confirm] { confirm.PushClose(); });
    confirm.enableObj = popup.GetNode();
    Node& body = *popup.body;
    AddRays(body).At(0, 140).Size(460);
    confirm.uI_ItemElement = AddItemCell(body, "Goods", 250).At(0, 140);
    confirm.itemNameText = AddText(body, "Name", "", kTitle).At(0, -70).Size(700, 90);
    const auto buy = AddButton(body, "ConfirmBuy", Accent::Second).Anchor(Anchor::Bottom).At(0, 10).Width(460);
    buy->onClick.Bind(confirm, &UI_ShopPurchaseConfirm::PushPurchase);
    confirm.priceText = buy->label;
}

void BuildChestInvitation(Node& parent) {
    auto& invitation = AddBox(parent, "ChestInvitation").Stretch().Add<UI_GachaAdPop>();
    Popup& popup = AddOffer(invitation.GetNode(), "Invitation", {.title = "shop_invite", .size = {860, 920}},
                            [&invitation] { invitation.PushCloseButton(); });
    invitation.sizeObj = popup.GetNode();
    AddShowpiece(*popup.body, "icons/item/chest_rare", 360, {0, 170});
    AddLabel(*popup.body, "Text", "shop_invite_text").At(0, -140).Size(760, 120);
    AddButton(*popup.body, "VisitShop", Accent::Main, {.term = "shop_go", .icon = "icons/ui/shop"})
        .Anchor(Anchor::Bottom)
        .At(0, 10)
        .Width(500)
        ->onClick.Bind(invitation, &UI_GachaAdPop::PushButton);
}

void BuildStaminaOffer(Node& parent) {
    auto& offer = AddBox(parent, "StaminaOffer").Stretch().Add<UI_PurchaseStamina>();
    Popup& popup =
        AddOffer(offer.GetNode(), "Refill", {.title = "shop_stamina", .size = {940, 780}, .accent = Accent::Second},
                 [&offer] { offer.PushClose(); });
    offer.sizeObj = popup.GetNode();
    offer.imageWindowObj = popup.body;

    // The pair holds references, so binding it by const auto copies neither the card nor the text,
    // and the card can still take children below.
    const auto [gemCard, purchasesLeft] =
        AddRefillCard(*popup.body, "ForGems", -218, UI_PurchaseStamina::kStaminaForGems, kVioletCard);
    offer.restCountText = purchasesLeft;
    const auto buy = AddButton(gemCard, "BuyStamina", Accent::Main).At(0, -204).Width(340);
    buy->onClick.Bind(offer, &UI_PurchaseStamina::PushPurchase);
    offer.buyButton = buy;
    // The price is written in brown or red, so it needs a pale ground: white, with a dark rim that parts it from the
    // amber, is the one on which the brown stands out.
    AddImage(*buy->face, "Rim", "ui/panel_flat", kOutline).At(20, 0).Size(214, 84);
    const auto plate = AddImage(*buy->face, "Plate", "ui/panel_flat", Color::White()).At(20, 0).Size(202, 72);
    AddIcon(plate, "Gem", "icons/item/gem", 84).At(-96, 0);
    offer.priceText =
        AddText(plate, "Price", std::to_string(offer.buyGemPrice), {{.size = 58, .weight = FontWeight::Heavy}})
            .Stretch({30, 0, 0, 0});

    const auto [adCard, adsLeft] =
        AddRefillCard(*popup.body, "ForAd", 218, UI_PurchaseStamina::kStaminaForAd, kBlueCard);
    offer.restAdCountText = adsLeft;
    const auto watch = AddButton(adCard, "FreeStamina", Accent::Second, {.term = "shop_free", .icon = "icons/ui/ad"})
                           .At(0, -204)
                           .Width(340);
    watch->onClick.Bind(offer, &UI_PurchaseStamina::PushShowAd);
    offer.adButton = watch;
}

UI_MonthlyPass& BuildMonthlyPasses(Node& parent) {
    auto& passes = AddBox(parent, "MonthlyPasses").Stretch().Add<UI_MonthlyPass>();
    Popup& popup = AddOffer(passes.GetNode(), "Passes", {.title = "shop_pass", .size = {980, 1420}},
                            [&passes] { passes.PushClose(); });
    passes.enableObj = popup.GetNode();
    Node& column = AddColumn(*popup.body, "Cards", 24).Stretch();
    const SO_MonthlyPass& table = DataBase::Inst->so_Shop_ItemList.monthlyPassItem;
    // A braced list is evaluated from left to right, so the monthly card joins the column before
    // the super one. Swapping the entries swaps both the cards and their order in
    // ui_MonthlyPassElements.
    passes.ui_MonthlyPassElements = {AddPass(column, "MonthlyPass", "monthly", table.monthlyPassName, kBlueCard),
                                     AddPass(column, "SuperPass", "super", table.superMonthlyPassName, kVioletCard)};
    return passes;
}

// Unlike the other popups here, this one is shown and hidden by its whole root. ChargeRewardButton
// activates the component's node, which is this root, and the close callback deactivates it.
UI_ChargeReward& BuildFirstPurchase(Node& parent) {
    Node& root = AddBox(parent, "FirstPurchase").Stretch();
    root.SetActive(false);
    auto& reward = root.Add<UI_ChargeReward>();
    Popup& popup =
        AddOffer(root, "Offer", {.title = "shop_first", .size = {940, 1140}}, [&root] { root.SetActive(false); });
    // Opened once while the root is still inactive. AddOffer leaves the popup hidden, so without
    // this an activated root would show nothing.
    popup.Open();
    Node& body = *popup.body;
    AddShowpiece(body, "icons/ui/gift", 330, {0, 300});
    AddLabel(body, "Text", "shop_first_text", kHeading.Sized(42)).At(0, 20).Size(840, 120);
    Node& row = AddRow(AddPanel(body, "Pack", PanelKind::Sunken).At(0, -190).Size(860, 240), "Items", 26).Stretch();
    // Makes one cell for each item of the first-purchase pack: three entries give three cells and
    // an empty pack gives none. The cells share a name, so their position in obtainItems tells
    // them apart.
    const size_t items = DataBase::Inst->so_Shop_ItemList.firstPurchaseItem.shopItemPacks.size();
    while (reward.obtainItems.size() < items) reward.obtainItems.push_back(AddItemCell(row, "Item", 180));
    reward.button = AddButton(body, "GoShopping", Accent::Main, {.term = "shop_go", .icon = "icons/ui/shop"})
                        .Anchor(Anchor::Bottom)
                        .At(0, 10)
                        .Width(500);
    // Takes the same place and width as GoShopping, so the two cover each other whenever both are
    // active.
    reward.claimButton = AddButton(body, "ClaimFirstPurchase", Accent::Second, {.term = "shop_claim"})
                             .Anchor(Anchor::Bottom)
                             .At(0, 10)
                             .Width(500);
    reward.claimButton->onClick.Bind(reward, &UI_ChargeReward::PushClaimButton);
    return reward;
}

}  // namespace duskrun
