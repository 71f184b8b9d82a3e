#pragma once

#include <string>

#include "data/enemy_tables.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace duskrun {

class Body;
class E_Attack;
class Trail;

/// An enemy's bullet or trap. It hurts the hero without being used up, and may bounce, curve or come back. When its
/// time is over it may leave a death unit; then it shrinks away and returns to the pool.
class E_Bullet : public Component {
public:
    /// Retired: the pool may hand it out again.
    bool isReusable = false;
    /// Its lifetime is running.
    bool isActive = false;
    bool isRotateAnim = false;
    /// Degrees a second.
    float rotationSpeed = 500;
    Ref<Body> RB;
    /// May be absent.
    Ref<Trail> TR;
    const AttackUnitData* unitData = nullptr;
    /// The direction it was fired in.
    Vec2 moveVector{0, 0};
    float duration_scaleInOut = 0.25f;
    /// Radians a second.
    float rate_curve = 0.75f;

    void Initialize(const AttackUnitData& unit, Vec2 direction, E_Attack& manager);
    /// Retires it with a shrink.
    void BulleteToReusable();
    /// Retires it at once.
    void BulleteToReusable_Cancel();
    /// Retires it harmlessly, without its death unit.
    void Bullete_ForceKill();

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void Expire();
    void Steer();
    void Halt();
    void BounceOff(const Node& wall);
    bool IsWeakTo(const Node& other) const;
    /// The enemy that fired it; null once that instance has become another enemy.
    E_Attack* Shooter() const;

    Ref<E_Attack> mE_Attack;
    int shooterLife_ = 0;
    /// The shooter's values when it fired.
    int damageBase_ = 0;
    bool firedIndiscriminate_ = false;
    Vec2 scale_initial{0, 0};
    float lifeTimer = 0;
    /// A curve's first heading, in radians clockwise from straight up, and the sign of its turn.
    float firstAngle = 0;
    float curveVector = 1;
    bool shrinking_ = false;
    Tween scaling_;
};

/// Makes `node` a pooled bullet that looks like the picture at this address.
void BuildBullet(Node& node, const std::string& picture);

}  // namespace duskrun
