#pragma once

#include <vector>
#include "persistence/item_element_data.h"
#include "persistence/records/shop_records.h"
#include "ui/economy/shop/ui_shop_manager.h"

namespace duskrun {

class Text;
class UI_ItemElement;

/// One slot of the random shop.
class Shop_UI_RandomShopItemButton : public Component {
public:
    Ref<UI_ItemElement> uiItemElement;
    Ref<Text> itemNameText, priceText;
    /// Whether the slot is sold out, and whether its next take costs an ad.
    Event<bool, bool> redrawn;

    void Init(const RandomShopPurchaseItem& slot);
    void PushPurchase();

private:
    const RandomShop_ItemData& Row() const { return randomShopPurchaseItem.randomShop_ItemDatas; }
    int BuyCount() const;
    void TakeForFree();

    RandomShopPurchaseItem randomShopPurchaseItem;
    ItemElementData itemElementData;
    int price = 0;
};

/// The section whose goods are drawn anew each day: free gems, blueprints and equipment.
class Shop_UI_RandomShop : public Shop_UI_Base {
public:
    std::vector<Ref<Shop_UI_RandomShopItemButton>> randomShopItemButtons;
    int numberOfTypesSold = 6;
    Ref<Text> refreshTimeText;

    void FirstInit() override;
    void Refresh();
    /// Slots count from 1.
    static ShopPlaceOfSale GetShopPlaceOfSale(int slot);

private:
    int SlotsSold() const;
    void Restock();
};

}  // namespace duskrun
