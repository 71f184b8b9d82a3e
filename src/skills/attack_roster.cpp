#include "skills/attack_roster.h"

#include "skills/equip_skill_field.h"
#include "skills/hit_sparks.h"
#include "skills/player_attack_manager.h"

namespace duskrun {
namespace {

/// In the order of their skill indexes, which is the order in which they are offered and restored.
constexpr void (*kRoster[])(Node&) = {AddWeapons,  AddGlowDart,   AddBoomerang,   AddSpanner,     AddCartWheel,
                                      AddDynamite, AddStalactite, AddLanternGlow, AddFrostQuartz, AddBoulder,
                                      AddLampOil,  AddDrakes,     AddCanary};

}  // namespace

Player_AttackManager& BuildAttacks(Node& hero) {
    auto& manager = hero.Add<Player_AttackManager>();
    manager.trans_contParent = hero.AddChild("AttackControllers");
    manager.trans_skillObjectPool = Node::Create("SkillObjectPool");
    Node::Create("HitSparks").Add<HitSparks>();
    for (const auto add : kRoster) add(*manager.trans_contParent);
    RegisterEquipZones();
    return manager;
}

}  // namespace duskrun
