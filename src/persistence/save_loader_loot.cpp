#include "engine/task/wait.h"
#include "persistence/item_element_data.h"
#include "persistence/saturating.h"
#include "persistence/save_loader.h"

namespace duskrun {
namespace {

/// Lets the home scene's screens start, so that they see the loot arrive.
constexpr int kLootDelayMs = 10;

}  // namespace

void SaveLoader::Initialize_StageClearItemList() { Player().S_ItemDatas_ingamgeGet.clear(); }

void SaveLoader::StageClearItemList_Add(const S_ItemData& data) {
    SaturatingAddTo(FindOrAddRecord(Player().S_ItemDatas_ingamgeGet, &S_ItemData::itemId, data.itemId)->count,
                    data.count);
}

void SaveLoader::Save_StageClearItemList() { Save(); }

std::vector<S_ItemData> SaveLoader::Get_ItemData_IngameGet() {
    std::vector<S_ItemData> loot;
    for (const auto& stack : Player().S_ItemDatas_ingamgeGet) loot.push_back(*stack);
    return loot;
}

void SaveLoader::Save_ItemData_IngameGet_Initialize() {
    Initialize_StageClearItemList();
    Save();
}

Task<> SaveLoader::Save_ItemData_IngameGet_SaveAndInitialize() {
    if (Player().S_ItemDatas_ingamgeGet.empty()) co_return;
    co_await Delay(kLootDelayMs);

    // The file never holds the loot both granted and still waiting, which a crash would pay twice.
    SaveTogether([&] {
        for (const S_ItemData& stack : Get_ItemData_IngameGet()) {
            ItemElementData reward;
            reward.Init(stack);
            reward.ObtainSave();
        }
        Save_ItemData_IngameGet_Initialize();
    });
}

}  // namespace duskrun
