/*
 * Assembles the hero on one node. BuildHero adds components and child nodes in turn, calls the
 * helpers above it for the larger parts, and stores references to the results in Player_Manager
 * and its parts. Overlays, weapons and the cut-in picture are built once and start hidden, so
 * showing them later only means switching a node or raising an alpha.
 */
#include "battle/hero/hero_view.h"

#include "battle/creature_model.h"
#include "battle/helpers/skeleton_anim_handler.h"
#include "battle/hero/player_active_field_manager.h"
#include "battle/hero/player_effect.h"
#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "battle/hero/player_hp.h"
#include "battle/hero/player_item_manager.h"
#include "battle/hero/player_level_cont.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_move.h"
#include "battle/hero/player_power_manager.h"
#include "battle/hero/player_sp_talent_manager.h"
#include "battle/hero/player_special.h"
#include "battle/hero/player_weapon_anim_manager.h"
#include "battle/layers.h"
#include "battle/tags.h"
#include "data/data_base.h"
#include "engine/anim/clip_player.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/world_canvas.h"
#include "skills/player_attack_manager.h"
#include "ui/battle/ui_player_attack_gauge.h"
#include "ui/battle/ui_player_hp.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

constexpr float kWalkSpeed = 11;
constexpr float kPickupRadius = 4;
constexpr float kActivationRadius = 80;
// A share of the first size, not of the current one: 0.12 of a radius of 80 adds 9.6 with each
// step.
constexpr float kActivationGrowth = 0.12f;
constexpr float kCorridorActivationWidth = 80;
constexpr int kWeaponCount = 6;
constexpr int kCutInOrder = 40;

constexpr Color kLantern = Color::Hex(0xFFB65C);
constexpr Color kShield = Color::Hex(0x7FE6FF);

// Each light gets a child node of its own, so a caller can scale or switch it without touching the
// parent. Additive blending brightens what lies behind it instead of covering it.
SpriteRenderer& AddLight(Node& parent, std::string name, const char* picture, float size, Color color,
                         SortingLayer layer) {
    auto& light = parent.AddChild(std::move(name)).Add<SpriteRenderer>(Sprite(picture), layer);
    light.size = Vec2(size);
    light.color = color;
    light.additive = true;
    return light;
}

// Pulses the scale of the light's node and leaves the sprite's own size as set. With a swell of
// 0.08 over 1 second, the scale goes from 1 to 1.08 at 0.5 seconds and back to 1, so the loop
// closes without a jump.
Node& Breathing(const SpriteRenderer& light, float swell, float seconds) {
    auto& clips = light.GetNode().Add<ClipPlayer>();
    clips.Add(Clip("Breathe")
                  .Scale("", {{0, 1}, {seconds / 2, 1 + swell, Ease::InOutSine}, {seconds, 1, Ease::InOutSine}})
                  .Loop());
    // An overlay switched on with SetActive thus breathes without a further call.
    clips.playOnEnable = true;
    return light.GetNode();
}

ParticleSystem& AddBurst(Node& parent, std::string name, ParticleSettings settings) {
    return parent.AddChild(std::move(name)).Add<ParticleSystem>(std::move(settings));
}

/// Stars that fly out, and a ring that widens behind them.
ParticleSystem& AddFanfare(Node& parent, std::string name, Color color, float reach) {
    // The reach sets both parts: at 10 the stars start at a speed of 10 to 20 and the ring ends at
    // a size of 16. Both use unscaled time, so they still play while game time is slowed or
    // stopped.
    auto& stars = AddBurst(parent, std::move(name),
                           {.sprite = Sprite("fx/star"),
                            .burst = 22,
                            .lifetime = {0.5f, 0.9f},
                            .speed = {reach, reach * 2},
                            .drag = 3,
                            .size = {0.7f, 1.4f},
                            .spin = {-200, 200},
                            .color = color,
                            .color2 = Color::White(),
                            .unscaled = true});
    AddBurst(stars.GetNode(), "Ring",
             {.sprite = Sprite("fx/ring"),
              .burst = 1,
              .lifetime = 0.5f,
              .size = reach * 1.6f,
              .sizeOverLife = {{0, 0.1f}, {1, 1, Ease::OutCubic}},
              .color = color,
              .additive = true,
              .unscaled = true});
    return stars;
}

