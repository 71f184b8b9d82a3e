/*
 * Fills the equipment menu from the save and keeps slots, bag, stats and weapon model in step when
 * a piece is worn, taken off or levelled. Stats and model rest on the list of worn pieces, so
 * CollectEquipped has to run before PlayerStatus_Modify once a flag has changed.
 * InitializeActivate rebuilds everything, while SelectedItem_Equip updates the one slot and the
 * bag cells concerned, then saves and counts the stats again.
 */
#include "ui/economy/equipment/ui_equip_manager.h"

#include <tuple>

#include "data/data_base.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "persistence/save_loader.h"
#include "ui/economy/equipment/ui_equip_item_detail.h"
#include "ui/economy/equipment/ui_equip_item_merge_manager.h"
#include "ui/economy/equipment/ui_equip_player_status.h"

namespace duskrun {
namespace {

constexpr int kBaseAttack = 10;
constexpr int kBaseHp = 100;
constexpr int kWeaponPart = 0;
constexpr int kSettleMs = 100;
constexpr float kScrollSeconds = 0.25f;
/// The button names the order by its own name, in every language.
constexpr std::array kSortTitles{"itemId", "rarity", "level"};

SharedList<S_EquipItemData>& OwnedPieces() { return SaveLoader::Inst->Player().S_EquipItemDatas; }

/// Lower keys come first.
std::tuple<int, int, int, int> SortKey(UI_EquipManager::SortType type, const S_EquipItemData& piece) {
    // Negated values put the highest first in an ascending sort: rarity 3 becomes -3 and comes
    // before rarity 2. Ties go to the next field, so two pieces of level 5 are ordered by rarity,
    // then stars, then item id.
    const int rarity = static_cast<int>(piece.rarity);
    switch (type) {
        case UI_EquipManager::SortType::itemId: return {piece.itemId, -rarity, -piece.starLevel, -piece.level};
        case UI_EquipManager::SortType::rarity: return {-rarity, -piece.starLevel, -piece.level, piece.itemId};
        case UI_EquipManager::SortType::level: return {-piece.level, -rarity, -piece.starLevel, piece.itemId};
    }
    return {piece.itemId, 0, 0, 0};
}

void ShowOnly(const std::vector<Ref<Node>>& models, int shown) {
    for (int index = 0; const Ref<Node>& model : models) model->SetActive(index++ == shown);
}

}  // namespace

void UI_EquipManager::Initialize() {
    // The exchange empties the member, so later calls, such as the one after a level-up, find
    // nothing left to destroy.
    for (const Ref<Node>& standIn : std::exchange(testRemoveObjList, {})) {
        if (standIn) standIn->Destroy();
    }
    Activate();
}

Task<> UI_EquipManager::Activate() {
    co_await InitializeActivate();
    ReactivateIfShown(GetNode());
}

Task<> UI_EquipManager::InitializeActivate() {
    EquipItem_Initialize();
    EuipItemsInBag_Initialize(SortType::rarity);
    EnhanceItemInBag_Initialize();
    PlayerStatus_Modify();
    co_await Delay(kSettleMs);
}

void UI_EquipManager::CollectEquipped() {
    // Works on a copy of the list, so dropping what is not worn leaves the save's own list whole.
    list_S_equipItemdatas_nowEquip = OwnedPieces();
    std::erase_if(list_S_equipItemdatas_nowEquip, [](const OwnedPiece& piece) { return !piece->isEquiped; });
}

void UI_EquipManager::EquipItem_Initialize() {
    // Frees all slots first, because a slot still reusable in the loop below counts as one that no
    // piece has taken. A second worn piece of the same part is logged and not drawn, and a piece
    // without a table row is skipped.
    for (const auto& slot : ui_equipItems_Now) slot->UnitToHideReuse();
    CollectEquipped();
    for (const OwnedPiece& piece : list_S_equipItemdatas_nowEquip) {
        const EquipItemData* row = DataBase::Inst->mSO_EquipItemData.Get_EquipItemData(piece->itemId);
        if (!row) continue;
        if (ui_equipItems_Now.at(row->part)->isReusable) {
            ShowInSlot(row->part, piece);
        } else {
            Log("EquipFlag is already god!! partNum:{0}", row->part);
        }
    }
}

void UI_EquipManager::ShowInSlot(int part, OwnedPiece piece) {
    UI_equipItemElement& slot = *ui_equipItems_Now.at(part);
    slot.Initialize_EquipItem(std::move(piece), *this, false);
    slot.IsEquipMark_Activate(false);
}

void UI_EquipManager::EuipItemsInBag_Initialize(SortType type) {
    currentSortType = type;
    tmp_sortButtonTitle->SetText(kSortTitles.at(static_cast<size_t>(type)));
    SharedList<S_EquipItemData>& pieces = OwnedPieces();
    // Has to come before the cells are filled, since cell and piece are paired by position.
    EquipItemDataSort(type, pieces);
    for (size_t index = 0; const auto& cell : list_ui_euipItemElement.List(pieces.size())) {
        cell->Initialize_EquipItem(pieces[index++], *this, false);
    }
}

void UI_EquipManager::EquipItemDataSort(SortType type, SharedList<S_EquipItemData>& sortList) {
    std::ranges::stable_sort(sortList, {}, [type](const OwnedPiece& piece) { return SortKey(type, *piece); });
}

void UI_EquipManager::EnhanceItemInBag_Initialize() {
    SharedList<S_ItemData>& stacks = SaveLoader::Inst->Player().S_ItemDatas;
    std::ranges::stable_sort(stacks, {}, &S_ItemData::itemId);
    SharedList<S_ItemData> materials = stacks;
    // Filters a copy, so no stack is lost from the save. Kept are the ids from ENHANCEITEM_BASEID
    // to kLastItemId, both included, with a count above zero.
    std::erase_if(materials, [](const auto& stack) {
        return stack->itemId < DataBase::ENHANCEITEM_BASEID || stack->itemId > DataBase::kLastItemId ||
               stack->count <= 0;
    });
    for (size_t index = 0; const auto& cell : list_ui_enhanceItemElement.List(materials.size())) {
        cell->Initialize_EnhanceItem(*materials[index++], false);
    }
    noMaterialsHint->SetActive(materials.empty());
}

void UI_EquipManager::PlayerStatus_Modify() {
    const DataBase& tables = *DataBase::Inst;
    const TalentBonus talents = tables.mSO_TalentData.Get_TalentEnhanceData();
    // Starts from the base each time instead of adding a difference, so repeated calls give the
    // same totals. With 5 attack from talents and a weapon worth 20, attack is 10 + 5 + 20 = 35.
    status_attack = kBaseAttack + talents.attack;
    status_hp = kBaseHp + talents.hp;
    for (const OwnedPiece& piece : list_S_equipItemdatas_nowEquip) {
        const auto [type, value] = tables.mSO_EquipItemParameter.GetEnhanceData(*piece);
        if (type == EnhanceType::attack) {
            status_attack += value;
        } else if (type == EnhanceType::hp) {
            status_hp += value;
        } else {
            Log("EnhaneParameter - EnhancePart is not correct !! equipItemID:{0}", piece->itemId);
        }
    }
    for (const auto& panel : ui_equipPlayerStatuses) panel->PlayerPara_Mod(status_attack, status_hp);
    Log("playerStatus --- attack:{0} // hp:{1}", status_attack, status_hp);
    ScrollPosition_Initialize();
    WeaponModel_Initialize();
}

void UI_EquipManager::ScrollPosition_Initialize() { ScrollToTop(*mScrollRect); }

void UI_EquipManager::WeaponModel_Initialize() {
    // Matches no index, so ShowOnly hides the whole list. A weapon below Rarity::better shows in
    // the plain list and a higher one in the evo list, never in both. The item id serves as the
    // index, so weapon ids have to count from 0 in the order the models were added.
    constexpr int kNone = -1;
    const OwnedPiece weapon = FindRecord(list_S_equipItemdatas_nowEquip, &S_EquipItemData::part, kWeaponPart);
    const bool evolved = weapon && weapon->rarity >= Rarity::better;
    ShowOnly(obj_characterEquipModel, weapon && !evolved ? weapon->itemId : kNone);
    ShowOnly(obj_characterEquipModel_evo, evolved ? weapon->itemId : kNone);
}

void UI_EquipManager::PushSortButton_EquipItem_UISort() {
    // The last order is followed by the first: level is 2, and (2 + 1) % 3 gives 0, which is
    // itemId.
    EuipItemsInBag_Initialize(static_cast<SortType>((static_cast<int>(currentSortType) + 1) % sortTypeCount));
}

void UI_EquipManager::PushMergeButton_MergeUIActivate() { mUI_EquipItemMergeManager->InitializeActivate(*this); }

void UI_EquipManager::EquipItemElement_Select(const EquipItemData& row, OwnedPiece piece,
                                              std::function<void()> onLevelUp) {
    // Drops the callback of the piece opened before, so a level-up refreshes only the cell opened
    // last.
    event_equipLevelUpElementMod.RemoveAll();
    event_equipLevelUpElementMod.Add(std::move(onLevelUp));
    mUI_EquipItemDetail->EquipItemDetail_Activate(row, std::move(piece), *this);
}

void UI_EquipManager::SelectedItem_Equip(const S_EquipItemData& piece, bool isEquip) {
    const EquipItemData* row = DataBase::Inst->mSO_EquipItemData.Get_EquipItemData(piece.itemId);
    if (!row) return;
    // Takes the old piece off before the new one goes on. In the other order, equipping the piece
    // already worn would clear its flag again. With isEquip false only this half takes effect, and
    // the slot stays empty.
    if (const OwnedPiece worn = FindRecord(list_S_equipItemdatas_nowEquip, &S_EquipItemData::part, row->part)) {
        SetEquipped(*worn, false);
    }
    ui_equipItems_Now.at(row->part)->UnitToHideReuse();
    if (const OwnedPiece chosen = FindRecord(OwnedPieces(), &S_EquipItemData::id, piece.id); chosen && isEquip) {
        SetEquipped(*chosen, true);
        ShowInSlot(row->part, chosen);
    }
    SaveLoader::Inst->Save_EquipItem(OwnedPieces());
    CollectEquipped();
    PlayerStatus_Modify();
}

void UI_EquipManager::SetEquipped(S_EquipItemData& piece, bool isEquip) {
    piece.isEquiped = isEquip;
    if (const auto cell = list_ui_euipItemElement.CellOf(piece.id)) cell->IsEquipMark_Activate(isEquip);
}

void UI_EquipManager::LevelUp_uiElementLevelDataMod() {
    event_equipLevelUpElementMod.Raise();
    SaveLoader::Inst->Save_StartDash7DayMissionClearCheck();
    Initialize();
}

void UI_EquipManager::Return_StatusUpDateCheck() {
    EquipItem_Initialize();
    PlayerStatus_Modify();
}

void ScrollToTop(ScrollView& bag) {
    // A tween, since the view's own glide would end when its screen is reactivated.
    TweenAnchoredY(*bag.content, 0, kScrollSeconds).SetEase(Ease::OutSine);
    // Ends the drift left from a swipe, which would pull against the tween.
    bag.StopMovement();
}

void ReactivateIfShown(Node& screen) {
    if (!screen.IsActiveSelf()) return;
    screen.SetActive(false);
    screen.SetActive(true);
}

}  // namespace duskrun
