/*
 * Grants rewards and lists them in a popup, one cell at a time. The two granting functions save
 * their records first and then pass the same records on to be shown, while the InitShow overloads
 * only show. All of them end in InitDoShow, a task that can run on after its caller has returned.
 * It shares isAnimationFin with PushScreen: false while cells are still appearing, true once the
 * list is complete or a tap has hurried it.
 */
#include "ui/outgame/ui_get_items.h"

#include "data/data_base.h"
#include "data/item_ids.h"
#include "persistence/save_loader.h"
#include "services/sound/sound_cont.h"
#include "ui/economy/delay_skippable.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

constexpr int kOpeningDelayMs = 10;
constexpr int kCellIntervalMs = 150;

/// What a reward stands for: itself, unless it is a bundle.
std::vector<ItemElementData> Expand(const ItemElementData& reward) {
    switch (reward.itemId) {
        case ItemIds::RANDOMBLUEPRINT_ID: return reward.GetRandomBluePrints();
        case ItemIds::PATROLCOIN_ID: return {{.lvAmount = PatrolCoinsFor(reward.lvAmount), .itemId = ItemIds::COIN_ID}};
        case ItemIds::EQUIP_RANDOM_ID: {
            // A negative amount counts as zero, since as a vector size it would turn into an
            // enormous number. An amount of 3 gives three pieces, each with its own random draw.
            std::vector<ItemElementData> pieces(std::max(reward.lvAmount, 0));
            for (ItemElementData& piece : pieces)
                piece.Init(*DataBase::Inst->mSO_EquipItemData.Get_RandomEquipItem_InGameDrop(), 1, Rarity::normal);
            return pieces;
        }
        default: return {reward};
    }
}

}  // namespace

void UI_GetItems::OnSingletonAwake() {
    SaveLoader::Inst->itemObtainedQuietly.Add(this, [this](const ItemElementData& item) { InitShow(item, true); });
    DataBase::Inst->chapterPackObtained.Add(
        this, [this](const std::vector<ItemElementData>& items) { InitShow(items, false); });
}

void UI_GetItems::InitShow(const ItemElementData& item, bool isDontShow) { InitDoShow({item}, isDontShow); }

void UI_GetItems::InitShow(const std::vector<S_ItemData>& items, bool isDontShow) {
    std::vector<ItemElementData> records;
    for (const S_ItemData& stack : items) records.emplace_back().Init(stack);
    InitDoShow(std::move(records), isDontShow);
}

void UI_GetItems::InitShow(const std::vector<ItemElementData>& items, bool isDontShow) {
    InitDoShow(items, isDontShow);
}

// The list is taken by value because the task outlives the call; a reference could dangle after
// the first wait.
Task<> UI_GetItems::InitDoShow(std::vector<ItemElementData> items, bool isDontShow) {
    showParent->SetActive(!isDontShow);
    if (isDontShow) co_return;

    for (const auto& cell : list_GetItems) cell->GetNode().Destroy();
    list_GetItems.clear();
    isAnimationFin = false;
    co_await Delay(kOpeningDelayMs);
    for (const ItemElementData& item : items) {
        if (item.lvAmount <= 0) continue;
        list_GetItems.push_back(Instantiate(pfItemElement, &*instParent).GetComponent<UI_ItemElement>());
        list_GetItems.back()->Init(item, true, false);
        SoundCont::Inst->PlaySE(DataBase::Inst->mSO_SoundData.outGameSoundListSo.se_ui_getitem);
        // A tap sets isAnimationFin, which cuts this wait and the later ones short. The remaining
        // cells are still added.
        co_await DelaySkippable(kCellIntervalMs, [this] { return isAnimationFin; });
    }
    isAnimationFin = true;
}

void UI_GetItems::InitObtainSaveShow(const std::vector<ItemElementData>& items, bool isDontShow) {
    std::vector<ItemElementData> granted;
    SaveLoader::Inst->SaveTogether([&] {
        for (const ItemElementData& reward : items) {
            // Expand may draw at random, so it runs once per reward, and the copy that is granted
            // is also the one kept for the popup.
            for (const ItemElementData& record : Expand(reward)) granted.emplace_back(record).ObtainSave();
        }
    });
    InitDoShow(std::move(granted), isDontShow);
}

void UI_GetItems::PushScreen() {
    if (isAnimationFin) return CloseThis();
    isAnimationFin = true;
}

void ObtainSaveShowUI(ItemElementData reward) {
    // Only the blueprint bundle is opened here. Other rewards, including the other kinds Expand
    // would open, are granted as they stand.
    std::vector<ItemElementData> records =
        reward.itemId == ItemIds::RANDOMBLUEPRINT_ID ? reward.GetRandomBluePrints() : std::vector{reward};
    SaveLoader::Inst->SaveTogether([&] {
        for (ItemElementData& record : records) record.ObtainSave();
    });
    UI_GetItems::Inst->InitShow(records, false);
}

}  // namespace duskrun