Player_Effect& BuildEffects(Node& node, CreatureModel& model) {
    auto& effect = node.Add<Player_Effect>();
    effect.playerSprite = model;
    effect.particle_damage = AddBurst(node, "Hurt",
                                      {.sprite = Sprite("fx/shard"),
                                       .burst = 7,
                                       .lifetime = {0.2f, 0.4f},
                                       .speed = {6, 12},
                                       .drag = 4,
                                       .size = {0.4f, 0.8f},
                                       .spin = {-400, 400},
                                       .color = theme::kDanger});
    effect.particle_cure = AddBurst(node, "Cure",
                                    {.sprite = Sprite("fx/spark"),
                                     .burst = 14,
                                     .shape = ParticleShape::Box,
                                     .box = {3, 2.5f},
                                     .spread = 10,
                                     .lifetime = {0.5f, 0.9f},
                                     .speed = {2, 5},
                                     .size = {0.6f, 1.2f},
                                     .color = theme::kGood,
                                     .additive = true});
    // The cap matters when much experience comes in at once: at 2 sparks a burst, no more than 8
    // full bursts are alive together.
    effect.particle_getExp = AddBurst(node, "Exp",
                                      {.sprite = Sprite("fx/spark"),
                                       .burst = 2,
                                       .maxParticles = 16,
                                       .shape = ParticleShape::Ring,
                                       .radius = 1.3f,
                                       .lifetime = 0.3f,
                                       .speed = 2,
                                       .size = {0.5f, 0.9f},
                                       .color = theme::kSecond,
                                       .additive = true});
    effect.particle_levelUp = AddFanfare(node, "LevelUpBurst", theme::kGold, 10);
    effect.particle_revival = AddFanfare(node, "RevivalBurst", kShield, 14);
    effect.particle_dead = AddBurst(node, "Fall",
                                    {.sprite = Sprite("fx/smoke"),
                                     .burst = 12,
                                     .lifetime = {0.5f, 1},
                                     .speed = {3, 7},
                                     .drag = 3,
                                     .size = {1.4f, 2.6f},
                                     .color = theme::kTextMuted});
    // Breathing returns the node rather than the renderer, because the node is what
    // EffectON_Barrier and EffectON_Gekirei switch.
    effect.obj_barrier =
        Breathing(AddLight(node, "Barrier", "fx/ring", 5.4f, kShield, SortingLayer::Effects), 0.08f, 1);
    effect.obj_gekirei =
        Breathing(AddLight(node, "Courage", "fx/glow", 8, theme::kDanger, SortingLayer::Decals), 0.2f, 0.7f);
    effect.obj_barrier->SetActive(false);
    effect.obj_gekirei->SetActive(false);
    return effect;
}

// Builds one look of a weapon: an outer node that is switched on and off, and a head below it that
// swings. The two looks of an id share the skill's picture and differ in size and glow.
Node& AddWeapon(Node& hand, int id, bool gleams) {
    Node& weapon = hand.AddChild(fmt::format("Weapon{}{}", id, gleams ? "Gleaming" : ""));
    // The picture comes from the skill table, so the database has to be ready before the hero is
    // built, and each weapon id must be a skill id there.
    const Sprite picture = DataBase::Inst->mSO_DB_Skill.GetSkillData(id)->skillSprite;
    auto& head = weapon.AddChild("Head").Add<SpriteRenderer>(picture, SortingLayer::Actors, -1);
    head.size = Vec2(gleams ? 2.3f : 2);
    // The clip takes its name from the constant in Player_WeaponAnimManager, so the two cannot
    // drift apart. The swing reaches 50 after 0.06 seconds and is back at 0 after 0.25: a fast
    // strike and a slower return.
    head.GetNode().Add<ClipPlayer>().Add(Clip(Player_WeaponAnimManager::attackAnim_triggerName)
                                             .Turn("", {{0, 0}, {0.06f, 50}, {0.25f, 0, Ease::OutQuad}}));
    if (gleams)
        AddLight(weapon, "Gleam", "fx/glow", 3, theme::kGold.WithAlpha(0.5f), SortingLayer::Decals).ignoreGroup = true;
    weapon.SetActive(false);
    return weapon;
}

Player_WeaponAnimManager& BuildWeapons(Node& hand) {
    hand.SetLocalPosition({1.05f, -0.25f});
    auto& weapons = hand.Add<Player_WeaponAnimManager>();
    // Both lists are filled in the same pass, so the position in either is the weapon's id: entry
    // 3 of each is a look of weapon 3.
    for (int id = 0; id < kWeaponCount; ++id) {
        weapons.objects_level1.emplace_back(AddWeapon(hand, id, false));
        weapons.objects_level2.emplace_back(AddWeapon(hand, id, true));
    }
    return weapons;
}

// A trigger that needs another layer or tag than the hero's own gets a child node to carry it.
Node& AddSensor(Node& hero, std::string name, int layer, std::string_view tag) {
    Node& sensor = hero.AddChild(std::move(name));
    sensor.SetLayer(layer);
    sensor.SetTag(tag);
    return sensor;
}

Player_ActiveFieldManager& BuildActivationArea(Node& node) {
    auto& area = node.Add<Player_ActiveFieldManager>();
    area.radius_initial = kActivationRadius;
    // The box is measured by its full height and the circle by its radius, so 2 * 80 = 160 makes
    // both reach equally far up and down.
    area.sizeY_initial = 2 * kActivationRadius;
    area.sizeUpRate_radius = area.sizeUpRate_box = kActivationGrowth;
    area.activateArea_circle = node.Add<CircleCollider>(area.radius_initial, ColliderKind::Trigger);
    area.activateArea_box =
        node.Add<BoxCollider>(Vec2{kCorridorActivationWidth, area.sizeY_initial}, ColliderKind::Trigger);
    // The circle stays on as the default. Initialize decides anew for every kind of field except
    // MoveOnlyX, which keeps the state set here.
    area.activateArea_box->SetEnabled(false);
    return area;
}

