/*
 * Fills the monthly pass popup. InitShow opens it and redraws each element, which looks up its
 * pass by productCode and shows the goods, the price, whether it is held and the privileges.
 */
#include "ui/economy/shop/ui_monthly_pass.h"

#include "data/data_base.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "framework/helpers/texts.h"
#include "framework/ui/auto/ui_status.h"
#include "persistence/save_loader.h"
#include "ui/economy/shop/purchase_manager.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

// Puts the figure in place of [A] in the translated line: a patrol rate of 20 arrives as +20% for
// privilege 1. A line that was left out is skipped.
void ShowPrivilege(const Ref<Text>& line, int number, const std::string& figure) {
    if (!line) return;
    const std::string term = fmt::format("001_UI/Monthlypass/Privilege/{}", number);
    line->SetText(ReplaceAll(Localization::Translate(term), "[A]", figure));
}

}  // namespace

void UI_MonthlyPassElement::Init() {
    const auto* pass = DataBase::Inst->so_Shop_ItemList.monthlyPassItem.GetMonthlyPassItemData(productCode);
    // An unknown product code leaves the element as it was.
    if (!pass) return;
    purchaseObtainItem->Init(pass->purchaseObtainItem);
    dailyObtainItem->Init(pass->dailyObtainItem);
    autoUI_purchaseStatus->ActivateStatus(SaveLoader::Inst->GetPremiumPassState(productCode) ? "Buy" : "Default");
    priceText->SetText(PurchaseManager::Inst->GetPrice(productCode));
    ShowPrivilege(detailPatrolRateText, 1, fmt::format("+{0}%", pass->addQuickPatrolRate));
    ShowPrivilege(detailQuickPatrolAmountText, 2, fmt::format("+{0}", pass->addQuickPatrolCount));
    ShowPrivilege(detailStaminaText, 3, fmt::format("+{0}", pass->addStaminaAmount));
}

void UI_MonthlyPassElement::PushPurchase() { PurchaseManager::Inst->Purchase(productCode); }

void UI_MonthlyPass::InitShow() {
    enableObj->SetActive(true);
    Refresh();
}

void UI_MonthlyPass::Refresh() {
    for (const auto& element : ui_MonthlyPassElements) element->Init();
}

}  // namespace duskrun
