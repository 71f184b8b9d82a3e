#pragma once

#include <memory>
#include <vector>

#include "persistence/records/inventory_records.h"
#include "ui/theme/placed.h"

namespace duskrun {

class QXButton;
class UI_EquipItemMergeManager;
class UI_EquipManager;
class UI_ItemElement;
struct EquipItemData;

/// An owned piece of equipment: the save's own record, not a copy.
using OwnedPiece = std::shared_ptr<S_EquipItemData>;

/// A cell of the equipment screens: a piece in a slot or in the bag, a stack of materials, or a piece on the merge
/// screen. Its first drawing decides what a tap on it does.
class UI_equipItemElement : public Component {
public:
    /// Its part in a merge.
    enum class State { Idle, SelectedBase, MaterialReady, SelectedMaterial, Lock, NoAction };

    Ref<UI_ItemElement> face;
    Ref<Node> obejct_locked;
    /// Hidden, and free for the next drawing.
    bool isReusable = true;
    OwnedPiece S_equipItemData;
    /// Null for a piece of an unknown kind.
    const EquipItemData* M_equipItemData = nullptr;
    S_ItemData S_itemData;
    State buttonState = State::Idle;

    void Initialize_EquipItem(OwnedPiece piece, UI_EquipManager& screen, bool isAnimate);
    void Initialize_EnhanceItem(const S_ItemData& stack, bool isAnimate);
    void Initialize_EuipItem_Merge(OwnedPiece piece, UI_EquipItemMergeManager& screen, bool isAnimate, State toState);
    void IsEquipMark_Activate(bool isActive);
    void UnitToHideReuse();
    void StateChange(State toState);
    /// Judges its piece as a material for `base`. A piece of another part also leaves the list.
    void EquipItemSearch_Merge(int requiredType, const S_EquipItemData& base);

    void ButtonOnClickCallBack();
    void CallBack_LevelUpDataMod();
    void ButtonOnClickCallBack_EnhanceItem();
    void OnClickCallBack_AtMerge();

private:
    void Show(bool isAnimate, void (UI_equipItemElement::*onTap)());
    void DrawPiece(OwnedPiece piece);
    void AnimationFeedIn();

    Ref<UI_EquipManager> manager;
    Ref<UI_EquipItemMergeManager> mergeManager;
    Ref<QXButton> button_thisElement;
};

/// The cells of one list. They are kept for the next listing, and stand in the order in which they are taken.
class EquipCellPool {
public:
    Ref<Node> parent;

    /// Lists `count` cells for the caller to draw, and hides the rest.
    const std::vector<Ref<UI_equipItemElement>>& List(size_t count);
    const std::vector<Ref<UI_equipItemElement>>& Listed() const { return listed_; }
    /// Absent when the piece is not listed.
    Ref<UI_equipItemElement> CellOf(int pieceId) const;

private:
    std::vector<Ref<UI_equipItemElement>> listed_;
    std::vector<Ref<UI_equipItemElement>> spare_;
};

theme::Placed<UI_equipItemElement> AddEquipCell(Node& parent, std::string name);

}  // namespace duskrun
