/*
 * Runs the hero's weapons, damage, death and return. `Attacking` is the lock that slashes, throws
 * and weapon changes share: a slash or a throw sets it, and its routine clears it at the end. The
 * selected weapon sets `rangedRemind`, while `ranged` says whether the stance is on now, so
 * crouching or clinging can drop the stance and restore it later. Damage lowers `health`, and
 * `IsDead` then does the clearing up whenever it is asked.
 */
#include "devtools/prototype/camera_track.h"
#include "devtools/prototype/katana.h"
#include "devtools/prototype/names.h"
#include "devtools/prototype/ninja.h"
#include "devtools/prototype/projectiles.h"
#include "devtools/prototype/ranged_controller.h"
#include "engine/core/random_source.h"

namespace duskrun::prototype {
namespace {

constexpr float kSlashWindUpSeconds = 0.15f;
constexpr float kSlashSeconds = 0.15f;
constexpr float kThrowSeconds = 0.2f;

}  // namespace

void ninja::changeWeapon(int chooseWeapon) {
    if (Attacking) return;
    // From the katana this steps 0, 1, 2; the next value, 3, is neither bow nor musket and falls
    // back to the katana.
    if (chooseWeapon == kNextWeapon) chooseWeapon = weapontype + 1;
    weapontype = chooseWeapon == kBow || chooseWeapon == kMusket ? chooseWeapon : kKatana;
    rangedRemind = weapontype != kKatana;
    SetStance(rangedRemind);
}

void ninja::SetStance(bool on) {
    ranged = on;
    rangedWeapon();
}

void ninja::rangedWeapon() { ranged ? TakeStance() : DropStance(); }

void ninja::TakeStance() {
    if (!OnWall) rangedProfile->SetActive(true);
    rangedController->changeCursor();
    if (weapontype == kBow) rangedAnimator->SetController(rangedController->bowAnimatorController);
    if (weapontype == kMusket) rangedAnimator->SetController(rangedController->musketAnimatorController);
    anim->SetLayerWeight(kStanceLayer, 1);
    // A hero crouched on the ground cannot hold the stance, so it is undone at once. This ends
    // there, since `DropStance` does not call back.
    if (isCrouch && OnGround) SetStance(false);
    if (OnGround || OnWall) return;
    anim->SetLayerWeight(kAirLayer, 0);
    anim->SetLayerWeight(kAirStanceLayer, 1);
    rangedAnimator->SetLayerWeight(kAirAimLayer, 1);
}

void ninja::DropStance() {
    rangedProfile->SetActive(false);
    anim->SetLayerWeight(kStanceLayer, 0);
    // The camera offsets are kept when the stance is dropped only for a while.
    if (!rangedRemind) mainCamera->xOffset = mainCamera->yOffset = 0;
    if (weapontype == kKatana) Input::SetCursor({});
    if (!OnGround) anim->SetLayerWeight(kAirLayer, 1);
    anim->SetLayerWeight(kAirStanceLayer, 0);
}

void ninja::attackButton() {
    if (std::exchange(Attacking, true)) return;
    // The upper bound is excluded, so this gives 1 or 2. `MeleeAttackEffect` reads it later to
    // match the flash to the slash.
    randomizedAttack = RandomSource::Global().Range(1, 3);
    MeleeAttack();
    anim->SetTrigger(randomizedAttack == 1 ? "attack" : "attack2");
}

Routine ninja::MeleeAttack() {
    const auto reach = Katana->GetComponent<Collider>();
    const auto dash = Katana->GetComponent<katanaCollider>();
    co_await DelaySeconds(kSlashWindUpSeconds);
    reach->SetEnabled(true);
    katanaInflictDamageArea->SetEnabled(true);
    co_await DelaySeconds(kSlashSeconds);
    reach->SetEnabled(false);
    // The reach closes after 0.15 seconds, but the damaging edge and the lock last as long as the
    // dash, so no new attack can start in the middle of it.
    co_await WaitWhile([dash] { return dash->sliding; });
    katanaInflictDamageArea->SetEnabled(false);
    Attacking = false;
}

void ninja::MeleeAttackSound() {
    if (!OnWall) PlaySound(RandomSource::Global().Range(kSwing1, kSwing2 + 1));
}

void ninja::MeleeAttackEffect() {
    if (OnWall) return;
    Node& flash = Instantiate(katanaFlashEffect, nullptr, katanaEffectPos->Position());
    flash.GetComponent<katanaFlashing>()->Initialize(randomizedAttack, FacingRight);
}

void ninja::starButton() {
    if (Attacking || ranged) return;
    Attacking = true;
    ThrowStar();
    anim->SetTrigger("throw");
}

Routine ninja::ThrowStar() {
    co_await DelaySeconds(kThrowSeconds);
    // The direction is read when the star leaves, 0.2 seconds after the key, so a turn or a wall
    // met in between counts.
    SpawnAt(ninjastar, *ninjastarpos).GetComponent<ninjaStar>()->Initialize({OnWall ? -Facing() : Facing(), 0});
    PlaySound(kThrow);
    Attacking = false;
}

void ninja::OnTriggerEnter(Collider& other) {
    if (HasAnyTag(other, damageSources)) TakeDamage(1, other.GetNode().HasTag(kEnemyMeleeTag));
}

void ninja::TakeDamage(int damage, bool blood) {
    if (!IsDead()) {
        if (blood) SpawnAt(bloodParticles, GetNode());
        health -= damage;
        if (!Attacking && !OnWall) anim->SetTrigger("damage");
    }
    // Asking again catches the blow that has just killed him: health 1 less damage 1 gives 0, and
    // `IsDead` clears the layers before the death trigger is set.
    if (IsDead()) anim->SetTrigger("die");
}

bool ninja::IsDead() {
    if (health > 0) return false;
    // Both must change before `SetStance`, because `DropStance` reads them to reset the cursor and
    // the camera offsets.
    weapontype = kKatana;
    rangedRemind = false;
    SetStance(false);
    OnWall = false;
    PlaceStarPoint();
    rb->FreezeY(false);
    // This follows `SetStance`, which raises the air layer when he is off the ground and would
    // cover the body's death pose.
    for (int layer = kStanceLayer; layer <= kAirStanceLayer; ++layer) anim->SetLayerWeight(layer, 0);
    rb->Stop();
    mainCamera->SetEnabled(false);
    return true;
}

void ninja::Respawn() {
    rb->Stop();
    anim->ResetTrigger("die");
    // Health comes back before the camera is enabled, since any `IsDead` call at zero health would
    // switch it off again.
    health = kFullHealth;
    GetNode().SetPosition(startpos);
    anim->SetTrigger("idle");
    mainCamera->SetEnabled(true);
}

}  // namespace duskrun::prototype
