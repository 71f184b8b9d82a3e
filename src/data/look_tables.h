#pragma once

#include "data/rarity.h"
#include "engine/core/color.h"
#include "engine/render/sprite.h"

// How an equipment part and a rarity are shown. Anything unknown looks like a weapon, or like normal.

namespace duskrun {

struct SO_UI_EquipType {
    Sprite spr_weapon;
    Sprite spr_pendant;
    Sprite spr_gloves;
    Sprite spr_clothes;
    Sprite spr_belt;
    Sprite spr_shoes;

    Sprite Get_EquipType(int equipType) const;
};

struct SO_UI_RarityColor {
    Color color_normal;
    Color color_good;
    Color color_better;
    Color color_excellent;
    Color color_epic;
    Color color_legend;

    Color Get_ButtonColor(Rarity rarity) const;
    Color Get_ButtonColor(int rarity) const { return Get_ButtonColor(static_cast<Rarity>(rarity)); }
};

/// The frames behind item icons.
struct SO_UI_RaritySprite {
    Sprite spr_normal;
    Sprite spr_good;
    Sprite spr_better;
    Sprite spr_excellent;
    Sprite spr_excellent_star;
    Sprite spr_epic;
    Sprite spr_epic_star;
    Sprite spr_legend;
    Sprite spr_normal_small;
    Sprite spr_good_small;
    Sprite spr_better_small;
    Sprite spr_excellent_small;
    Sprite spr_epic_small;
    Sprite spr_legend_small;

    Sprite Get_RaritySprite(Rarity rarity, int starLevel) const;
    Sprite Get_RaritySprite_Small(Rarity rarity) const;
};

}  // namespace duskrun
