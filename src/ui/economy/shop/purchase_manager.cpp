/*
 * Keeps the shop's price texts and turns product codes into goods. On start the codes are gathered
 * from the tables into catalogue_, from which GetPrice() answers. Purchase() reports the checkout
 * and passes the code to ProcessPurchase(), which tries the kinds of product in turn within one
 * SaveTogether() call. The kind that knows the code grants the goods and runs
 * PostPurchaseProcessing() for the history, the missions and the analytics.
 */
#include "ui/economy/shop/purchase_manager.h"

#include "data/data_base.h"
#include "persistence/save_loader.h"
#include "persistence/save_mission.h"
#include "services/analytics/analytics_manager.h"
#include "ui/economy/shop/shop_counter.h"
#include "ui/economy/shop/ui_daily_sale.h"
#include "ui/economy/shop/ui_monthly_pass.h"
#include "ui/outgame/ui_get_items.h"
#include "ui/outgame/ui_out_game_manager.h"

namespace duskrun {

void PurchaseManager::InitializePurchasing() {
    const DataBase& tables = *DataBase::Inst;
    // emplace() leaves an existing entry alone, so a code that is listed twice keeps its first
    // text.
    const auto list = [&](const std::string& code) {
        catalogue_.emplace(code, tables.so_ProductPrices.GetPriceText(code));
    };
    for (const auto& pack : tables.so_ShopChapterPack_ItemList.chapterPackItemDatas) list(pack.productCode);
    for (const auto& pack : tables.shop_Gems.shopGemDatas) list(pack.productCode);
    for (const auto& code : tables.so_DailySale.GetProductCodes()) list(code);
    for (const auto& pass : tables.so_Shop_ItemList.monthlyPassItem.monthlyPassItemDatas) {
        list(pass.productCode);
        // The parent code shows its pass's price. GetPrice() reads the catalogue, so the pass must
        // be listed first, or the parent would get "---". If two passes share a parent, the first
        // one's price stays.
        catalogue_.emplace(pass.parentProductCode, GetPrice(pass.productCode));
    }
}

std::string PurchaseManager::GetPrice(const std::string& productId) const {
    const auto entry = catalogue_.find(productId);
    return entry == catalogue_.end() ? shop::kNoPriceText : entry->second;
}

void PurchaseManager::Purchase(const std::string& productId) {
    AnalyticsManager::Inst->SendEvent_begin_checkout();
    ProcessPurchase(productId);
}

bool PurchaseManager::ProcessPurchase(const std::string& productCode) {
    // A copy, since the button that holds the code may be redrawn on the way.
    const std::string code = productCode;
    bool granted = false;
    // The chain stops at the first function that returns true, so a code is granted by one kind at
    // most, and a chapter pack wins over the others. `granted` is written from inside the lambda.
    SaveLoader::Inst->SaveTogether(
        [&] { granted = GrantChapterPack(code) || GrantPass(code) || GrantGemPack(code) || GrantSaleShelf(code); });
    return granted;
}

bool PurchaseManager::GrantChapterPack(const std::string& code) {
    const auto* pack =
        DataBase::Inst->so_ShopChapterPack_ItemList.chapterPackItemDatas.First(&ChapterPackItemData::productCode, code);
    if (!pack) return false;
    // Goods come before the bookkeeping, because PostPurchaseProcessing() reinitializes the menus,
    // which should find the new goods in place.
    pack->ObtainItem();
    PostPurchaseProcessing(code);
    return true;
}

bool PurchaseManager::GrantPass(const std::string& code) {
    const auto& passes = DataBase::Inst->so_Shop_ItemList.monthlyPassItem.monthlyPassItemDatas;
    const auto* pass = passes.First(&SO_MonthlyPassItemData::productCode, code);
    if (!pass) return false;
    if (UI_MonthlyPass::Inst) UI_MonthlyPass::Inst->Refresh();

    std::vector<ItemElementData> goods;
    // Collects the lines for one popup: the purchase item, the stamina if the pass has any, and
    // the first daily item.
    const auto add = [&](int itemId, int amount) { goods.push_back({.lvAmount = amount, .itemId = itemId}); };
    add(pass->purchaseObtainItem.itemId, pass->purchaseObtainItem.lvAmount);
    if (pass->addStaminaAmount > 0) add(DataBase::STAMINA_ID, pass->addStaminaAmount);
    add(pass->dailyObtainItem.itemId, pass->dailyObtainItem.lvAmount);

    SaveLoader& save = *SaveLoader::Inst;
    // Taken before the grant, because the analytics event reports gems and stamina on both sides
    // of it.
    const int gemsBefore = save.Get_FreeGemData();
    const int staminaBefore = save.Get_StaminaData();
    // The daily item is already among the goods, so this flag is set together with them.
    save.Player().isAlreadyObtainMonthlyPassItem = true;
    UI_GetItems::Inst->InitObtainSaveShow(goods, false);
    PostPurchaseProcessing(code);
    AnalyticsManager::Inst->SendEvent_PurchaseMonthlyPass(code, gemsBefore, save.Get_FreeGemData(), staminaBefore,
                                                          save.Get_StaminaData());
    return true;
}

bool PurchaseManager::GrantGemPack(const std::string& code) {
    const auto* pack = DataBase::Inst->shop_Gems.shopGemDatas.First(&ShopGemData::productCode, code);
    if (!pack) return false;
    shop::HandOver({{.lvAmount = pack->amount, .itemId = DataBase::GEM_ID}});
    PostPurchaseProcessing(code);
    return true;
}

bool PurchaseManager::GrantSaleShelf(const std::string& code) {
    // A shelf's rows come from the save and not from a table. An empty list means that the code is
    // no shelf's, and with this last kind the search ends in false.
    const std::vector<SaleItemData> rows = SaveLoader::Inst->Get_SaleItemData(code);
    if (rows.empty()) return false;
    shop::HandOver(GoodsOf(rows));
    PostPurchaseProcessing(code);
    // Recorded before Refresh(), so that the redrawn sale can take the purchase into account.
    SaveLoader::Inst->Save_Buy_DailySaleShopItem(code, false);
    // The sale's component may not exist at this moment, and the purchase counts all the same.
    if (UI_DailySale::Inst) {
        UI_DailySale::Inst->Refresh();
        Log("ショップ更新");
    }
    return true;
}

void PurchaseManager::PostPurchaseProcessing(const std::string& productCode) {
    UIOutGameManager::Inst->ReInitialize();
    SaveLoader::Inst->SaveAchieve_ChargeTotal();
    // This function is static and needs Inst to reach the catalogue. The history stores the price
    // as text, so a code without an entry is recorded with "---".
    SaveLoader::Inst->Save_PurchaseHistory(productCode, Inst->GetPrice(productCode));
    SaveMission::SaveMissionCountUp_ChargeAnyAmount();
    AnalyticsManager::Inst->SendEvent_purchase();
}

}  // namespace duskrun
