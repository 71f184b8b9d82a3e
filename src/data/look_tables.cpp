/*
 * Turns an equipment part or a rarity into its sprite or colour by using the number as a position
 * in a list, so the order of each list has to follow Rarity or the part numbers.
 */
#include "data/look_tables.h"

#include <initializer_list>

namespace duskrun {

namespace {

/// The choice at this index, or the first.
template <class T>
T Choose(int index, std::initializer_list<T> choices) {
    // Rarity::none is 999, beyond the six choices, so it falls back to choice 0, normal.
    const bool known = index >= 0 && index < static_cast<int>(choices.size());
    return choices.begin()[known ? index : 0];
}

}  // namespace

Sprite SO_UI_EquipType::Get_EquipType(int equipType) const {
    return Choose(equipType, {spr_weapon, spr_pendant, spr_gloves, spr_clothes, spr_belt, spr_shoes});
}

Color SO_UI_RarityColor::Get_ButtonColor(Rarity rarity) const {
    return Choose(static_cast<int>(rarity),
                  {color_normal, color_good, color_better, color_excellent, color_epic, color_legend});
}

Sprite SO_UI_RaritySprite::Get_RaritySprite(Rarity rarity, int starLevel) const {
    // Only excellent and epic have a starred frame; every level but 0 picks it.
    const bool starred = starLevel != 0;
    return Choose(static_cast<int>(rarity),
                  {spr_normal, spr_good, spr_better, starred ? spr_excellent_star : spr_excellent,
                   starred ? spr_epic_star : spr_epic, spr_legend});
}

Sprite SO_UI_RaritySprite::Get_RaritySprite_Small(Rarity rarity) const {
    return Choose(static_cast<int>(rarity), {spr_normal_small, spr_good_small, spr_better_small, spr_excellent_small,
                                             spr_epic_small, spr_legend_small});
}

}  // namespace duskrun
