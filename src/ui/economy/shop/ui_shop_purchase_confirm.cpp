/*
 * Keeps one pending purchase for the popup and settles it when the player agrees. InitShow has to
 * come first, because PushPurchase reads the goods, price, currency, shelf and place that it
 * stores. Payment, goods and the purchase count are saved inside one SaveTogether call, which also
 * closes the popup and refreshes the menu.
 */
#include "ui/economy/shop/ui_shop_purchase_confirm.h"

#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "persistence/save_mission.h"
#include "ui/economy/shop/shop_counter.h"
#include "ui/outgame/ui_out_game_manager.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

using enum ShopPurchaseItemType;

void UI_ShopPurchaseConfirm::InitShow(const ItemElementData& goods, int cost, ShopPurchaseItemType type,
                                      int productShelfId, std::string place) {
    enableObj->SetActive(true);
    itm = goods;
    price = cost;
    shopPurchaseItemType = type;
    producShelfId = productShelfId;
    strPurchasePos = std::move(place);
    itemNameText->SetText(itm.GetItemName());
    shop::ShowPrice(*priceText, type, price);
    uI_ItemElement->Init(itm);
}

bool UI_ShopPurchaseConfirm::IsEnoughItem(ShopPurchaseItemType type) const { return shop::CanPay(type, price); }

void UI_ShopPurchaseConfirm::PushPurchase() {
    if (!IsEnoughItem(shopPurchaseItemType)) return;
    SaveLoader& save = *SaveLoader::Inst;
    save.SaveTogether([&] {
        shop::HandOver({itm});
        // The place decides which shelf's count is saved. With any other string no shelf is
        // counted, while goods and payment go through as usual.
        if (strPurchasePos == kRandomShop) save.Save_Buy_RandomShopItem(producShelfId);
        if (strPurchasePos == kCoinShelves) save.Save_Buy_CoinShopItem(producShelfId);
        // Balances are saved as changes, so the price goes in negated.
        if (shopPurchaseItemType == PurchaseType_Coin) save.Save_CoinChange(-price, true);
        if (shopPurchaseItemType == PurchaseType_Gem) save.Save_FreeGemChange(-price, true);
        PushClose();
        UIOutGameManager::Inst->ReInitialize();
        SaveMission::SaveMissionCountUp_PurchaseItem_DailyShop();
    });
}

}  // namespace duskrun
