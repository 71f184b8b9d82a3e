/*
 * Runs the daily sale from the product table and the player's save. PushTab is the single redraw
 * path: it shows the tab of the chosen period, has its shelves filled from the matching rows,
 * rebuilds the milestone buttons and sizes the gauge. Taking the free shelf or claiming a
 * milestone changes the save first and then calls Refresh, which pushes the current tab again, so
 * what is drawn comes from the saved state.
 */
#include "ui/economy/shop/ui_daily_sale.h"

#include "data/data_base.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "framework/ui/auto/ui_status.h"
#include "persistence/save_loader.h"
#include "ui/economy/shop/purchase_manager.h"
#include "ui/economy/shop/shop_counter.h"
#include "ui/outgame/ui_footer_manager.h"
#include "ui/outgame/ui_out_game_manager.h"
#include "ui/widgets/ui_goal_row.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

constexpr Color kTakenTint{0.5f, 0.5f, 0.5f, 1};

int PurchaseCount() { return SaveLoader::Inst->Player().dailySaleSaveDatas.dailySaleTotalPurchaseCount; }

const Rows<SO_DailySalePrivilegeData>& Milestones() {
    return DataBase::Inst->so_DailySalePrivilege.dailySalePrivilegeDatas;
}

}  // namespace

std::vector<ItemElementData> GoodsOf(const std::vector<SaleItemData>& rows) {
    std::vector<ItemElementData> goods;
    for (const SaleItemData& row : rows) goods.push_back({.lvAmount = row.amount, .itemId = row.itemId});
    return goods;
}

void UI_DailySale::Init() {
    Show();
    PushTab(kDaily);
}

void UI_DailySale::Show() {
    UIOutGameManager::Inst->TemporarilyHideAllMenu(true);
    UI_FooterManager::Inst->ShowOnlyBackButton([this] { Hide(); });
    enableObj->SetActive(true);
}

void UI_DailySale::Hide() {
    UIOutGameManager::Inst->TemporarilyHideAllMenu(false);
    UI_FooterManager::Inst->HideOnlyBackButton();
    enableObj->SetActive(false);
}

// Takes the period by value, since Refresh passes currentTab itself, which is then assigned here.
void UI_DailySale::PushTab(std::string salesPeriod) {
    timeLeftText->SetText(shop::TimeLeftText());
    purchaseCountText->SetText(std::to_string(PurchaseCount()));
    currentTab = std::move(salesPeriod);
    for (const auto& tab : uiElements) tab->InitTryShow(currentTab);
    RebuildMilestones();
    // The milestones must be rebuilt by now, as their number sets the full length: five of them at
    // a spacing of 170 give 850, and a rate of 0.5 then fills 425.
    const float length = layoutGroup->spacing * static_cast<float>(dailySale_TotalGetButtons.size());
    image_Gauge->Width(PurchaseCount() <= 0 ? 0 : length * CurrentRate());
}

void UI_DailySale::RebuildMilestones() {
    // std::exchange empties the list first, so that it ends up holding the new buttons alone.
    for (const auto& button : std::exchange(dailySale_TotalGetButtons, {})) button->GetNode().Destroy();
    for (const SO_DailySalePrivilegeData& milestone : Milestones()) {
        const auto button = Instantiate(pf_dailySale_TotalGetButton, &layoutGroup->GetNode())
                                .GetComponent<UI_DailySale_TotalGetButton>();
        button->Init(milestone.requireCount);
        dailySale_TotalGetButtons.push_back(button);
    }
}

float UI_DailySale::CurrentRate() {
    std::vector<int> thresholds;
    for (const SO_DailySalePrivilegeData& milestone : Milestones()) thresholds.push_back(milestone.requireCount);
    return SharedGaugeRate(thresholds, PurchaseCount());
}

