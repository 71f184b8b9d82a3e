/*
 * Turns the controller's calls into shots, as long as there is ammunition and the pause after the
 * last one is over. Pauses are counted in shots: at a rate of 10, PauseFor(1) lasts 0.1 s.
 */
#include "devtools/prototype/ranged_weapon.h"

#include "devtools/prototype/projectiles.h"

namespace duskrun::prototype {

void RangedWeapon::OnCreate() {
    firePoint = GetNode().Find("FirePoint");
    if (!firePoint) LogError("FirePoint not found");
}

void RangedWeapon::ShootBow(float rotationOffset) {
    if (bArrowNumbers <= 0 || !IsReady()) return;
    Node& arrow = SpawnTurned(arrowTemplate, firePoint->Position(), rotationOffset);
    arrow.GetComponent<arrowMoveTrail>()->Initialize(rotationOffset);
    ShowShot(ninja::kBowShot);
    --bArrowNumbers;
    PauseFor(1);
}

void RangedWeapon::ShootMusket(float rotationOffset) {
    if (!IsReady()) return;
    if (musketAmmo <= 0) {
        Ninja->PlaySound(ninja::kMusketEmpty);
        PauseFor(1);
    } else if (timeToFireMusket > 0) {
        SpawnTurned(bulletTemplate, firePoint->Position(), rotationOffset);
        ShowShot(ninja::kMusketShot);
        --timeToFireMusket;
        --musketAmmo;
    } else {
        // Two balls go out, and the third pull comes here and loads two more instead of firing.
        // Reload() only sets off the animation; the count is full again at once.
        Reload();
        timeToFireMusket = kMusketLoad;
        PauseFor(2);
    }
}

void RangedWeapon::ShowShot(ninja::Sound sound) {
    RangedProfileAnim->SetTrigger("shoot");
    Ninja->anim->SetTrigger("shoot");
    Ninja->PlaySound(sound);
}

Routine RangedWeapon::Reload() {
    co_await DelaySeconds(waitForAttack);
    RangedProfileAnim->SetTrigger("reload");
}

}  // namespace duskrun::prototype
