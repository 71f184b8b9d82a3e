#pragma once

namespace duskrun {

/// A weapon's item id, which is also its skill index.
enum class WeaponKind { Pick, RivetGun, Blaster, Sickle, Hammer, Sunshard };

inline constexpr int kWeaponKindCount = 6;

}  // namespace duskrun
