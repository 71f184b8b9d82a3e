/*
 * Builds the three zone templates and registers them by name. Each builder adds a
 * Player_EquipSkill_Field to the node and fills in what sets its kind apart, such as colour, tag,
 * slowing and effects. Damage and life time are not set here, since they come with Initialize or
 * Initialize_Exp. Fire and frost share BuildZone, while the blast is built by itself around a
 * fixed radius.
 */
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "skills/attack_template.h"
#include "skills/equip_skill_field.h"

namespace duskrun {
namespace {

using ColorType = SO_Ani_DamageColor::ColorType;

constexpr float kBlastRadius = 4;
constexpr float kFrostSlowDown = 0.3f;

/// A ring on the ground that opens, and then turns slowly. The zone's own scale sizes all of it.
Player_EquipSkill_Field& BuildZone(Node& node, const char* art, std::string_view tag) {
    auto& zone = node.Add<Player_EquipSkill_Field>();
    zone.col = AddAttackTrigger(node, {.radius = 1, .tag = tag});

    Node& ring = node.AddChild("Ring");
    ring.Add<SpriteRenderer>(Sprite(art), SortingLayer::Decals).size = {2.1f, 2.1f};
    auto& player = ring.Add<ClipPlayer>();
    player.Add(Clip("Open").Scale("", {{0, 0.2f}, {0.25f, 1, Ease::OutBack}}).Then("Turn"));
    // One turn in 16 s is 22.5 degrees a second, and as 360 looks the same as 0 the loop shows no
    // jump.
    player.Add(Clip("Turn").Turn("", {{0, 0}, {16, 360}}).Loop());
    player.playOnEnable = true;
    return zone;
}

void BuildFireZone(Node& node) {
    node.SetName("FireZone");
    Player_EquipSkill_Field& zone = BuildZone(node, "skills/fire_zone", tags::kFire);
    zone.colorType = ColorType::Orange;
    zone.particle_field = AddFlames(node, 1, 24);
}

void BuildFrostZone(Node& node) {
    node.SetName("FrostZone");
    Player_EquipSkill_Field& zone = BuildZone(node, "skills/frost_zone", tags::kPlayerAttack);
    zone.colorType = ColorType::Blue;
    // Makes the trigger callbacks slow a target as it enters and lift that as it leaves, even when
    // the damage is 0.
    zone._type = IDamagable::DebuffType::SpeedDown;
    zone.speedDownRate = kFrostSlowDown;
    zone.particle_field = node.AddChild("Snow").Add<ParticleSystem>(ParticleSettings{
        .sprite = Sprite("fx/spark"),
        .loop = true,
        .rate = 14,
        .shape = ParticleShape::Circle,
        .radius = 0.9f,
        .lifetime = {0.8f, 1.3f},
        .gravity = 0.12f,
        .size = {0.1f, 0.18f},
        .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0.2f}},
        .spin = {-90, 90},
        .color = Color::Hex(0xC4F1FF),
        .sortingLayer = SortingLayer::Items,
    });
}

void BuildExplosion(Node& node) {
    node.SetName("EquipBlast");
    auto& zone = node.Add<Player_EquipSkill_Field>();
    zone.colorType = ColorType::Orange;
    zone.nockBackRate = 1;
    zone.RB = node.Add<Body>(BodyType::Static);
    zone.col = AddAttackTrigger(node, {.radius = kBlastRadius, .tag = tags::kFire});
    // Off until Begin enables it, so a blast that has been made but not started hits nothing.
    zone.col->SetEnabled(false);
    ParticleSystem& blast = AddBlast(node, kBlastRadius);
    // The clip has to bear the name that Initialize_Exp triggers, or the blast would hit without
    // its particles.
    zone.animCont = node.Add<ClipPlayer>().Add(Clip(zone.str_explode).Call(0, [&blast](Node&) { blast.Play(); }));
}

}  // namespace

void RegisterEquipZones() {
    Templates::Register("attacks/equip_fire_zone", BuildFireZone);
    Templates::Register("attacks/equip_frost_zone", BuildFrostZone);
    Templates::Register("attacks/equip_blast", BuildExplosion);
}

}  // namespace duskrun
