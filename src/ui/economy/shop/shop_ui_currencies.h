#pragma once

#include <vector>
#include "data/shop_tables.h"
#include "ui/economy/shop/ui_shop_manager.h"

namespace duskrun {

class Text;

/// A shelf that sells some hours of patrol coins. The first is free once a day, and once more for an ad.
class Shop_UI_CoinPurchaseButton : public Component {
public:
    Ref<Text> priceText, amoutText;

    void Init(const CoinShopPurchaseData& shopData);
    void PushPurhcase();

private:
    enum class Payment { Nothing, Ad, Gems };

    Payment NextPayment() const;
    ItemElementData Coins() const;
    void TakeForFree();

    int price = 0;
    int amount = 0;
    int productShelfId = 0;
};

class Shop_UI_Coin : public Shop_UI_Base {
public:
    static constexpr int kShelfCount = 3;

    std::vector<Ref<Shop_UI_CoinPurchaseButton>> shop_UI_CoinButtons;

    void FirstInit() override;
};

/// A gem pack of the store.
class Shop_UI_GemPurchaseButton : public Component {
public:
    Ref<Text> priceText, amountText;

    void Init(const ShopGemData& pack);
    void PushPurchaseButton();

private:
    ShopGemData shopGemData;
};

class Shop_UI_Gems : public Shop_UI_Base {
public:
    std::vector<Ref<Shop_UI_GemPurchaseButton>> shop_UI_GemPurchaseButtons;

    void FirstInit() override;
};

}  // namespace duskrun
