/*
 * Fills a cell that is already built, choosing between the layouts of an item and of a piece and
 * then setting pictures and figures. The other forms of `Init` end in the one that takes a shared
 * record, while `Init_item` draws without it. Pictures come from `DataBase::Inst`, which must
 * exist by then.
 */
#include "ui/widgets/ui_item_element.h"

#include "data/data_base.h"
#include "engine/anim/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace duskrun {

void UI_StarLevel::InitTryShow(int starLv) {
    // At zero stars or fewer the badge is hidden and its old number stays in the text, unseen.
    sizeObject->SetActive(CanShow(starLv));
    if (CanShow(starLv)) starLeveltext->SetText(std::to_string(starLv));
}

void UI_ItemElement::Init(std::shared_ptr<ItemElementData> record, bool isAnim, bool isCheck) {
    itm = std::move(record);
    const bool isEquip = DataBase::GetIsEquipment(itm->itemId);
    ActiveElement(!isEquip);
    // This has to follow `ActiveElement`, which clears the selection mark.
    SetSelectMark(isCheck);
    DrawPictures(*itm);
    if (isEquip) {
        tmp_level->SetText(fmt::format("Lv.{0}", itm->lvAmount));
        starLevel->InitTryShow(itm->starLv);
    } else {
        amountText->SetText(fmt::format("x{0}", itm->lvAmount));
    }
    if (isAnim) simpleAnim->Play("Default");
}

void UI_ItemElement::Init(const ItemElementData& record, bool isAnim, bool isCheck) {
    // The copy is a new record, so one shared with a caller earlier is not written to.
    Init(std::make_shared<ItemElementData>(record), isAnim, isCheck);
}

void UI_ItemElement::Init(const S_EquipItemData& piece) {
    s_EquipItemData = piece;
    // This overwrites the record held now, even one that a caller still shares.
    itm->Init(piece);
    Init(itm);
}

void UI_ItemElement::Init(const S_ItemData& stack) {
    s_Item = stack;
    itm->Init(stack);
    Init(itm);
}

void UI_ItemElement::Init_item(const ItemElementData& record, bool isClaimed) {
    DrawPictures(record);
    amountText->SetText(fmt::format("x{0}", record.lvAmount));
    claimedObject->SetActive(isClaimed);
}

void UI_ItemElement::DrawPictures(const ItemElementData& record) {
    const DataBase& tables = *DataBase::Inst;
    itemIconImage->sprite = tables.GetItemSprite(record.itemId);
    rarityBoardImage->sprite = tables.mSO_UI_RaritySprite.Get_RaritySprite(record.rarity, 0);
    // Reward records name only the kind of a piece.
    const EquipItemData* kind = tables.mSO_EquipItemData.EquipItemDatas.First(&EquipItemData::id, record.itemId);
    // A record without a part takes the one from the equipment table. If the id is not there
    // either, the part stays `kNoPart`, and the slot's pictures are left as they were.
    const int part = record.equipPart == ItemElementData::kNoPart && kind ? kind->part : record.equipPart;
    if (part == ItemElementData::kNoPart) return;
    image_euipTypeIcon->sprite = tables.mSO_UI_EquipType.Get_EquipType(part);
    image_euipTypeIconRarity->sprite = tables.mSO_UI_RaritySprite.Get_RaritySprite_Small(record.rarity);
}

void UI_ItemElement::ActiveElement(bool isItm) {
    SetSelectMark(false);
    amountText->GetNode().SetActive(isItm);
    tmp_level->GetNode().SetActive(!isItm);
    image_euipTypeIcon->GetNode().SetActive(!isItm);
    image_euipTypeIconRarity->GetNode().SetActive(!isItm);
    starLevel->GetNode().SetActive(!isItm);
}

}  // namespace duskrun