void UI_DailySaleTab::InitTryShow(const std::string& salesPeriod) {
    enableObj->SetActive(tabName == salesPeriod);
    if (tabName != salesPeriod) return;
    const SO_DailySale& sale = DataBase::Inst->so_DailySale;
    saleItemDataLists.clear();
    // Shelf numbers start at 1 and the list at 0, so shelf 1 fills uiElements[0]. Every shelf up
    // to saleDayCount needs a row for this period, because its Init reads rows.at(0).
    for (int shelf = 1; shelf <= sale.saleDayCount; ++shelf) {
        std::vector<SaleItemData> rows;
        std::ranges::copy_if(sale.dailySaleItemDatas, std::back_inserter(rows), [&](const SaleItemData& row) {
            return row.shopId == shelf && row.salesPeriod == tabName;
        });
        uiElements.at(shelf - 1)->Init(rows);
        saleItemDataLists.insert(saleItemDataLists.end(), rows.begin(), rows.end());
    }
    if (tabName != UI_DailySale::kDaily) return;
    SaveLoader::Inst->Player().dailySaleSaveDatas.dailySaleItemDatas = saleItemDataLists;
    SaveLoader::Inst->Save();
}

void UI_DailyShopItemElement::Init(const std::vector<SaleItemData>& rows) {
    // A shelf sells as one product, so the first row's code and shop id stand for all of its rows.
    productCode = rows.at(0).productCode;
    shopId = rows.at(0).shopId;
    saleItemDatas = rows;
    itemDatas = GoodsOf(rows);
    for (size_t index = 0; index < uiItems.size(); ++index)
        uiItems[index]->GetNode().SetActive(index < itemDatas.size());
    // Spare cells were hidden above; goods beyond the last cell would make at() throw.
    for (size_t index = 0; index < itemDatas.size(); ++index) uiItems.at(index)->Init(itemDatas[index]);
    checkIconObj->SetActive(IsFree() && !IsTaken());
    discountRateObj->SetActive(!IsFree());
    imageBaseObj->color = IsTaken() ? kTakenTint : Color::White();
    const std::string price = PurchaseManager::Inst ? PurchaseManager::Inst->GetPrice(productCode) : shop::kNoPriceText;
    priceText->SetText(IsFree() ? shop::kFreeByAdText : price);
    redrawn.Raise(IsTaken());
}

bool UI_DailyShopItemElement::IsTaken() const {
    return SaveLoader::Inst->Get_IsAlreadyPurchaseDailySaleShopItem(productCode);
}

void UI_DailyShopItemElement::PushPurchase() {
    if (IsTaken()) return;
    if (!IsFree()) return PurchaseManager::Inst->Purchase(productCode);  // which redraws the sale
    shop::OfferAd(*this, RewardAdType::DailySale, [this] {
        // Saved before the redraw, so that IsTaken is already true when Refresh runs this shelf's
        // Init again. That also rebuilds itemDatas from the same rows, and HandOver then reads it.
        SaveLoader::Inst->Save_Buy_DailySaleShopItem(productCode, true);
        UI_DailySale::Inst->Refresh();
        shop::HandOver(itemDatas);
    });
}

void UI_DailySale_TotalGetButton::Init(int purchasesNeeded) {
    requireCount = purchasesNeeded;
    const bool isClaimed = SaveLoader::Inst->Get_IsAlreadyClaimPrivilegeItem(requireCount);
    // A claimed milestone is Done whatever the count. Otherwise, with 5 needed, 4 purchases give
    // Default and 5 give CanGet.
    autoUI->ActivateStatus(isClaimed ? "Done" : CanClaim() ? "CanGet" : "Default");
    requireText->SetText(std::to_string(requireCount));
    // Looked up by its threshold, so two milestones with the same requireCount would both show the
    // first one's reward.
    const auto* milestone = Milestones().First(&SO_DailySalePrivilegeData::requireCount, requireCount);
    if (milestone && milestone->amount > 0) rewardItem.Init(DataBase::GEM_ID, milestone->amount);
    uiItem->Init(rewardItem);
}

bool UI_DailySale_TotalGetButton::CanClaim() const {
    return PurchaseCount() >= requireCount && !SaveLoader::Inst->Get_IsAlreadyClaimPrivilegeItem(requireCount);
}

void UI_DailySale_TotalGetButton::PushButton() {
    if (!CanClaim()) return;
    SaveLoader::Inst->SaveTogether([this] {
        shop::HandOver({rewardItem});
        SaveLoader::Inst->Save_ClaimPrivilegeItem(requireCount);
        // Comes last because RebuildMilestones destroys this very button; its replacement finds
        // the claim saved and shows Done.
        UI_DailySale::Inst->Refresh();
    });
}

}  // namespace duskrun
