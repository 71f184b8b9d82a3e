/*
 * Fills the coin and gem sections and takes the pushes on their buttons. A coin button asks
 * NextPayment both when it is drawn and when it is pushed, so the stored buy count decides, not
 * the text shown. Free coins are handed over here, while gem payments go to UI_ShopPurchaseConfirm
 * and gem packs to PurchaseManager.
 */
#include "ui/economy/shop/shop_ui_currencies.h"

#include "data/data_base.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "ui/economy/shop/purchase_manager.h"
#include "ui/economy/shop/shop_counter.h"
#include "ui/economy/shop/ui_shop_purchase_confirm.h"

namespace duskrun {

namespace {

constexpr int kFreeShelf = 1;

}  // namespace

void Shop_UI_Coin::FirstInit() {
    if (!SaveLoader::Inst->Player().isAlreadyInitShopItem) {
        ShopBuyCoinData shelves;
        // Shelf ids start at 1, as kFreeShelf and the table lookup below expect.
        for (int shelf = 1; shelf <= kShelfCount; ++shelf)
            shelves.shopItems.push_back(std::make_shared<ShopCoinBuyItem>(shelf));
        SaveLoader::Inst->Save_CoinShopItem(shelves);
    }
    int shelf = 0;
    for (const auto& button : shop_UI_CoinButtons) {
        const CoinShopPurchaseData* row = DataBase::Inst->so_Shop_ItemList.GetShopCoinItems(++shelf);
        if (!row) throw std::out_of_range(fmt::format("coin shelf {} has no row", shelf));
        button->Init(*row);
    }
}

void Shop_UI_CoinPurchaseButton::Init(const CoinShopPurchaseData& shopData) {
    price = shopData.price;
    productShelfId = shopData.productShelfId;
    // Worked out once per Init, so the coins handed over match the amount on the button.
    amount = PatrolCoinsFor(shopData.rateTime);
    amoutText->SetText(std::to_string(amount));
    switch (NextPayment()) {
        case Payment::Nothing: priceText->SetText(shop::kFreeText); break;
        case Payment::Ad: priceText->SetText(shop::kFreeByAdText); break;
        case Payment::Gems: priceText->SetText(fmt::format("<sprite=0>{0}", price)); break;
    }
}

void Shop_UI_CoinPurchaseButton::PushPurhcase() {
    switch (NextPayment()) {
        case Payment::Nothing: return SaveLoader::Inst->SaveTogether([this] { TakeForFree(); });
        case Payment::Ad: return shop::OfferAd(*this, RewardAdType::FreeCoin, [this] { TakeForFree(); });
        case Payment::Gems:
            return UI_ShopPurchaseConfirm::Inst->InitShow(Coins(), price, ShopPurchaseItemType::PurchaseType_Gem,
                                                          productShelfId, UI_ShopPurchaseConfirm::kCoinShelves);
    }
}

// Shelf 1 costs nothing at count 0, an ad at count 1 and gems from count 2 on. Other shelves take
// gems at once.
Shop_UI_CoinPurchaseButton::Payment Shop_UI_CoinPurchaseButton::NextPayment() const {
    if (productShelfId != kFreeShelf) return Payment::Gems;
    const int taken = SaveLoader::Inst->Player().shopBuyCoinItemData.GetBuyCount(productShelfId);
    return taken == 0 ? Payment::Nothing : taken == 1 ? Payment::Ad : Payment::Gems;
}

ItemElementData Shop_UI_CoinPurchaseButton::Coins() const { return {.lvAmount = amount, .itemId = DataBase::COIN_ID}; }

void Shop_UI_CoinPurchaseButton::TakeForFree() {
    // NextPayment reads this count, so it is stored before the screen is initialized again; the
    // button can then show the next payment.
    SaveLoader::Inst->Save_Buy_CoinShopItem(productShelfId);
    shop::HandOver({Coins()});
    UIOutGameManager::Inst->ReInitialize();
}

void Shop_UI_Gems::FirstInit() {
    size_t index = 0;
    // Buttons and packs are matched by position, so the table needs at least as many packs as
    // there are buttons.
    for (const auto& button : shop_UI_GemPurchaseButtons) button->Init(DataBase::Inst->shop_Gems.shopGemDatas[index++]);
}

void Shop_UI_GemPurchaseButton::Init(const ShopGemData& pack) {
    shopGemData = pack;
    amountText->SetText(std::to_string(pack.amount));
    priceText->SetText(PurchaseManager::Inst->GetPrice(pack.productCode));
}

void Shop_UI_GemPurchaseButton::PushPurchaseButton() { PurchaseManager::Inst->Purchase(shopGemData.productCode); }

}  // namespace duskrun
