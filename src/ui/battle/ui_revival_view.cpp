/*
 * Builds the revival offer and hands its nodes to UI_Revival. The component sits on a full-size
 * box that starts inactive, and the popup inside it is mainUI, so the popup can be hidden by
 * itself when the time is up. Both prices are built into the one pay button, and ShowPrice picks
 * which of them is seen.
 */
#include "ui/battle/battle_views.h"
#include "ui/battle/ui_revival.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

using namespace theme;

/// An icon with a figure beside it. Answers the figure.
Text& AddAmount(Node& holder, std::string_view icon) {
    // The icon spans -122 to -46 and the figure -43 to 127, so they stand side by side without
    // touching.
    AddIcon(holder, "Icon", icon, 76).At(-84, 0);
    return AddText(holder, "Amount", "", kHeading).At(42, 0).Size(170, 70);
}

/// The figure inside the pay button lies on a dark plate, so that the red of a price out of reach reads on amber.
Node& AddPriceOnPlate(Node& face, std::string name, std::string_view icon, Ref<Text>& amount) {
    Node& holder = AddBox(face, std::move(name));
    // Added before the amount so that it lies beneath it, and centred on the figure at 42.
    AddImage(holder, "Plate", "ui/pill", kOutline.WithAlpha(0.85f)).At(42, 0).Size(180, 76);
    amount = AddAmount(holder, icon);
    return holder;
}

}  // namespace

void BuildRevival(UI_Manager& hub, Node& modals) {
    auto& offer = AddBox(modals, "Revival").Stretch().Add<UI_Revival>();
    offer.GetNode().SetActive(false);
    hub.mUI_Revival = offer;
    const auto popup =
        AddPopup(offer.GetNode(), "Offer",
                 {.title = "battle_revive", .size = {920, 1000}, .accent = Accent::Second, .closeButton = false});
    offer.mainUI = popup;
    Node& body = *popup->body;

    const auto dial = AddImage(body, "Dial", "ui/timer_ring", kOutline).Anchor(Anchor::Top).At(0, -20).Size(400);
    AddIcon(dial, "Heart", "icons/ui/heart", 280).At(0, -10);
    // Lies over the dark dial, which uses the same sprite, so the dark ring shows through where
    // this one has emptied.
    offer.image_timer_1S = AddImage(dial, "Ring", "ui/timer_ring", kSecond).Stretch();
    offer.image_timer_1S->fill = Fill::CounterClockwise;
    // ShowTime overwrites this text before the offer is shown.
    offer.tmp_timer = AddText(dial, "Seconds", "5", Outlined(130)).Size(200, 180);
    AddLabel(body, "Promise", "battle_revive_text").Anchor(Anchor::Top).At(0, -440).Size(800, 110);

    offer.obj_playerGem = AddImage(body, "OwnGems", "ui/pill").Anchor(Anchor::BottomLeft).At(50, 160).Size(280, 76);
    offer.tmp_playerGem = AddAmount(*offer.obj_playerGem, "icons/item/gem");

    const auto pay = AddButton(body, "RevivePay", Accent::Main).Anchor(Anchor::BottomLeft).At(0, 10);
    pay->onClick.Bind(offer, &UI_Revival::OnClickCallBack_UseGem);
    offer.obj_inButton_gem = AddPriceOnPlate(*pay->face, "GemPrice", "icons/item/gem", offer.tmp_inButton_gem);
    offer.obj_inButton_RCoin =
        AddPriceOnPlate(*pay->face, "CoinPrice", "icons/item/revival_coin", offer.tmp_inButton_Rcoin);
    AddButton(body, "ReviveAd", Accent::Second, {.term = "battle_free", .icon = "icons/ui/ad"})
        .Anchor(Anchor::BottomRight)
        .At(0, 10)
        ->onClick.Bind(offer, &UI_Revival::OnClickCallBack_WatchAD);
}

}  // namespace duskrun
