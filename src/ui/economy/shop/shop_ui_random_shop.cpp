/*
 * Stocks the random shop, draws its buttons and takes purchases. FirstInit calls Restock when the
 * save holds no full lineup; Restock draws the slots and saves them, and Refresh then fills the
 * buttons from the save, so the goods stay the same until the next restock. A push asks for
 * confirmation for paid goods, and hands free goods over at once the first time and through an ad
 * after that.
 */
#include "ui/economy/shop/shop_ui_random_shop.h"

#include "data/data_base.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "ui/economy/shop/shop_counter.h"
#include "ui/economy/shop/ui_shop_purchase_confirm.h"
#include "ui/outgame/ui_get_items.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

using enum ShopPurchaseItemType;

RandomShopPurchaseItem DrawSlot(int slot) {
    const DataBase& tables = *DataBase::Inst;
    const RandomShop_ItemData* row = tables.so_Shop_ItemList.GetShopItems(Shop_UI_RandomShop::GetShopPlaceOfSale(slot));
    if (!row) throw std::out_of_range(fmt::format("the random shop has no goods for slot {}", slot));
    RandomShopPurchaseItem stock{
        .productShelfId = slot, .amounts = row->GetRandomAmount(), .itemId = row->itemId, .randomShop_ItemDatas = *row};
    // EQUIP_RANDOM_ID only stands for some piece. Putting the drawn piece's id in the stock saves
    // the choice, so a redraw doesn't roll again.
    if (stock.itemId == DataBase::EQUIP_RANDOM_ID) {
        const EquipItemData* piece = tables.mSO_EquipItemData.Get_RandomEquipItem();
        if (!piece) throw std::out_of_range("there is no equipment for the random shop to sell");
        stock.itemId = piece->id;
    }
    return stock;
}

ItemElementData PieceOnSale(int itemId, std::string_view rarityName) {
    const Rarity named = RarityFromName(rarityName, Rarity::normal);
    // A rarity above excellent becomes normal; it isn't cut down to excellent.
    return {.rarity = named <= Rarity::excellent ? named : Rarity::normal, .lvAmount = 1, .itemId = itemId};
}

}  // namespace

// Slots count from 1: the first is the free gem, 2, 4 and 5 are blueprints, and the rest, such as
// 3 and 6, are equipment.
ShopPlaceOfSale Shop_UI_RandomShop::GetShopPlaceOfSale(int slot) {
    using enum ShopPlaceOfSale;
    if (slot == 1) return ShopPlaceOfSaleType_FreeGem;
    return slot == 2 || slot == 4 || slot == 5 ? ShopPlaceOfSaleType_Blueprint : ShopPlaceOfSaleType_Equip;
}

void Shop_UI_RandomShop::FirstInit() {
    Log("firstinit");
    refreshTimeText->SetText(shop::TimeLeftText());
    const PlayerSaveData& player = SaveLoader::Inst->Player();
    // A lineup with fewer slots than the shop shows is drawn anew, as an empty one is. A damaged save that no sound
    // copy replaced holds one when it held a slot as null, which is read as no slot at all.
    if (!player.isAlreadyInitShopItem || std::ssize(player.randomShopItem.shopItem) < SlotsSold()) Restock();
    Refresh();
}

int Shop_UI_RandomShop::SlotsSold() const {
    return std::min(numberOfTypesSold, static_cast<int>(randomShopItemButtons.size()));
}

void Shop_UI_RandomShop::Restock() {
    Log("firstinit2");
    RandomShopPurchaseItemData lineup;
    const int slots = SlotsSold();
    for (int slot = 1; slot <= slots; ++slot)
        lineup.shopItem.push_back(std::make_shared<RandomShopPurchaseItem>(DrawSlot(slot)));
    SaveLoader::Inst->Save_RandomShopItem(lineup);
}

void Shop_UI_RandomShop::Refresh() {
    // Index 0 holds slot 1. The at() below throws if a button has no stored slot.
    size_t index = 0;
    for (const auto& button : randomShopItemButtons)
        button->Init(*SaveLoader::Inst->Player().randomShopItem.shopItem.at(index++));
}

void Shop_UI_RandomShopItemButton::Init(const RandomShopPurchaseItem& slot) {
    randomShopPurchaseItem = slot;
    if (DataBase::GetIsEquipment(slot.itemId)) {
        itemElementData = PieceOnSale(slot.itemId, Row().other);
        price = Row().basePrice;
    } else {
        itemElementData = {.lvAmount = slot.amounts, .itemId = Row().itemId};
        // Goods are priced per unit, so 5 at a base price of 20 cost 100, while equipment above is
        // one piece at the plain base price.
        price = slot.amounts * Row().basePrice;
    }
    itemNameText->SetText(itemElementData.GetItemName());
    shop::ShowPrice(*priceText, Row().purchaseItemType, price);
    const bool isSoldOut = BuyCount() >= Row().numberPurchase;
    uiItemElement->Init(itemElementData, false, isSoldOut);
    // The second flag marks a free item whose next take needs an ad. With a limit of 2, count 0
    // raises false and false, count 1 false and true, count 2 true and false.
    redrawn.Raise(isSoldOut, !isSoldOut && Row().purchaseItemType == PurchaseType_Free && BuyCount() > 0);
}

void Shop_UI_RandomShopItemButton::PushPurchase() {
    // Comes before BuyCount, so the push is judged by the save as this check leaves it, and not by
    // what was drawn earlier.
    SaveLoader::Inst->DataCheck_1DayParaInitialize();
    if (BuyCount() >= Row().numberPurchase) return;
    if (Row().purchaseItemType != PurchaseType_Free) {
        UI_ShopPurchaseConfirm::Inst->InitShow(itemElementData, price, Row().purchaseItemType,
                                               randomShopPurchaseItem.productShelfId,
                                               UI_ShopPurchaseConfirm::kRandomShop);
    } else if (BuyCount() == 0) {
        SaveLoader::Inst->SaveTogether([this] { TakeForFree(); });
    } else {
        shop::OfferAd(*this, RewardAdType::FreeGem_1, [this] { TakeForFree(); });
    }
}

int Shop_UI_RandomShopItemButton::BuyCount() const {
    return SaveLoader::Inst->Player().randomShopItem.GetBuyCount(randomShopPurchaseItem.productShelfId);
}

void Shop_UI_RandomShopItemButton::TakeForFree() {
    itemElementData.ObtainSave();
    UI_GetItems::Inst->InitShow(itemElementData, true);
    // Has to come before ReInitialize, or the button could be drawn with the old count.
    SaveLoader::Inst->Save_Buy_RandomShopItem(randomShopPurchaseItem.productShelfId);
    UIOutGameManager::Inst->ReInitialize();
}

}  // namespace duskrun
