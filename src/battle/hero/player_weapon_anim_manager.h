#pragma once

#include "engine/scene/node.h"

namespace duskrun {

class ClipPlayer;
struct S_EquipItemData;

/// Shows the equipped weapon in the hero's hand.
class Player_WeaponAnimManager : public Component {
public:
    static constexpr const char* attackAnim_triggerName = "isAttack";

    /// By weapon id: up to the rarity "better", and above it. The first child of each carries its clips.
    std::vector<Ref<Node>> objects_level1, objects_level2;
    Ref<Node> selectedWeaponObject;

    void Initialize(const std::vector<S_EquipItemData>& equipped);
    void Anim_AttackStart();

private:
    Ref<ClipPlayer> selectedWeaponAnim;
};

}  // namespace duskrun
