/*
 * Drives the popup of the first-purchase pack. A non-empty purchase history decides which of the
 * two buttons OnEnable shows: the one that closes the popup and opens the shop, or the one that
 * claims. The claim is stored under CLAIMCHARGEREWARDCODE, which IsClaimed reads back.
 */
#include "ui/economy/shop/ui_charge_reward.h"

#include "data/data_base.h"
#include "framework/ui/button/button.h"
#include "persistence/save_loader.h"
#include "ui/economy/shop/shop_counter.h"
#include "ui/outgame/ui_footer_manager.h"
#include "ui/outgame/ui_out_game_manager.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

bool HasPurchased() { return !SaveLoader::Inst->Player().purchaseHistory.empty(); }

std::vector<ItemElementData> Pack() { return DataBase::Inst->so_Shop_ItemList.firstPurchaseItem.GetItems(); }

}  // namespace

bool UI_ChargeReward::IsClaimed() { return SaveLoader::Inst->Get_IsAlreadyClaim(CLAIMCHARGEREWARDCODE); }

void UI_ChargeReward::OnStart() { button->onClick.Add(this, &UI_ChargeReward::OnClick); }

void UI_ChargeReward::OnEnable() {
    button->GetNode().SetActive(!HasPurchased());
    claimButton->GetNode().SetActive(HasPurchased());
    const std::vector<ItemElementData> pack = Pack();
    // Each cell needs an item of its own: at() throws if the pack holds fewer items than there are
    // cells.
    for (size_t index = 0; index < obtainItems.size(); ++index) obtainItems[index]->Init(pack.at(index));
}

void UI_ChargeReward::OnClick() {
    GetNode().SetActive(false);
    UI_FooterManager::Inst->FooterButtonOnCallBack(MenuType::shop);
}

void UI_ChargeReward::PushClaimButton() {
    if (IsClaimed() || !HasPurchased()) return;
    GetNode().SetActive(false);
    // The claim mark and the goods share one SaveTogether call.
    SaveLoader::Inst->SaveTogether([] {
        SaveLoader::Inst->Save_ClaimItem(CLAIMCHARGEREWARDCODE);
        shop::HandOver(Pack());
    });
    UIOutGameManager::Inst->ReInitialize();
}

}  // namespace duskrun
