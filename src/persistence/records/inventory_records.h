#pragma once

#include "data/rarity.h"

namespace duskrun {

/// A stack of one item. Stamina, coins and gems are stacks like any other.
struct S_ItemData {
    int itemId = 0;
    int count = 0;
};

/// One owned piece of equipment.
struct S_EquipItemData {
    int id = 0;      ///< Unique among the owned pieces.
    int itemId = 0;  ///< Its row in the equipment table.
    int part = 0;
    Rarity rarity = Rarity::normal;
    int level = 0;
    int starLevel = 0;
    bool isEquiped = false;
};

}  // namespace duskrun
