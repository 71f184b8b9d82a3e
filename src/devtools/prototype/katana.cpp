/*
 * Pulls the hero up to whatever his katana hits, and draws the short flash of a slash. A hit
 * starts the slide in the trigger hook, fixed steps carry it out, and StopSliding ends it.
 */
#include "devtools/prototype/katana.h"

#include "devtools/prototype/camera_track.h"
#include "engine/render/sprite_renderer.h"

namespace duskrun::prototype {
namespace {

// Must stay below kArrivalDistance: the hero halts 1.7 from the target, and a larger value would
// keep the slide from ending.
constexpr float kStandOff = 1.7f;
constexpr float kCloseDistance = 1.5f;
constexpr float kArrivalDistance = 2;
constexpr float kDashSpeed = 20;
constexpr float kCloseDashSpeed = 120;
constexpr float kDashEffectLingerSeconds = 0.3f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kMaxFlashSize = 2;

}  // namespace

void katanaCollider::OnTriggerEnter(Collider& other) {
    if (!HasAnyTag(other, targetTags)) return;
    // One hit per swing. This also ends the wait in enemy::katanaDamageableReactivation.
    GetComponent<Collider>()->SetEnabled(false);
    Target = other.GetNode();
    sliding = true;
    const bool heroIsLeft = Ninja->GetNode().Position().x < Target->Position().x;
    // Stops him on his own side: coming from the left at a target at x 10, he heads for 8.3.
    proximityLimit = {heroIsLeft ? -kStandOff : kStandOff, 0};
    if (Ninja->FacingRight != heroIsLeft) Ninja->ChangeDirection();
    katanaDash->SetActive(true);
    cameraTrack::Instance()->mainCameraAnimator->SetTrigger("shake2");
}

void katanaCollider::OnFixedUpdate() {
    if (!sliding) return;
    // A target that vanishes during the slide ends it at once.
    if (Target) {
        Node& hero = Ninja->GetNode();
        const Vec2 target = Target->Position();
        const float speed = Distance(hero.Position(), target) >= kCloseDistance ? kDashSpeed : kCloseDashSpeed;
        hero.SetPosition(MoveTowards(hero.Position(), target + proximityLimit, speed * Time::Delta()));
        if (Distance(hero.Position(), target) > kArrivalDistance) return;
    }
    StopSliding();
}

Task<> katanaCollider::StopSliding() {
    // Cleared before the wait, so the next fixed step does not start a second stop.
    sliding = false;
    // The token ends the wait if this component is destroyed first.
    co_await DelaySeconds(kDashEffectLingerSeconds, DestroyToken());
    deactiveSlide();
}

void katanaFlashing::OnStart() {
    const float side = directionIsRight ? 1 : -1;
    GetNode().SetLocalScale({flashingSize * side, flashingSize});
    GetComponent<SpriteRenderer>()->sprite = randomizedAttack == 1 ? flashing01 : flashing02;
    increasingRate *= side;
    GetNode().DestroyAfter(kFlashSeconds);
}

void katanaFlashing::OnFixedUpdate() {
    flashingSize = std::clamp(flashingSize + increasingRate * Time::Delta(), -kMaxFlashSize, kMaxFlashSize);
    // The sign of flashingSize mirrors the picture sideways; the absolute value keeps it upright.
    GetNode().SetLocalScale({flashingSize, std::abs(flashingSize)});
}

}  // namespace duskrun::prototype
