/*
 * Assembles the nodes of enemies, their models, their bullets and the generator that spawns them,
 * by adding components and wiring the references between them. RegisterEnemyTemplates ties the
 * address prefixes "models/" and "enemies/" to BuildEnemyModel and BuildBullet, while
 * BuildEnemyGenerator hands BuildEnemy over as a function to call later. An enemy's body and its
 * model are built separately: BuildEnemy leaves an empty "Model" node. Enemies and bullets leave
 * here inactive, so whoever takes one has to activate it.
 */
#include "battle/creature_design.h"
#include "battle/creature_model.h"
#include "battle/helpers/animator_fps_controller.h"
#include "battle/layers.h"
#include "battle/tags.h"
#include "enemies/e_attack.h"
#include "enemies/e_bullet.h"
#include "enemies/e_controller.h"
#include "enemies/e_effect.h"
#include "enemies/e_hp.h"
#include "enemies/e_model.h"
#include "enemies/e_move.h"
#include "enemies/enemy_generator.h"
#include "enemies/enemy_particles.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/helpers/scene_objects.h"

namespace duskrun {
namespace {

/// High enough that a knock-back or a dash ends crisply.
constexpr float kEnemyDrag = 8;
/// A bullet's picture includes its glow, which does not hurt.
constexpr float kBulletRadiusPerWidth = 0.35f;
constexpr Color kBulletTrail = Color::Hex(0xFF2FD0, 0.55f);

// The node is named after what follows the first slash: "models/bat" gives "bat". An address
// without a slash is kept whole, because npos + 1 wraps round to 0.
void BuildEnemyModel(Node& node, const std::string& address) {
    node.SetName(address.substr(address.find('/') + 1));
    CreatureModel& model = BuildCreatureModel(node, address);
    auto& connector = node.Add<E_ModelConnect>();
    connector.changeSpriteRenderers = model;
    connector.animator = model.animator;
    connector.trans_bulletPosition = model.bulletPoint;
    connector.mFPSCont = node.Add<AnimatorFPSController>();
}

}  // namespace

// The node is switched off before the first component goes on, so the enemy is not live while its
// references are still being filled in.
void BuildEnemy(Node& node) {
    node.SetActive(false);
    auto& enemy = node.Add<E_controller>();
    enemy.mE_HP = node.Add<E_HP>();
    enemy.mIDamagable = enemy.mE_HP;
    enemy.mE_Move = node.Add<E_Move>();
    auto& body = node.Add<Body>();
    body.SetDrag(kEnemyDrag);
    body.FreezeRotation(true);
    enemy.mE_Move->RB = body;
    enemy.collider_this = node.Add<CircleCollider>();

    // On a node of its own, so that nothing which hits the body finds the enemy twice.
    Node& touch = node.AddChild("Touch");
    touch.SetLayer(layers::kEnemyTouch);
    enemy.collider_this_damage = touch.Add<CircleCollider>(0.5f, ColliderKind::Trigger);
    enemy.mE_Attack = touch.Add<E_Attack>();

    enemy.mE_Model = node.Add<E_Model>();
    enemy.mE_Model->trans_model = node.AddChild("Model");
    // The death bursts are made when the enemy dies: nodes that every living one carried were walked each time its
    // body moved.
    enemy.mE_Effect = node.Add<E_Effect>();
}

// Turns an enemy that BuildEnemy has already assembled into a piece of arena wall. The barrier
// collider is added to the one the enemy has and does not replace it.
void MakeWallEnemy(E_controller& enemy) {
    Node& node = enemy.GetNode();
    node.SetName("Enemy_Wall");
    node.SetTag(tags::kWall);
    enemy.barrier = node.AddChild("Barrier").Add<CircleCollider>();
    EX_SceneObject::SetLayer(node, layers::kArenaWall);
}

// Sizes follow the picture: one 2 units wide gets a hit radius of 0.7 and a trail width of 1. An
// "enemies/trap_" picture is drawn among the decals and gets no trail, so TR stays unset and its
// users must allow for that.
void BuildBullet(Node& node, const std::string& picture) {
    const Sprite sprite(picture);
    const float width = sprite.WorldSize().x;
    const bool isTrap = picture.starts_with("enemies/trap_");
    node.SetName("EnemyBullet");
    node.SetActive(false);
    node.SetLayer(layers::kEnemyBullet);
    node.Add<SpriteRenderer>(sprite, isTrap ? SortingLayer::Decals : SortingLayer::Bullets, 2);
    node.Add<CircleCollider>(kBulletRadiusPerWidth * width, ColliderKind::Trigger);

    auto& bullet = node.Add<E_Bullet>();
    bullet.RB = node.Add<Body>(BodyType::Kinematic);
    bullet.isRotateAnim = picture.ends_with("crescent") || picture.ends_with("star");
    if (isTrap) return;
    bullet.TR = node.Add<Trail>(0.22f, 0.5f * width, kBulletTrail);
    bullet.TR->sortingLayer = SortingLayer::Bullets;
}

EnemyGenerator& BuildEnemyGenerator(Node& node) {
    auto& spawner = node.Add<EnemyGenerator>();
    spawner.trans_enemyPool = node.AddChild("EnemyPool");
    spawner.trans_enemyBulletPool = node.AddChild("BulletPool");
    spawner.pf_enemy = BuildEnemy;
    spawner.pf_particle_eliteDead = BuildEliteDeath;
    spawner.pf_particle_bossPosi = BuildBossMarker;
    spawner.pf_particle_bossGenerate = BuildBossArrival;
    spawner.pf_particle_bossDead = BuildBossDeath;
    spawner.pf_particle_enmeyGenerate = BuildSummonMarker;

    // Just inside the edges of a corridor and of a closed field.
    spawner.generateRandomDis_x = spawner.generateRandomDis_y = 15;
    spawner.generateRandomDis_Square = 40;
    spawner.duration_distanceCheck = 0.1f;
    spawner.checkCount_atOnce = 50;
    // This holds a square, 8100 for a distance of 90, as distance_animFPS_high holds 1600 for 40.
    // Change both factors together.
    spawner.distance_regenerateLine = 90 * 90;
    spawner.FPS_low = 15;
    spawner.FPS_Mid = 24;
    spawner.FPS_High = 60;
    spawner.distance_animFPS_high = 40 * 40;
    spawner.fpsChange_enemyCount = 200;
    return spawner;
}

void RegisterEnemyTemplates() {
    Templates::RegisterLoader("models/", [](const std::string& address) -> Template {
        // The design is read once here, so that a bad one yields an empty template at loading and
        // does not fail later, when a node is being built.
        if (!Guarded("enemy model", [&] { ReadCreatureDesign(address); })) return {};
        return [address](Node& node) { BuildEnemyModel(node, address); };
    });
    Templates::RegisterLoader("enemies/", [](const std::string& address) -> Template {
        if (!Sprite::Exists(address)) return {};
        // The address is captured by value because the template outlives this call. It keeps its
        // "enemies/" prefix, which BuildBullet's test for traps relies on.
        return [address](Node& node) { BuildBullet(node, address); };
    });
}

}  // namespace duskrun