Player_Move& BuildMovement(Node& hero) {
    auto& move = hero.Add<Player_Move>();
    move.moveSpeed_initial = kWalkSpeed;
    move.trans_moveVectorObject = hero.AddChild("Heading");
    auto& arrow = move.trans_moveVectorObject->AddChild("Arrow").Add<SpriteRenderer>(Sprite("hero/heading"),
                                                                                     SortingLayer::Decals);
    // The offset is on the arrow and not on Heading, so turning Heading carries the arrow round
    // the hero at a distance of 3.3.
    arrow.GetNode().SetLocalPosition({0, 3.3f});
    return move;
}

void BuildCutIn(Node& node) {
    auto& special = node.Add<Player_Special>();
    special.particle_powerUp = AddFanfare(node, "Burst", theme::kMain, 16);
    Node& picture = AddBox(theme::AddScreen("CutIn", kCutInOrder), "Picture").Size(900, 900);
    theme::AddRays(picture).Size(1400);
    theme::AddIcon(picture, "Hero", "hero/portrait", 900);
    special.CG_levelUp = picture.Add<CanvasGroup>();
    special.CG_levelUp->alpha = 0;
    // The picture keeps its place of 900 by 900 while its alpha is 0, so the group is told to let
    // the pointer through to what lies below.
    special.CG_levelUp->blocksPointer = false;
}

}  // namespace

// Every call adds a full set of parts, so it expects a node that is not a hero yet. The model is
// built early because the hand hangs on it and the flash effect and the body's radius need it.
Player_Manager& BuildHero(Node& node) {
    node.SetLayer(layers::kHero);
    node.SetTag(tags::kPlayer);
    auto& hero = node.Add<Player_Manager>();

    hero.figure = node.AddChild("Figure");
    CreatureModel& model = BuildCreatureModel(hero.figure->AddChild("Model"), "models/hero");
    hero.skeletonAnimHandler = model.GetNode().Add<SkeletonAnimHandler>();
    hero.mPlayer_WeaponAnimManager = BuildWeapons(model.GetNode().AddChild("Hand"));
    Breathing(AddLight(node, "LanternLight", "fx/glow", 20, kLantern.WithAlpha(0.3f), SortingLayer::Decals), 0.06f,
              1.7f);
    hero.mPlayer_Effect = BuildEffects(node.AddChild("Effects"), model);

    node.Add<Body>();
    // The solid collider takes its radius from the model, so this can only follow
    // BuildCreatureModel.
    node.Add<CircleCollider>(model.radius);
    hero.mMoveController2D = node.Add<CharacterController>();
    // The controller's own speed starts at 0; the walking speed of 11 is kept in Player_Move as
    // moveSpeed_initial.
    hero.mMoveController2D->walkSpeed = 0;
    hero.mPlayer_Move = BuildMovement(node);
    // The manager lives on the sensor node itself, beside its two colliders, and the hero only
    // keeps a reference.
    hero.mPlayer_ActiveFieldManager =
        BuildActivationArea(AddSensor(node, "ActivationArea", layers::kEnemySensor, tags::kActivateField));
    hero.mPlayer_ItemManager = node.Add<Player_ItemManager>();
    hero.mPlayer_ItemManager->trans_getItemArea = AddSensor(node, "PickupArea", layers::kPickupArea, tags::kPlayer);
    hero.mPlayer_ItemManager->trans_getItemArea->Add<CircleCollider>(kPickupRadius, ColliderKind::Trigger);

    Node& gauges = WorldCanvas::AddTo(node.AddChild("Gauges")).GetNode();
    hero.mPlayer_HP = node.Add<Player_HP>();
    hero.mPlayer_HP->mPlayer_Manager = hero;
    hero.mPlayer_HP->mUI_PlayerHP = BuildPlayerHP(AddBox(gauges, "HP").At(0, -78));
    hero.mPlayer_HP->debug_tmp_hp = theme::AddText(gauges, "DebugHP", "", theme::kNumber).At(0, 90);
    hero.mUI_PlayerAttackGauge = BuildPlayerAttackGauge(AddBox(gauges, "Attack").At(0, -98));

    hero.mPlayer_LevelCont = node.Add<Player_LevelCont>();
    hero.mPlayer_PowerManager = node.Add<Player_PowerManager>();
    hero.mPlayer_SPTalentManager = node.Add<Player_SPTalentManager>();
    hero.mPlayer_EquipRaritySkillManager = node.Add<Player_EquipRaritySkillManager>();
    // Has to be set before the manager's Initialize runs, which adds a RaritySkillCont to this
    // node for each skill it grants.
    hero.mPlayer_EquipRaritySkillManager->object_cont = node.AddChild("RaritySkills");
    hero.mPlayer_AttackManager = BuildAttacks(node);
    BuildCutIn(node.AddChild("Special"));
    return hero;
}

}  // namespace duskrun
