/*
 * Switches on the one model that matches the equipped weapon and keeps its clip player for the
 * attack trigger; with no weapon equipped, attacks trigger nothing.
 */
#include "battle/hero/player_weapon_anim_manager.h"

#include "battle/hero/player_manager.h"
#include "engine/anim/clip_player.h"

namespace duskrun {

void Player_WeaponAnimManager::Initialize(const std::vector<S_EquipItemData>& equipped) {
    const auto weapon = std::ranges::find(equipped, kWeaponPart, &S_EquipItemData::part);
    if (weapon == equipped.end()) return Log("equipWeaponData is none...");
    const auto& models = weapon->rarity > Rarity::better ? objects_level2 : objects_level1;
    // The item id is the index, and `at` throws for an id beyond the chosen list.
    selectedWeaponObject = models.at(static_cast<size_t>(weapon->itemId));
    selectedWeaponObject->SetActive(true);
    selectedWeaponAnim = selectedWeaponObject->Child(0).GetComponent<ClipPlayer>();
}

void Player_WeaponAnimManager::Anim_AttackStart() {
    if (selectedWeaponAnim) selectedWeaponAnim->SetTrigger(attackAnim_triggerName);
}

}  // namespace duskrun
