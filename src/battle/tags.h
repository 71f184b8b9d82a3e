#pragma once

#include <string_view>

/// The tags by which the objects of the battle know each other on contact.
namespace duskrun::tags {

/// The hero's body and his pickup area.
inline constexpr std::string_view kPlayer = "Player";
/// The hero's attacks. Blades and flames also destroy the bullets that are weak to them.
inline constexpr std::string_view kPlayerAttack = "PlayerAttack";
inline constexpr std::string_view kSword = "Type_Sword";
inline constexpr std::string_view kFire = "Type_Fire";
inline constexpr std::string_view kDigable = "Digable";
/// An arena's wall enemies and the posts of the field's edge: what bullets bounce off.
inline constexpr std::string_view kWall = "Wall";
/// The area around the hero that enemies are brought back into.
inline constexpr std::string_view kActivateField = "ActivateField";

inline bool IsHeroAttack(std::string_view tag) { return tag == kPlayerAttack || tag == kSword || tag == kFire; }

}  // namespace duskrun::tags
