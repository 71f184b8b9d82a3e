#pragma once

#include <array>

#include "ui/economy/equipment/ui_equip_item_element.h"
#include "ui/economy/equipment/ui_merge_panels.h"

namespace duskrun {

class ScrollView;

/// The merge screen: the player picks a base and its materials, which are used up to raise the base's rarity or stars.
class UI_EquipItemMergeManager : public Component {
public:
    Ref<UI_equipItemElement> ui_result, ui_selected;
    /// The slots of a rule that takes one material, and of a rule that takes two.
    Ref<Node> obj_requiredItems_one, obj_requiredItems_two;
    Ref<UI_equipItemElement> ui_requiredItems_one;
    std::array<Ref<UI_equipItemElement>, 2> ui_requiredItems_two;
    Ref<ScrollView> mScrollRect;
    EquipCellPool list_ui_euipItemElement;
    /// The home scene's footer, which this screen's own replaces.
    Ref<Node> pf_Footer, Pf_EquipMergeFooter;
    Ref<UI_RequiredItem> mUI_RequiredItem;
    Ref<Node> button_merge;
    Ref<Node> requireItemFrameObj, itemEnhanceFrameObj, guideText;
    MergeComparison comparison;
    Ref<UI_EquipMergeResult> equipMergeResult;
    Ref<UI_MergeAllResult> uiMergeAll;

    void InitializeActivate(UI_EquipManager& manager);
    /// While it merges or closes, it ignores every tap.
    bool IsBusy() const { return busy_; }

    Task<> BaseEquipItem_SelectCall(OwnedPiece piece);
    void SelectedBaseItem_Initialize() { InitializeData(); }
    /// False when the selection is full or holds the piece already.
    bool MaterialItem_SelectCall(OwnedPiece piece);
    void MaterialItem_SelectRemoveCall(OwnedPiece piece);

    Task<> OnClickCallBack_Merge();
    void PushMergeAll();
    Task<> OnClickCallBack_Back();

private:
    Task<> InitializeData();
    void EuipItemsInBag_Initialize();
    void UpperUI_initialize();
    void ShowBase();
    void ShowMaterials(bool popInLast);
    void RefreshMergeMaterialUi();
    bool IsSelectionFull() const;

    Ref<UI_EquipManager> mUI_EquipManager;
    /// The base, its rule and what it would become: all three are set, or none.
    OwnedPiece selectedEquipItem_base;
    const EquipMergeCost* mEquipMergeCost = nullptr;
    OwnedPiece mergeResult;
    SharedList<S_EquipItemData> list_selectedItem_material;
    bool busy_ = false;
};

}  // namespace duskrun
