/*
 * Fills the dialog that returns a piece to level 1, and carries the return out. Opening works out
 * the reset piece and its refund once and keeps both, so the confirmation saves and shows what the
 * dialog offered. Afterwards the dialog and the detail close, and the equipment menu is rebuilt.
 */
#include "ui/economy/equipment/ui_equip_level_down.h"

#include "data/data_base.h"
#include "persistence/save_loader.h"
#include "ui/economy/equipment/ui_equip_item_detail.h"
#include "ui/economy/equipment/ui_equip_manager.h"
#include "ui/outgame/ui_get_items.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

constexpr int kFirstLevel = 1;
constexpr int kRebuildMs = 150;

std::vector<S_ItemData> RefundFor(const S_EquipItemData& piece) {
    S_ItemData coins{DataBase::COIN_ID, 0};
    S_ItemData blueprints{DataBase::ENHANCEITEM_BASEID + piece.part, 0};
    // A level's row holds the price of leaving it, so the present level is not counted: level 4
    // gives back rows 1, 2 and 3, and level 1 gives two stacks of zero. A level without a row adds
    // nothing.
    for (int level = kFirstLevel; level < piece.level; ++level) {
        const EquipEnhanceCost* cost = DataBase::Inst->mSO_EquipEnhanceCost.Get_EnhanceCostData(level);
        if (!cost) continue;
        coins.count += cost->requiredCoin;
        blueprints.count += cost->requiredItem;
    }
    return {coins, blueprints};
}

}  // namespace

void UI_EquipLevelDown::InitializeActivate_LevelDown(const S_EquipItemData& piece, UI_EquipItemDetail& detail) {
    manager_detail = detail;
    retrunEquipData = piece;
    retrunEquipData.level = kFirstLevel;
    // Takes the original piece, as the copy already stands at level 1 and would refund nothing.
    retrunItemDatas = RefundFor(piece);

    ui_selectEquipItem->Init(piece);
    size_t count = 0;
    ui_returnItems.at(count++)->Init(retrunEquipData);
    for (const S_ItemData& stack : retrunItemDatas) ui_returnItems.at(count++)->Init(stack);
    for (size_t index = 0; const auto& cell : ui_returnItems) cell->GetNode().SetActive(index++ < count);
    GetNode().SetActive(true);
    isSaving = false;
}

Task<> UI_EquipLevelDown::OnClicKCallBack_LevelDown() {
    if (std::exchange(isSaving, true)) co_return;
    SaveLoader::Inst->SaveTogether([this] {
        SaveLoader::Inst->Save_EquipEnhance(retrunEquipData, kFirstLevel);
        SaveLoader::Inst->Save_GetItem(retrunItemDatas);
    });

    std::vector<ItemElementData> obtained;
    obtained.emplace_back().Init(retrunEquipData);
    for (const S_ItemData& stack : retrunItemDatas) obtained.emplace_back().Init(stack);
    UI_GetItems::Inst->InitDoShow(obtained, false);
    GetNode().SetActive(false);
    manager_detail->GetNode().SetActive(false);

    co_await DelayUnscaled(kRebuildMs);
    co_await manager_detail->manager->InitializeActivate();
}

}  // namespace duskrun
