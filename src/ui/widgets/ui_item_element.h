#pragma once

#include <memory>

#include "persistence/item_element_data.h"
#include "persistence/records/inventory_records.h"
#include "ui/theme/placed.h"

namespace duskrun {

class ClipPlayer;
class Image;
class Text;

/// The badge that counts a piece's stars.
class UI_StarLevel : public Component {
public:
    Ref<Node> sizeObject;
    Ref<Text> starLeveltext;

    static bool CanShow(int starLv) { return starLv > 0; }
    void InitTryShow(int starLv);
};

/// The cell of every reward list, shelf and popup: an item with its count, or a piece with its level, slot and stars.
class UI_ItemElement : public Component {
public:
    static constexpr float kSize = 170;

    Ref<Image> rarityBoardImage, itemIconImage;
    /// The slot's icon, and the small frame behind it.
    Ref<Image> image_euipTypeIcon, image_euipTypeIconRarity;
    Ref<Text> amountText, tmp_level;
    Ref<UI_StarLevel> starLevel;
    /// The marks for claimed, selected and worn. The last is for the screen to switch.
    Ref<Node> claimedObject, selectObj, equipObj;
    Ref<ClipPlayer> simpleAnim;

    /// The record shown. It is the caller's own after the first form of `Init`, and the other forms write into it.
    std::shared_ptr<ItemElementData> itm = std::make_shared<ItemElementData>();
    /// The piece and the stack that the cell was last drawn from.
    S_EquipItemData s_EquipItemData;
    S_ItemData s_Item;

    void Init(std::shared_ptr<ItemElementData> record, bool isAnim = false, bool isCheck = false);
    /// Shows a copy of the record.
    void Init(const ItemElementData& record, bool isAnim = false, bool isCheck = false);
    void Init(const S_EquipItemData& piece);
    void Init(const S_ItemData& stack);
    /// Draws the record as an item, without keeping it or changing the layout.
    void Init_item(const ItemElementData& record, bool isClaimed);
    /// Switches between the layouts of an item and of a piece.
    void ActiveElement(bool isItm);
    void SetSelectMark(bool flg) { selectObj->SetActive(flg); }

    std::string GetItemName() const { return itm->GetItemName(); }
    std::string GetItemRarityName() const { return itm->GetItemRarityName(); }

private:
    void DrawPictures(const ItemElementData& record);
};

/// Makes `node` a cell. It lets the pointer through, and its content follows the size of its rectangle.
UI_ItemElement& BuildItemCell(Node& node);
theme::Placed<UI_ItemElement> AddItemCell(Node& parent, std::string name, float size = UI_ItemElement::kSize);

}  // namespace duskrun
