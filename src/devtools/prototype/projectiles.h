#pragma once

#include "devtools/prototype/spawning.h"
#include "engine/physics/physics.h"

namespace duskrun::prototype {

/// Something shot or thrown. It goes as soon as the camera no longer sees it.
class Projectile : public Component {
public:
    Template groundParticles, bloodParticles;

protected:
    void OnCreate() override;
    /// Bursts and goes if `other` is terrain or has the victims' tag, and says whether it was.
    bool BurstOn(const Collider& other, std::string_view victimTag, float lingerInVictim = 0);
};

class ninjaStar : public Projectile {
public:
    float speed = 0;

    void Initialize(Vec2 heading) { direction = heading; }

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Vec2 direction;
    float randomizeRotation = 1;
};

/// An arrow. It sticks in what it hits.
class arrowMoveTrail : public Projectile {
public:
    int moveSpeed = 25;

    void Initialize(float rotation);

private:
    void OnCollisionEnter(const Collision& collision) override;
    void StickFor(float seconds);

    bool stuck_ = false;
};

/// A musket ball, which flies along its own x axis.
class musketMoveTrail : public Projectile {
public:
    int moveSpeed = 50;

private:
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    bool moving = true;
};

/// An enemy's shot.
class enemyBulletTrail : public Projectile {
public:
    float speed = 0;

    /// Aims a little above the target, or else flies along `heading`.
    void Initialize(Ref<Node> target, Vec2 heading);

private:
    void OnFixedUpdate() override { GetComponent<Body>()->SetVelocity(direction * speed); }
    void OnTriggerEnter(Collider& other) override;

    Vec2 direction;
};

}  // namespace duskrun::prototype
