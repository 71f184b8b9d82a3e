/*
 * Moves the shots and throws of both sides, finds out what they hit and takes them away again. The
 * base class destroys a node once it is out of view and offers BurstOn(), which the trigger-based
 * kinds use for their hits. The arrow handles its own collisions, because it stays behind in what
 * it struck.
 */
#include "devtools/prototype/projectiles.h"

#include "devtools/prototype/names.h"
#include "engine/core/random_source.h"
#include "engine/render/visibility.h"

namespace duskrun::prototype {
namespace {

constexpr float kArrowInTerrainSeconds = 15;
constexpr float kArrowInEnemySeconds = 3;
constexpr float kShotInHeroSeconds = 0.1f;
constexpr float kShotLift = 0.2f;

bool IsTerrain(const Collider& collider) { return HasAnyTag(collider, {kGroundTag, kWallTag}); }

}  // namespace

void Projectile::OnCreate() {
    GetNode().Add<VisibilityWatcher>().becameInvisible.Add(this, [this] { GetNode().Destroy(); });
}

// The linger time counts for a victim alone: an enemy's shot stays 0.1 s in the hero, but goes at
// once when it meets terrain.
bool Projectile::BurstOn(const Collider& other, std::string_view victimTag, float lingerInVictim) {
    const bool isVictim = other.GetNode().HasTag(victimTag);
    if (!isVictim && !IsTerrain(other)) return false;
    SpawnAt(isVictim ? bloodParticles : groundParticles, GetNode());
    if (isVictim && lingerInVictim > 0) {
        GetNode().DestroyAfter(lingerInVictim);
    } else {
        GetNode().Destroy();
    }
    return true;
}

void ninjaStar::OnStart() { randomizeRotation = RandomSource::Global().Range(0, 2) == 0 ? 1 : -1; }

void ninjaStar::OnFixedUpdate() {
    GetComponent<Body>()->SetVelocity(direction * speed);
    const auto degrees = static_cast<float>(RandomSource::Global().Range(20, 100));
    // Dividing by the step's length makes the drawn number an angle per step: 50 degrees over 0.02
    // s is a rate of 2500 a second.
    GetComponent<Body>()->SetAngularVelocity(randomizeRotation * degrees / Time::Delta());
}

void ninjaStar::OnTriggerEnter(Collider& other) { BurstOn(other, kEnemyTag); }

void arrowMoveTrail::Initialize(float rotation) {
    GetComponent<Collider>()->Ignore(*FindNodeWithTag(kNinjaTag)->GetComponent<Collider>());
    GetComponent<Body>()->SetVelocity(DirectionOf(rotation) * static_cast<float>(moveSpeed));
}

void arrowMoveTrail::OnCollisionEnter(const Collision& collision) {
    // Several contacts can arrive before the component is gone; the first one that makes the arrow
    // stick decides where it stays.
    if (stuck_) return;
    Node& arrow = GetNode();
    if (IsTerrain(collision.other)) {
        arrow.SetTag(kNoTag);
        StickFor(kArrowInTerrainSeconds);
    } else if (collision.other.GetNode().HasTag(kEnemyTag)) {
        collision.own.Ignore(collision.other);
        arrow.SetParent(&collision.other.GetNode());
        // Has to follow SetParent(), since the position is now relative to the enemy. Keeping a
        // third of the sideways distance sinks the arrow in: 0.9 from the middle becomes 0.3.
        arrow.SetLocalPosition({arrow.LocalPosition().x / 3, arrow.LocalPosition().y});
        GetComponent<Renderer>()->sortingOrder = 1;
        SpawnAt(bloodParticles, arrow);
        StickFor(kArrowInEnemySeconds);
    }
}

void arrowMoveTrail::StickFor(float seconds) {
    stuck_ = true;
    GetComponent<Body>()->Stop();
    GetComponent<Body>()->FreezeAll(true);
    GetNode().DestroyAfter(seconds);
    // Takes away this component alone; the node stays to be seen until its time is up.
    Destroy();
}

void musketMoveTrail::OnFixedUpdate() {
    const Vec2 step = DirectionOf(GetNode().Rotation()) * static_cast<float>(moveSpeed) * Time::Delta();
    if (moving) GetNode().SetPosition(GetNode().Position() + step);
}

void musketMoveTrail::OnTriggerEnter(Collider& other) {
    if (BurstOn(other, kEnemyTag)) moving = false;
    if (IsTerrain(other)) GetNode().SetTag(kNoTag);
}

void enemyBulletTrail::Initialize(Ref<Node> target, Vec2 heading) {
    direction = heading;
    if (!target) return;
    const Vec2 aim = target->GetComponent<Collider>()->Bounds().Center();
    // The lift comes after normalizing, so a level shot heads for (1, 0.2) and flies about 2%
    // faster than `speed`.
    direction = Normalized(aim - GetNode().Position()) + Vec2{0, kShotLift};
}

void enemyBulletTrail::OnTriggerEnter(Collider& other) { BurstOn(other, kNinjaTag, kShotInHeroSeconds); }

}  // namespace duskrun::prototype
