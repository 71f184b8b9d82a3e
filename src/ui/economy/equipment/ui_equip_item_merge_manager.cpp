/*
 * Runs the merge screen: the player picks a base, then its materials, sees the result beforehand
 * and confirms. InitializeData clears the selection and lists the bag; taps on cells come back
 * through the select and remove calls, which update the selection and redraw the slots. The base,
 * its cost rule and the preview are set together and cleared together, and the other methods rely
 * on that. `busy_` holds back taps while a merge or the way back is waiting, and both kinds of
 * merge end by drawing the screen anew from the save.
 */
#include "ui/economy/equipment/ui_equip_item_merge_manager.h"

#include "data/data_base.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "persistence/save_mission.h"
#include "ui/economy/equipment/merge_rules.h"
#include "ui/economy/equipment/ui_equip_manager.h"

namespace duskrun {
namespace {

using CellState = UI_equipItemElement::State;

constexpr int kJudgingMs = 10;
constexpr int kSettleMs = 100;

// Call it once for each merge, within the same joint save as the merge itself.
void CountMerge() {
    SaveLoader::Inst->SaveAchieve_EquipMergeCount();
    SaveMission::SaveMissionCountUp_MergeEquip();
}

}  // namespace

void UI_EquipItemMergeManager::InitializeActivate(UI_EquipManager& manager) {
    mUI_EquipManager = manager;
    manager.SetActiveCharacter(false);
    GetNode().SetActive(true);
    Pf_EquipMergeFooter->SetActive(true);
    pf_Footer->SetActive(false);
    // Not awaited: everything up to its delay runs at once, so the screen is already drawn when
    // this returns.
    InitializeData();
}

Task<> UI_EquipItemMergeManager::InitializeData() {
    // Cleared before anything is drawn, because the refresh below reads the selection to decide
    // what to show.
    selectedEquipItem_base = mergeResult = nullptr;
    mEquipMergeCost = nullptr;
    list_selectedItem_material.clear();
    EuipItemsInBag_Initialize();
    UpperUI_initialize();
    ScrollToTop(*mScrollRect);
    mUI_RequiredItem->NotActivate();
    RefreshMergeMaterialUi();
    co_await Delay(kSettleMs);
    // The player may have left during the delay, so this must not bring back a closed screen.
    ReactivateIfShown(GetNode());
}

void UI_EquipItemMergeManager::EuipItemsInBag_Initialize() {
    // A copy of the list, so filtering and sorting leave the save's order alone. The records
    // themselves are shared.
    SharedList<S_EquipItemData> pieces = SaveLoader::Inst->Player().S_EquipItemDatas;
    std::erase_if(pieces, [](const OwnedPiece& piece) { return piece->rarity == Rarity::legend; });
    UI_EquipManager::EquipItemDataSort(UI_EquipManager::SortType::rarity, pieces);
    for (size_t index = 0; const auto& cell : list_ui_euipItemElement.List(pieces.size())) {
        cell->Initialize_EuipItem_Merge(pieces[index++], *this, false, CellState::Idle);
    }
}

void UI_EquipItemMergeManager::UpperUI_initialize() {
    ui_selected->UnitToHideReuse();
    ui_result->UnitToHideReuse();
    obj_requiredItems_one->SetActive(false);
    obj_requiredItems_two->SetActive(false);
}

// Takes the piece by value because it is compared again after the wait, when the caller's own
// pointer may have changed.
Task<> UI_EquipItemMergeManager::BaseEquipItem_SelectCall(OwnedPiece piece) {
    const EquipMergeCost* rule = DataBase::Inst->mSO_EquipMergeCost.Get_MergeCostData(piece->rarity, piece->starLevel);
    if (!rule) co_return;
    selectedEquipItem_base = piece;
    mEquipMergeCost = rule;
    mergeResult = std::make_shared<S_EquipItemData>(Merged(*piece, *rule));
    // The preview is not an owned piece, so it must not pass for one by its id.
    mergeResult->id = 0;
    list_selectedItem_material.clear();
    for (const auto& cell : list_ui_euipItemElement.Listed()) cell->EquipItemSearch_Merge(rule->requiredType, *piece);

    co_await Delay(kJudgingMs);
    // A reset during the wait sets the base to null, and ShowBase would then read through null
    // pointers.
    if (selectedEquipItem_base == piece) ShowBase();
}

void UI_EquipItemMergeManager::ShowBase() {
    ui_selected->Initialize_EuipItem_Merge(selectedEquipItem_base, *this, true, CellState::SelectedBase);
    ui_result->Initialize_EuipItem_Merge(mergeResult, *this, false, CellState::NoAction);
    mUI_RequiredItem->Initialize(*mEquipMergeCost, *selectedEquipItem_base);
    obj_requiredItems_one->SetActive(mEquipMergeCost->requiredCount == 1);
    obj_requiredItems_two->SetActive(mEquipMergeCost->requiredCount != 1);
    ShowMaterials(false);
}

// False without a rule. With a required count of 2, one material gives false and two give true.
// True also means that the base and the preview are set, which the merge relies on.
bool UI_EquipItemMergeManager::IsSelectionFull() const {
    return mEquipMergeCost && std::ssize(list_selectedItem_material) >= mEquipMergeCost->requiredCount;
}

bool UI_EquipItemMergeManager::MaterialItem_SelectCall(OwnedPiece piece) {
    if (IsSelectionFull() || ListHolds(list_selectedItem_material, piece)) return false;
    list_selectedItem_material.push_back(std::move(piece));
    if (IsSelectionFull()) Log("Materil Full !! Merge Ready");
    ShowMaterials(true);
    return true;
}

void UI_EquipItemMergeManager::MaterialItem_SelectRemoveCall(OwnedPiece piece) {
    // Compares pointers, so it removes this very record and not an equal one. A repeated tap finds
    // nothing and stops here.
    if (std::erase(list_selectedItem_material, piece) == 0) return;
    list_ui_euipItemElement.CellOf(piece->id)->StateChange(CellState::MaterialReady);
    ShowMaterials(false);
}

// Needs a chosen base, since it reads the rule. Slots follow the list order: with materials A and
// B, removing A moves B to the first slot and hides the second. With `popInLast`, only the newest
// one animates.
void UI_EquipItemMergeManager::ShowMaterials(bool popInLast) {
    std::span<const Ref<UI_equipItemElement>> slots = ui_requiredItems_two;
    if (mEquipMergeCost->requiredCount == 1) slots = {&ui_requiredItems_one, 1};
    const size_t chosen = list_selectedItem_material.size();
    for (size_t index = 0; index < slots.size(); ++index) {
        if (index < chosen) {
            slots[index]->Initialize_EuipItem_Merge(list_selectedItem_material[index], *this,
                                                    popInLast && index + 1 == chosen, CellState::SelectedMaterial);
        } else {
            slots[index]->UnitToHideReuse();
        }
    }
    RefreshMergeMaterialUi();
}

void UI_EquipItemMergeManager::RefreshMergeMaterialUi() {
    const bool hasBase = selectedEquipItem_base != nullptr;
    button_merge->SetActive(IsSelectionFull());
    guideText->SetActive(!hasBase);
    requireItemFrameObj->SetActive(hasBase);
    itemEnhanceFrameObj->SetActive(hasBase);
    if (hasBase) {
        comparison.Show(*selectedEquipItem_base, *mergeResult);
    } else {
        comparison.afterAbilityText->SetText("");
    }
}

Task<> UI_EquipItemMergeManager::OnClickCallBack_Merge() {
    if (busy_ || !IsSelectionFull()) co_return;
    // The selection stays in place until InitializeData, so a second tap during the delay would
    // otherwise spend the same materials again.
    busy_ = true;
    // Comes before the save, so the popup gets the base as it was before the merge.
    equipMergeResult->InitShow(*selectedEquipItem_base, *mergeResult);
    // One write, so that no save made in between can hold the loss of the materials without the gain.
    SaveLoader::Inst->SaveTogether([this] {
        SaveLoader::Inst->Save_EquipMerge_MaterialDelete(list_selectedItem_material);
        SaveLoader::Inst->Save_EquipMerge_CreatedNewItem(*selectedEquipItem_base, *mergeResult);
        CountMerge();
    });
    co_await Delay(kSettleMs);
    // Its first part runs at once and empties the selection before `busy_` is released.
    InitializeData();
    busy_ = false;
}

void UI_EquipItemMergeManager::PushMergeAll() {
    if (busy_) return;
    SaveLoader& save = *SaveLoader::Inst;
    const MergeAllOutcome outcome = MergeAll(save.Player().S_EquipItemDatas, DataBase::Inst->mSO_EquipMergeCost);
    if (outcome.mergeCount == 0) return;
    save.SaveTogether([&] {
        // Three merges in one go count as three for the achievement and the mission.
        for (int merge = 0; merge < outcome.mergeCount; ++merge) CountMerge();
        uiMergeAll->InitShow(outcome.raised);
        // Lists the bag again and drops a selection made by hand, whose pieces may have just been
        // used up.
        InitializeActivate(*mUI_EquipManager);
        save.Save();
    });
}

Task<> UI_EquipItemMergeManager::OnClickCallBack_Back() {
    // Tests and sets in one step, so a second tap on the way out does nothing.
    if (std::exchange(busy_, true)) co_return;
    // The equipment screen is made ready first; only then is this one hidden and the footers
    // swapped back.
    co_await mUI_EquipManager->InitializeActivate();
    equipMergeResult->PushClose();
    GetNode().SetActive(false);
    Pf_EquipMergeFooter->SetActive(false);
    pf_Footer->SetActive(true);
    mUI_EquipManager->SetActiveCharacter(true);
    // The screen is kept and opened again later, and would ignore taps if this stayed set.
    busy_ = false;
}

}  // namespace duskrun
