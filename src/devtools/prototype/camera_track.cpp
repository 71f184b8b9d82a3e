/*
 * Moves the camera towards the hero at each fixed step, then uses the mouse to set the next lead
 * and the hero's facing. The attack timer is updated last, so the facing test sees the value left
 * by the step before.
 */
#include "devtools/prototype/camera_track.h"

namespace duskrun::prototype {
namespace {

constexpr float kHoldFacingSeconds = 2;
constexpr float kMouseMoveThreshold = 0.1f;

}  // namespace

void cameraTrack::OnFixedUpdate() {
    mouseLocalPoint = mainCamera->ScreenToWorld(Input::MousePosition());
    const Vec2 viewport = mainCamera->WorldToViewport(mouseLocalPoint);
    cursorInScreen = viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;

    // The clamp needs xMin <= xMax and yMin <= yMax.
    const Vec2 goal = glm::clamp(Ninja->GetNode().Position() + Vec2{xOffset, yOffset}, {xMin, yMin}, {xMax, yMax});
    // Covers a share of the remaining way: speed 5 and a step of 0.02 s give a tenth. Clamp01
    // keeps a long step from overshooting.
    const Vec2 position = Lerp(GetNode().Position(), goal, Clamp01(cameraSpeed * Time::Delta()));
    GetNode().SetPosition(position);

    const bool aims = Ninja->rangedRemind && !Ninja->isCrouch;
    const bool rests = Ninja->horizontal == 0 && attackTimer <= 0;
    if ((aims || rests) && cursorInScreen && !Ninja->OnWall) {
        if (Ninja->rangedRemind) {
            // Takes effect at the next step: camera at 10 and mouse at 14 make the goal the hero's
            // x plus 4.
            xOffset = mouseLocalPoint.x - position.x;
            yOffset = mouseLocalPoint.y - position.y;
        }
        Ninja->FaceTowards(mouseLocalPoint.x);
    }
    directionAttackTimer();
}

void cameraTrack::directionAttackTimer() {
    const bool attackHeld = Input::IsHeld(Ninja->attackKey);
    if ((attackHeld && Ninja->IsRunKeyHeld()) || Ninja->OnWall) attackTimer = kHoldFacingSeconds;
    if (Input::Axis("Mouse X") > kMouseMoveThreshold || Input::Axis("Mouse Y") > kMouseMoveThreshold) {
        attackTimer = 0;
    } else if (attackTimer > 0) {
        // Holding attack keeps a running timer at 2 seconds; the countdown starts on release.
        attackTimer = attackHeld ? kHoldFacingSeconds : attackTimer - Time::Delta();
    }
}

}  // namespace duskrun::prototype
