/*
 * Fills nodes with what a projectile, a particle effect or a picture needs. The Build functions
 * take a node and add to it, so they can serve as templates: the sparks and the blood are handed
 * to the projectiles in that way. AddProjectile() gives the four projectiles their common parts,
 * and AddPuff() makes effects that remove themselves.
 */
#include "devtools/prototype/katana.h"
#include "devtools/prototype/names.h"
#include "devtools/prototype/projectiles.h"
#include "devtools/prototype/prototype_view.h"
#include "engine/anim/particle_system.h"

namespace duskrun::prototype {
namespace {

void AddPuff(Node& node, ParticleSettings settings) {
    settings.playOnEnable = true;
    node.Add<ParticleSystem>(std::move(settings));
    node.Add<destroyParticles>();
}

void BuildSparks(Node& node) {
    AddPuff(node, {.sprite = Sprite("fx/spark"),
                   .burst = 8,
                   .lifetime = 0.3f,
                   .speed = {3, 8},
                   .size = 0.7f,
                   .color = Color::Hex(0xFFD866)});
}

template <class Kind>
Kind& AddProjectile(Node& node, std::string_view tag, std::string_view picture, BodyType type) {
    node.SetTag(tag);
    node.Add<SpriteRenderer>(Sprite(picture), SortingLayer::Skills);
    node.Add<Body>(type);
    // The body type decides which callback hears of a hit: a solid collider leads to
    // OnCollisionEnter, which the arrow overrides, and a trigger to OnTriggerEnter, which the
    // other three override. Change the type of one and its handler must change too.
    node.Add<CircleCollider>(0.3f, type == BodyType::Dynamic ? ColliderKind::Solid : ColliderKind::Trigger);
    auto& projectile = node.Add<Kind>();
    projectile.groundParticles = BuildSparks;
    projectile.bloodParticles = BuildBlood;
    return projectile;
}

}  // namespace

SpriteRenderer& AddPicture(Node& parent, std::string name, std::string_view address, Vec2 at, int order) {
    return AddPoint(parent, std::move(name), at).Add<SpriteRenderer>(Sprite(address), SortingLayer::Actors, order);
}

Node& AddPoint(Node& parent, std::string name, Vec2 at) {
    Node& point = parent.AddChild(std::move(name));
    point.SetLocalPosition(at);
    return point;
}

void BuildDust(Node& node) {
    // The smoke sits 1.4 below the node, on a child. AddPuff() removes that child alone, so the
    // node needs a destroyParticles of its own as well.
    AddPuff(AddPoint(node, "Puff", {0, -1.4f}), {.sprite = Sprite("fx/smoke"),
                                                 .burst = 6,
                                                 .spread = 170,
                                                 .lifetime = 0.4f,
                                                 .speed = {2, 5},
                                                 .drag = 4,
                                                 .size = {0.7f, 1.2f},
                                                 .color = Color::Hex(0xBFB2E3, 0.7f)});
    node.Add<destroyParticles>();
}

void BuildBlood(Node& node) {
    AddPuff(node, {.burst = 10,
                   .lifetime = 0.5f,
                   .speed = {4, 9},
                   .gravity = 25,
                   .size = {0.2f, 0.45f},
                   .color = Color::Hex(0xFF5470)});
}

void BuildSlashFlash(Node& node) {
    node.Add<SpriteRenderer>(Sprite(), SortingLayer::Effects);
    auto& flash = node.Add<katanaFlashing>();
    flash.flashing01 = Sprite("prototype/slash_down");
    flash.flashing02 = Sprite("prototype/slash_across");
}

void BuildStar(Node& node) {
    AddProjectile<ninjaStar>(node, kStarTag, "prototype/star", BodyType::Kinematic).speed = 24;
}

void BuildArrow(Node& node) {
    node.SetName(std::string(kArrowName));
    AddProjectile<arrowMoveTrail>(node, kArrowTag, "prototype/arrow", BodyType::Dynamic);
    Body& body = *node.GetComponent<Body>();
    // Under the prototype scene's gravity of 55 this leaves a pull of 5.5, so a level arrow drops
    // about 2.75 in its first second. The tiny mass keeps its push on what it hits small, and with
    // rotation frozen a bump cannot turn it.
    body.SetGravityScale(0.1f);
    body.SetMass(0.01f);
    body.FreezeRotation(true);
}

void BuildMusketBall(Node& node) {
    // No speed or heading is set here: the ball moves by its own moveSpeed along the rotation it
    // is spawned with.
    AddProjectile<musketMoveTrail>(node, kMusketBallTag, "prototype/ball", BodyType::Kinematic);
}

void BuildEnemyShot(Node& node) {
    AddProjectile<enemyBulletTrail>(node, kEnemyShotTag, "enemies/bullet_orb", BodyType::Kinematic).speed = 12;
    node.SetLocalScale(0.6f);
}

}  // namespace duskrun::prototype
