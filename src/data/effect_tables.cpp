/*
 * Picks the colour for a flash type and returns its address inside this table, so the pointer is
 * valid only as long as the table.
 */
#include "data/effect_tables.h"

namespace duskrun {

const Color* SO_Ani_DamageColor::Get_DamageMaterial(ColorType type) const {
    // Without a default, compilers can warn when a new `ColorType` has no case.
    switch (type) {
        case ColorType::Normal: return &M_Normal;
        case ColorType::White: return &M_White;
        case ColorType::Red: return &M_Red;
        case ColorType::Blue: return &M_Blue;
        case ColorType::Yellow: return &M_Yellow;
        case ColorType::Green: return &M_Green;
        case ColorType::Purple: return &M_Purple;
        case ColorType::Orange: return &M_Orange;
    }
    return nullptr;
}

}  // namespace duskrun
