/*
 * Carries one pooled bullet from the shot to its return to the pool. Initialize sets up a flight,
 * OnUpdate counts its lifetime and steers, and OnTriggerEnter deals damage on contact. Expiry, a
 * touch of the bullet's weakness and a forced kill all lead to BulleteToReusable, whose shrink
 * ends in BulleteToReusable_Cancel, and only there does isReusable become true. The enemy that
 * fired may be reused while the bullet flies, so OnTriggerEnter asks Shooter before it reads that
 * enemy's state.
 */
#include "enemies/e_bullet.h"

#include "battle/damagable.h"
#include "battle/hero/player_manager.h"
#include "battle/run/game_watcher.h"
#include "battle/tags.h"
#include "enemies/e_attack.h"
#include "enemies/e_controller.h"
#include "enemies/spawn_geometry.h"
#include "engine/anim/trail.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/node_tweens.h"

namespace duskrun {
namespace {

using BulleteType = AttackUnitData::BulleteType;

constexpr int kNoDeathUnit = -1;
/// Enemies have far more HP than the hero, so a trap hurts them this much harder.
constexpr float kDamageToEnemies = 100;
constexpr auto kHitColor = SO_Ani_DamageColor::ColorType::White;

}  // namespace

void E_Bullet::Initialize(const AttackUnitData& unit, Vec2 direction, E_Attack& manager) {
    Node& node = GetNode();
    mE_Attack = manager;
    shooterLife_ = manager.mE_controller->Life();
    // Copied now, because the instance behind `manager` may be another enemy by the time the
    // bullet hits.
    damageBase_ = manager.damage_base;
    firedIndiscriminate_ = manager.isIndiscriminate;
    // Kept as a pointer and read throughout the flight, so the row must outlive the bullet.
    unitData = &unit;
    moveVector = direction;
    isReusable = shrinking_ = false;
    isActive = true;
    lifeTimer = 0;
    // Taken on the first use only: later the node's scale is what the last shrink left, and the
    // bullet would grow to nothing.
    if (scale_initial == Vec2{0, 0}) scale_initial = node.LocalScale();

    firstAngle = HeadingOf(direction);
    // Picks the turn towards the hero's heading at the moment of the shot; it is not worked out
    // again in flight.
    curveVector = firstAngle > HeadingOf(Player_Manager::Inst->GetNode().Position() - node.Position()) ? -1 : 1;
    node.SetRotation(-firstAngle * kRadToDeg);
    node.SetLocalScale(0.0f);
    node.SetActive(true);
    RB->SetVelocity(unit.speed * direction);
    RB->SetAngularVelocity(isRotateAnim ? rotationSpeed : 0);
    if (TR) {
        TR->SetEnabled(true);
        TR->Clear();
    }
    scaling_.Kill();
    scaling_ = TweenScale(node, scale_initial, duration_scaleInOut);
}

void E_Bullet::OnUpdate() {
    if (!isActive) return;
    lifeTimer += Time::Delta();
    // The table gives milliseconds and the timer counts seconds: a lifeTime of 2500 ends at 2.5.
    if (lifeTimer >= static_cast<float>(unitData->lifeTime) / 1000) Expire();
    Steer();
}

void E_Bullet::Expire() {
    isActive = false;
    // The instance that fired it plays it, also when it has since become another enemy.
    if (mE_Attack && unitData->deadAttackId != kNoDeathUnit) {
        mE_Attack->BulleteDeath_CreateEndAttackUnit(GetNode(), unitData->deadAttackId, false);
    }
    BulleteToReusable();
}

void E_Bullet::Steer() {
    if (unitData->BType == BulleteType::Boomerang) {
        // The factor below runs from 1 to -1 over the lifetime. With a lifeTime of 2000, the
        // bullet stands still at 1 s and flies back at half speed at 1.5 s.
        const float progress = InverseLerp(0, static_cast<float>(unitData->lifeTime) / 1000, lifeTimer);
        RB->SetVelocity(unitData->speed * moveVector * (1 - 2 * progress));
    } else if (unitData->BType == BulleteType::Curve) {
        // At the default rate the heading has turned by 0.75 radians, about 43 degrees, after one
        // second.
        RB->SetVelocity(unitData->speed * DirectionOfHeading(firstAngle + lifeTimer * curveVector * rate_curve));
    }
}

E_Attack* E_Bullet::Shooter() const {
    // A bullet fired in life 4 gets null once the instance has been set up again and counts life
    // 5.
    return mE_Attack->mE_controller->Life() == shooterLife_ ? mE_Attack.Get() : nullptr;
}

void E_Bullet::OnTriggerEnter(Collider& other) {
    if (isReusable || GameWatcher::Inst->IsPlayStopped()) return;
    const Node& hit = other.GetNode();
    // While the shooter lives on in the same life its present flag decides; after that, the flag
    // copied at the shot does.
    const E_Attack* shooter = Shooter();
    const float damage = unitData->damage * static_cast<float>(damageBase_);
    if (hit.HasTag(tags::kWall) && unitData->BType == BulleteType::Reflect) {
        BounceOff(hit);
    } else if (hit.HasTag(tags::kPlayer)) {
        const Ref<IDamagable> hero = Player_Manager::Inst->mIDamagable;
        if (hero) hero->AttackDamage(static_cast<int>(damage), kHitColor, 0);
    } else if (shooter ? shooter->isIndiscriminate : firedIndiscriminate_) {
        const Ref<IDamagable> victim = hit.GetComponent<IDamagable>();
        // The shooter's own body is passed over, so a bullet that starts inside it does not hurt
        // it.
        if (!victim || (shooter && victim == shooter->mE_controller->mIDamagable)) return;
        victim->AttackDamage(static_cast<int>(damage * kDamageToEnemies), kHitColor, 0);
    }
    if (IsWeakTo(hit)) BulleteToReusable();
}

void E_Bullet::BounceOff(const Node& wall) {
    const Vec2 velocity = RB->Velocity();
    const Vec2 toWall = Normalized(wall.Position() - GetNode().Position());
    RB->SetVelocity(Normalized(Normalized(velocity) - toWall) * Length(velocity));
}

bool E_Bullet::IsWeakTo(const Node& other) const {
    if (unitData->WType == AttackUnitData::WeekType::None) return false;
    return other.HasTag(unitData->WType == AttackUnitData::WeekType::Sword ? tags::kSword : tags::kFire);
}

void E_Bullet::Halt() {
    scaling_.Kill();
    RB->SetVelocity({0, 0});
    if (TR) TR->SetEnabled(false);
}

void E_Bullet::BulleteToReusable() {
    // A second call during the shrink does nothing, so the tween is not started over; Initialize
    // clears the flag.
    if (std::exchange(shrinking_, true)) return;
    Halt();
    scaling_ =
        TweenScale(GetNode(), 0.0f, duration_scaleInOut).Unscaled().OnComplete([this] { BulleteToReusable_Cancel(); });
}

void E_Bullet::BulleteToReusable_Cancel() {
    Halt();
    GetNode().SetActive(false);
    isActive = false;
    isReusable = true;
}

void E_Bullet::Bullete_ForceKill() {
    // Stops OnUpdate, so the lifetime cannot run out during the shrink and call Expire.
    isActive = false;
    BulleteToReusable();
}

}  // namespace duskrun
