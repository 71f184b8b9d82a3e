/*
 * Shows the bonus that an item gives at one rarity. AddGradeSkill builds the line and fixes its
 * rarity; InitTryShow then fills in text, colour and icon from the item.
 */
#include "ui/widgets/ui_grade_skill.h"

#include "data/data_base.h"
#include "ui/theme/theme.h"

namespace duskrun {

void UI_GradeSkill::InitTryShow(const EquipItemData& row, const S_EquipItemData& piece) {
    // Stored before the text is asked for, as GetRarityBonusText reads it and answers an empty
    // string without it.
    equipItemData = row;
    s_ItemData = piece;
    bonusEffectText->SetText(GetRarityBonusText(rarity));
    // Grey while the piece is below the line's rarity; an equal rarity already shows white.
    bonusEffectText->color = piece.rarity < rarity ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White();
    rarityIcon->sprite = DataBase::Inst->mSO_UI_RaritySprite.Get_RaritySprite(rarity, piece.starLevel);
}

std::string UI_GradeSkill::GetRarityBonusText(Rarity bonusRarity) const {
    return equipItemData ? equipItemData->GetLocRarityDescription(bonusRarity) : "";
}

theme::Placed<UI_GradeSkill> AddGradeSkill(Node& parent, std::string name, Rarity rarity) {
    using namespace theme;
    auto& line = AddBox(parent, std::move(name)).Size(820, 76).Add<UI_GradeSkill>();
    line.sizeObj = line.GetNode();
    line.rarity = rarity;
    line.rarityIcon = AddIcon(line.GetNode(), "Rarity", "", 48).Anchor(Anchor::Left);
    LabelStyle style = kBody.Sized(32).Left();
    style.text.lineSpacing = 1.1f;
    // The left margin is the icon's 48 and a gap of 18.
    line.bonusEffectText = AddText(line.GetNode(), "Bonus", "", style).Stretch({66, 0, 0, 0});
    return line;
}

}  // namespace duskrun
