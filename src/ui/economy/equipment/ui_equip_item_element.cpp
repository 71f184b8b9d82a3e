/*
 * Draws the cells of the equipment lists and turns taps on them into calls to the screen that owns
 * them. AddEquipCell builds a cell from the template; one of the three Initialize methods then
 * shows it, binds its tap and fills it from a shared record or a stack. On the merge screen the
 * cell's state decides what a tap means, and the merge manager's answer moves it to the next
 * state. EquipCellPool keeps hidden cells for later listings, so a cell outlives the piece it
 * shows and each drawing must overwrite what the last one left.
 */
#include "ui/economy/equipment/ui_equip_item_element.h"

#include "data/data_base.h"
#include "engine/tween/node_tweens.h"
#include "ui/economy/equipment/merge_rules.h"
#include "ui/economy/equipment/ui_equip_item_merge_manager.h"
#include "ui/economy/equipment/ui_equip_manager.h"
#include "ui/theme/theme.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

constexpr float kPopInScale = 3;
constexpr float kPopInSeconds = 0.25f;

void BuildEquipCell(Node& node) {
    using namespace theme;
    auto& cell = node.Add<UI_equipItemElement>();
    cell.face = BuildItemCell(node);
    cell.obejct_locked = AddImage(node, "Locked", "ui/panel_flat", kOutline.WithAlpha(0.7f)).Stretch().Hidden();
    AddIcon(*cell.obejct_locked, "Lock", "icons/ui/lock", 76);
    // Show looks this button up on the same node at the first drawing, so the template must add
    // it.
    MakeButton(node);
}

}  // namespace

void UI_equipItemElement::Initialize_EquipItem(OwnedPiece piece, UI_EquipManager& screen, bool isAnimate) {
    Show(isAnimate, &UI_equipItemElement::ButtonOnClickCallBack);
    manager = screen;
    DrawPiece(std::move(piece));
}

void UI_equipItemElement::Initialize_EnhanceItem(const S_ItemData& stack, bool isAnimate) {
    Show(isAnimate, &UI_equipItemElement::ButtonOnClickCallBack_EnhanceItem);
    S_itemData = stack;
    face->Init(stack);
    // Written after Init, so that a stack of 12 reads "x 12" whatever Init put there.
    face->amountText->SetText(fmt::format("x {0}", stack.count));
}

void UI_equipItemElement::Initialize_EuipItem_Merge(OwnedPiece piece, UI_EquipItemMergeManager& screen, bool isAnimate,
                                                    State toState) {
    Show(isAnimate, &UI_equipItemElement::OnClickCallBack_AtMerge);
    mergeManager = screen;
    DrawPiece(std::move(piece));
    // Comes last, and with Idle it also clears the lock and the mark that a reused cell may still
    // carry.
    StateChange(toState);
}

void UI_equipItemElement::Show(bool isAnimate, void (UI_equipItemElement::*onTap)()) {
    GetNode().SetActive(true);
    if (isAnimate) AnimationFeedIn();
    isReusable = false;
    // The tap is bound at the first drawing only. Binding again on each reuse would make a cell
    // drawn three times act three times per tap. It also means that a later drawing of another
    // kind keeps the first handler, so a cell must stay with one kind of list.
    if (button_thisElement) return;
    button_thisElement = GetComponent<QXButton>();
    button_thisElement->onClick.Add(this, onTap);
}

void UI_equipItemElement::DrawPiece(OwnedPiece piece) {
    const DataBase& tables = *DataBase::Inst;
    // `piece` is empty after this move, so everything below reads the member.
    S_equipItemData = std::move(piece);
    M_equipItemData = tables.mSO_EquipItemData.Get_EquipItemData(S_equipItemData->itemId);
    face->Init(*S_equipItemData);
    // Replaces the frame after Init, since this one depends on the star level as well as the
    // rarity.
    face->rarityBoardImage->sprite =
        tables.mSO_UI_RaritySprite.Get_RaritySprite(S_equipItemData->rarity, S_equipItemData->starLevel);
    IsEquipMark_Activate(S_equipItemData->isEquiped);
    CallBack_LevelUpDataMod();
}

void UI_equipItemElement::AnimationFeedIn() {
    GetNode().SetLocalScale(kPopInScale);
    // Runs on unscaled time, so the cell still shrinks from 3 to 1 while the game is paused.
    TweenScale(GetNode(), 1.0f, kPopInSeconds).SetEase(Ease::InOutSine).Unscaled();
}

