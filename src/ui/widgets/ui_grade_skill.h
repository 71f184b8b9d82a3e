#pragma once

#include "data/rarity.h"
#include "ui/theme/placed.h"

namespace duskrun {

class Image;
class Text;
struct EquipItemData;
struct S_EquipItemData;

/// One line of a piece's detail: the bonus that one rarity brings, grey until the piece has reached it.
class UI_GradeSkill : public Component {
public:
    Rarity rarity{};
    Ref<Image> rarityIcon;
    Ref<Text> bonusEffectText;

    void InitTryShow(const EquipItemData& row, const S_EquipItemData& piece);
};

/// It starts as 820 x 76.
theme::Placed<UI_GradeSkill> AddGradeSkill(Node& parent, std::string name, Rarity rarity);

}  // namespace duskrun
