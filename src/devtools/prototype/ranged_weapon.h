#pragma once

#include "devtools/prototype/ninja.h"

namespace duskrun::prototype {

/// Fires the hero's bow and musket. Angles are in degrees, counter-clockwise from +x.
class RangedWeapon : public Component {
public:
    Template arrowTemplate, bulletTemplate;
    Ref<Animator> RangedProfileAnim;
    Ref<ninja> Ninja;
    /// Shots a second.
    float effectSpawnRate = 10;
    float waitForAttack = 0.3f;
    int bArrowNumbers = 100;
    int musketAmmo = 80;

    void ShootBow(float rotationOffset);
    void ShootMusket(float rotationOffset);

private:
    static constexpr int kMusketLoad = 2;

    void OnCreate() override;
    bool IsReady() const { return Time::Elapsed() >= timeToSpawnEffect; }
    void PauseFor(float shots) { timeToSpawnEffect = Time::Elapsed() + shots / effectSpawnRate; }
    void ShowShot(ninja::Sound sound);
    Routine Reload();

    Ref<Node> firePoint;
    double timeToSpawnEffect = 0;
    /// Balls left before a reload.
    int timeToFireMusket = kMusketLoad;
};

}  // namespace duskrun::prototype
