/*
 * Aims the hero's arm at the mouse and passes released clicks on to the weapon. Each update first
 * decides whether the mouse is free to aim; if not, the arm goes to rotation 0 and the system's
 * cursor returns. cursorImageIsCrosshair remembers which cursor is shown, so that updates set it
 * on a change and not on every frame.
 */
#include "devtools/prototype/ranged_controller.h"

#include "devtools/prototype/camera_track.h"

namespace duskrun::prototype {

void RangedController::OnEnable() {
    if (cursorTexture()) return;
    changeCursor();
    Log("Ranged Weapons actived but cursor has not been changed or weaponType integer still zero");
}

void RangedController::OnDisable() {
    if (ninja->weapontype == ninja::kKatana) Input::SetCursor({});
}

void RangedController::OnUpdate() {
    if (IsMouseOverControls() || !mainCamera->cursorInScreen) {
        GetNode().SetRotation(0);
        if (std::exchange(cursorImageIsCrosshair, false)) Input::SetCursor({});
    } else {
        Aim();
    }
    anim->SetFloat("speed", ninja->rb->Velocity().x * ninja->Facing());
}

void RangedController::Aim() {
    const float angle = AngleOf(Normalized(mainCamera->mouseLocalPoint - diffStartPos->Position()));
    // Turns an angle from +x into one from straight up: 90 gives 0, 0 gives 270 and 180 gives 90.
    const float fromUp = angle < 90 ? angle + 270 : angle - 90;
    // The arm stops short of straight up and straight down; the shot does not.
    if (ninja->FacingRight) {
        // A fromUp of 350 is held at 340, which makes 430, or 70 degrees. Facing left, a level aim
        // has a fromUp of 90 and ends at 180 + 180 = 360.
        GetNode().SetRotation(fromUp < 175 ? 265 : std::min(fromUp, 340.0f) + 90);
    } else {
        GetNode().SetRotation((fromUp < 20 ? 110 : std::min(fromUp, 185.0f) + 90) + float(flipRotationOffset));
    }
    if (Input::WasReleased(Key::MouseLeft) && !ninja->Attacking) {
        // Adding 90 undoes the shift: for a mouse at 30 degrees fromUp is 300 and the shot gets
        // 390, the same direction a full turn on.
        if (ninja->weapontype == ninja::kMusket) rangedWeapon->ShootMusket(fromUp + 90);
        if (ninja->weapontype == ninja::kBow) rangedWeapon->ShootBow(fromUp + 90);
    }
    if (!cursorImageIsCrosshair) changeCursor();
}

bool RangedController::IsMouseOverControls() const {
    const Vec2 mouse = Input::MousePosition();
    return blockingCursorArea->WorldRect().Contains(mouse) || blockingCursorArea02->WorldRect().Contains(mouse);
}

void RangedController::changeCursor() {
    if (IsMouseOverControls()) return;
    Input::SetCursor({cursorTexture(), cursorHotSpot()});
    cursorImageIsCrosshair = true;
}

Sprite RangedController::cursorTexture() const {
    if (ninja->weapontype == ninja::kBow) return bowCrosshair;
    return ninja->weapontype == ninja::kMusket ? musketCrosshair : Sprite();
}

}  // namespace duskrun::prototype
