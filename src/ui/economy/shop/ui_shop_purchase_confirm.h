#pragma once

#include <string>
#include "data/shop_rows.h"
#include "framework/singleton.h"
#include "persistence/item_element_data.h"

namespace duskrun {

class Text;
class UI_ItemElement;

/// Asks before coins or gems are spent on a slot of the random shop or on a coin shelf.
class UI_ShopPurchaseConfirm : public SingletonComponent<UI_ShopPurchaseConfirm> {
public:
    /// Where a purchase is counted.
    static constexpr const char* kRandomShop = "randomShop";
    static constexpr const char* kCoinShelves = "shopCoin";

    Ref<Node> enableObj;
    Ref<UI_ItemElement> uI_ItemElement;
    Ref<Text> itemNameText, priceText;

    void InitShow(const ItemElementData& goods, int cost, ShopPurchaseItemType type, int productShelfId,
                  std::string place);
    bool IsEnoughItem(ShopPurchaseItemType type) const;
    /// Without the means it does nothing, and the popup stays.
    void PushPurchase();
    void PushClose() { enableObj->SetActive(false); }

private:
    void OnSingletonAwake() override {}

    ItemElementData itm;
    int price = 0;
    int producShelfId = 0;
    std::string strPurchasePos;
    ShopPurchaseItemType shopPurchaseItemType{};
};

}  // namespace duskrun
