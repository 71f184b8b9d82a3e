/*
 * Runs the chest buttons, which pay with a key, gems or an ad. kChests ties a chest name to its
 * key, its ad placement and the save methods for its free opening; a name outside it can be paid
 * for with gems alone. Init redraws a button from the save, and the push methods take the payment
 * and hand the chest to Shop_GachaOpen.
 */
#include "ui/economy/shop/shop_ui_chests.h"

#include "data/item_ids.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "services/clock/ntp_date.h"
#include "ui/economy/shop/shop_counter.h"
#include "ui/economy/shop/shop_gacha_open.h"

namespace duskrun {

namespace {

/// A chest that a key or an ad can open.
struct ChestKind {
    std::string_view name;
    int keyId;
    int keySprite;
    RewardAdType placement;
    // Pointers to SaveLoader methods let both chests share the code below; std::invoke calls them
    // on SaveLoader::Inst.
    DateTime (SaveLoader::*nextFreeTime)();
    void (SaveLoader::*storeFreeOpening)(const std::string&);

    int Keys() const { return SaveLoader::Inst->Get_ItemCount(keyId); }
    TimeSpan UntilFree() const { return std::invoke(nextFreeTime, *SaveLoader::Inst) - NtpDate::Now(); }
    bool IsFree() const { return UntilFree() <= TimeSpan{}; }
};

constexpr ChestKind kChests[] = {
    {Shop_GachaOpen::kNormal, ItemIds::NORMAL_KEY_ID, 4, RewardAdType::FreeNormalChest,
     &SaveLoader::Get_NextFreeNormalChestTime, &SaveLoader::Save_LastOpenFreeNormalGachaData},
    {Shop_GachaOpen::kRare, ItemIds::RARE_KEY_ID, 5, RewardAdType::FreeRareChest,
     &SaveLoader::Get_NextFreeRareChestTime, &SaveLoader::Save_LastOpenFreeRareGachaData},
};

const ChestKind* FindChest(std::string_view name) {
    const auto* chest = std::ranges::find(kChests, name, &ChestKind::name);
    return chest == std::end(kChests) ? nullptr : chest;
}

std::string CountdownText(TimeSpan left) {
    return fmt::format("FreeTime:{0}D {1}H {2} M", left.Days(), left.Hours(), left.Minutes());
}

}  // namespace

void Shop_UI_GachaButtonBase::Init() { shop::ShowPrice(*priceText, ShopPurchaseItemType::PurchaseType_Gem, price); }

void Shop_UI_GachaButtonBase::PushButton() {
    if (!shop::CanPay(ShopPurchaseItemType::PurchaseType_Gem, price)) return;
    SaveLoader::Inst->SaveTogether([this] {
        Shop_GachaOpen::Inst->Init(openGachaId, openCount);
        // price covers the whole push: with price 3000 and openCount 10 it takes 3000, not 30000.
        SaveLoader::Inst->Save_FreeGemChange(-price, true);
    });
}

void Shop_UI_SupplyGachaButton::Init() {
    Shop_UI_GachaButtonBase::Init();
    const ChestKind* chest = FindChest(openGachaId);
    // A chest outside kChests counts as having no keys, so it shows the gem side, hides the ad and
    // leaves the key and countdown texts alone.
    const int keys = chest ? chest->Keys() : 0;
    keyObj->SetActive(keys > 0);
    gemObj->SetActive(keys <= 0);
    AdFreeObj->SetActive(chest && chest->IsFree());
    if (!chest) return;
    restTimeText->SetText(chest->IsFree() ? "" : CountdownText(chest->UntilFree()));
    keyText->SetText(fmt::format("<sprite={0}>x{1}", chest->keySprite, keys));
}

void Shop_UI_SupplyGachaButton::PushButton() {
    const ChestKind* chest = FindChest(openGachaId);
    // A key goes first; without one, or for a chest that no key opens, the push costs gems as in
    // the base class.
    if (!chest || chest->Keys() < 1) return Shop_UI_GachaButtonBase::PushButton();
    SaveLoader::Inst->SaveTogether([&] {
        Shop_GachaOpen::Inst->Init(openGachaId, openCount);
        SaveLoader::Inst->Save_ItemCount(chest->keyId, -1);
    });
}

void Shop_UI_SupplyGachaButton::PushAdButton() {
    const ChestKind* chest = FindChest(openGachaId);
    if (!chest) return;
    // Even if the callback runs after this method has returned, chest stays valid, as it points
    // into kChests, which lives as long as the program.
    shop::OfferAd(*this, chest->placement, [this, chest] {
        std::invoke(chest->storeFreeOpening, *SaveLoader::Inst, NetworkNowDateText());
        Shop_GachaOpen::Inst->Init(openGachaId, openCount);
    });
}

void Shop_UI_SupplyCrate::FirstInit() {
    for (const auto& button : shop_UI_GachaButtons) button->Init();
}

}  // namespace duskrun