void UI_equipItemElement::IsEquipMark_Activate(bool isActive) { face->equipObj->SetActive(isActive); }

void UI_equipItemElement::UnitToHideReuse() {
    isReusable = true;
    GetNode().SetActive(false);
}

void UI_equipItemElement::StateChange(State toState) {
    buttonState = toState;
    // Leaves the lock and the mark as they are; the merge preview uses this state.
    if (toState == State::NoAction) return;
    if (toState == State::Lock) return obejct_locked->SetActive(true);
    // Only Idle takes the lock off. A locked cell therefore stays covered until the list is drawn
    // afresh.
    if (toState == State::Idle) obejct_locked->SetActive(false);
    face->SetSelectMark(toState == State::SelectedBase || toState == State::SelectedMaterial);
}

void UI_equipItemElement::EquipItemSearch_Merge(int requiredType, const S_EquipItemData& base) {
    StateChange(State::MaterialReady);
    // The base passes by its id and stays MaterialReady for a moment; the tap that chose it then
    // sets SelectedBase.
    if (S_equipItemData->id == base.id || IsMaterialByHand(base, *S_equipItemData, requiredType)) return;
    StateChange(State::Lock);
    // Hidden but still listed, so the next drawing brings it back through Show.
    if (S_equipItemData->part != base.part) GetNode().SetActive(false);
}

void UI_equipItemElement::ButtonOnClickCallBack() {
    if (!M_equipItemData) return;
    // The callback lets the screen redraw the level here after a change. It holds a bare `this`,
    // so it must not be called once the cell is gone.
    manager->EquipItemElement_Select(*M_equipItemData, S_equipItemData, [this] { CallBack_LevelUpDataMod(); });
}

void UI_equipItemElement::CallBack_LevelUpDataMod() {
    face->tmp_level->SetText(fmt::format("Lv. {0}", S_equipItemData->level));
}

void UI_equipItemElement::ButtonOnClickCallBack_EnhanceItem() {
    Log("EnhanceItem - selected // itemID:{0}", S_itemData.itemId);
}

void UI_equipItemElement::OnClickCallBack_AtMerge() {
    if (!mergeManager || mergeManager->IsBusy()) return;
    switch (buttonState) {
        case State::Idle:
            mergeManager->BaseEquipItem_SelectCall(S_equipItemData);
            // Must follow the call, which judges all listed cells, this one included, before its
            // first wait and would overwrite the state.
            StateChange(State::SelectedBase);
            break;
        case State::SelectedBase: mergeManager->SelectedBaseItem_Initialize(); break;
        case State::MaterialReady:
            // A refused piece, for example when the selection is full, stays MaterialReady.
            if (mergeManager->MaterialItem_SelectCall(S_equipItemData)) StateChange(State::SelectedMaterial);
            break;
        // The piece shows both in the bag and in a slot, so the screen sets the states.
        case State::SelectedMaterial: mergeManager->MaterialItem_SelectRemoveCall(S_equipItemData); break;
        case State::Lock:
        case State::NoAction: break;
    }
}

// Works as two stacks, which keeps the order. Going from 5 cells to 3 puts Cell4 and then Cell3
// aside; going back to 5 takes Cell3 first and then Cell4. A cell taken from the spares stays
// hidden until the caller draws it.
const std::vector<Ref<UI_equipItemElement>>& EquipCellPool::List(size_t count) {
    while (listed_.size() > count) {
        listed_.back()->UnitToHideReuse();
        spare_.push_back(listed_.back());
        listed_.pop_back();
    }
    while (listed_.size() < count) {
        if (spare_.empty()) spare_.push_back(AddEquipCell(*parent, fmt::format("Cell{}", listed_.size())));
        listed_.push_back(spare_.back());
        spare_.pop_back();
    }
    return listed_;
}

Ref<UI_equipItemElement> EquipCellPool::CellOf(int pieceId) const {
    // Reads the piece of each listed cell, so call it only after the whole list has been drawn
    // with pieces.
    const auto found = std::ranges::find(listed_, pieceId, [](const auto& cell) { return cell->S_equipItemData->id; });
    return found == listed_.end() ? nullptr : *found;
}

theme::Placed<UI_equipItemElement> AddEquipCell(Node& parent, std::string name) {
    Node& node = Instantiate(BuildEquipCell, &parent);
    node.SetName(std::move(name));
    return *node.GetComponent<UI_equipItemElement>();
}

}  // namespace duskrun
