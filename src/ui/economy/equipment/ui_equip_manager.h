#pragma once

#include <array>

#include "data/equipment_tables.h"
#include "persistence/records/shared_list.h"
#include "ui/economy/equipment/ui_equip_item_element.h"
#include "ui/outgame/ui_out_game_manager.h"

namespace duskrun {

class Image;
class QXButton;
class ScrollView;
class Text;
class UI_EquipItemDetail;
class UI_EquipPlayerStatus;

/// The equipment menu: the hero among his six slots, his attack and HP, and the bag of pieces and materials.
/// It works on the save's own lists, so its sorting reorders them.
class UI_EquipManager : public UIFooterChangeManagerBase {
public:
    enum class SortType { itemId, rarity, level };
    static constexpr int sortTypeCount = 3;

    int status_attack = 0;
    int status_hp = 0;
    Ref<ScrollView> mScrollRect;
    EquipCellPool list_ui_euipItemElement;
    EquipCellPool list_ui_enhanceItemElement;
    /// Shown while there are no materials.
    Ref<Node> noMaterialsHint;
    /// By part.
    std::array<Ref<UI_equipItemElement>, kEquipPartCount> ui_equipItems_Now;
    std::vector<Ref<UI_EquipPlayerStatus>> ui_equipPlayerStatuses;
    Ref<UI_EquipItemDetail> mUI_EquipItemDetail;
    Ref<UI_EquipItemMergeManager> mUI_EquipItemMergeManager;
    Ref<Node> characterObj;
    /// The weapon beside the hero, by its item id.
    std::vector<Ref<Node>> obj_characterEquipModel, obj_characterEquipModel_evo;
    Ref<Text> tmp_sortButtonTitle;
    Ref<QXButton> button_Gousei;
    SortType currentSortType = SortType::rarity;
    /// Stand-ins left in the screen while it is laid out; the first build removes them.
    std::vector<Ref<Node>> testRemoveObjList;

    void Initialize() override;
    /// Draws everything anew from the save, sorted by rarity.
    Task<> InitializeActivate();
    static void EquipItemDataSort(SortType type, SharedList<S_EquipItemData>& sortList);
    /// 1, -1 or 0 as `x`'s item id is above, below or the same as `y`'s.
    static int SortItemId(const S_EquipItemData& x, const S_EquipItemData& y) {
        return (x.itemId > y.itemId) - (x.itemId < y.itemId);
    }
    /// Glides the bag back to its top.
    void ScrollPosition_Initialize();

    void PushSortButton_EquipItem_UISort();
    void PushMergeButton_MergeUIActivate();
    /// Opens the piece's detail. `onLevelUp` lets its cell follow.
    void EquipItemElement_Select(const EquipItemData& row, OwnedPiece piece, std::function<void()> onLevelUp);
    void SelectedItem_Equip(const S_EquipItemData& piece, bool isEquip);
    void LevelUp_uiElementLevelDataMod();
    void Return_StatusUpDateCheck();
    void SetActiveCharacter(bool flg) { characterObj->SetActive(flg); }

private:
    Task<> Activate();
    void EquipItem_Initialize();
    void EuipItemsInBag_Initialize(SortType type);
    void EnhanceItemInBag_Initialize();
    void PlayerStatus_Modify();
    void WeaponModel_Initialize();
    void CollectEquipped();
    void ShowInSlot(int part, OwnedPiece piece);
    void SetEquipped(S_EquipItemData& piece, bool isEquip);

    SharedList<S_EquipItemData> list_S_equipItemdatas_nowEquip;
    Event<> event_equipLevelUpElementMod;
};

/// Glides a bag back to its top.
void ScrollToTop(ScrollView& bag);
/// Switches a screen off and on, so that it starts afresh. One that the player has left stays hidden.
void ReactivateIfShown(Node& screen);

}  // namespace duskrun
