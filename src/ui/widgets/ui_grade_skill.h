#pragma once

#include <optional>

#include "data/equipment_tables.h"
#include "data/rarity.h"
#include "persistence/records/inventory_records.h"
#include "ui/theme/placed.h"

namespace duskrun {

class Image;
class Text;

/// One line of a piece's detail: the bonus that one rarity brings, grey until the piece has reached it.
class UI_GradeSkill : public Component {
public:
    /// The whole line.
    Ref<Node> sizeObj;
    Rarity rarity{};
    Ref<Image> rarityIcon;
    Ref<Text> bonusEffectText;
    /// The kind shown, and the piece, as the last `InitTryShow` gave them.
    std::optional<EquipItemData> equipItemData;
    std::optional<S_EquipItemData> s_ItemData;

    void InitTryShow(const EquipItemData& row, const S_EquipItemData& piece);
    /// What the kind shown gains at this rarity; empty before anything is shown.
    std::string GetRarityBonusText(Rarity rarity) const;
};

/// It starts as 820 x 76.
theme::Placed<UI_GradeSkill> AddGradeSkill(Node& parent, std::string name, Rarity rarity);

}  // namespace duskrun
