/*
 * Makes the hero cling to walls. Touching a wall sets `OnWall`, each further contact step holds
 * him there through `ClingTo`, and `LeaveWall` undoes it when he crouches or loses contact. The
 * wall code shares `WallJumping`, `jumpLimit` and the stance flags with his jumps and weapons.
 */
#include "devtools/prototype/camera_track.h"
#include "devtools/prototype/names.h"
#include "devtools/prototype/ninja.h"

namespace duskrun::prototype {
namespace {

constexpr float kSlideIntoBoundsSpeed = 20;
constexpr float kLeapOffSpeed = 2;

bool IsWall(const Collision& collision) { return collision.other.GetNode().HasTag(kWallTag); }

}  // namespace

void ninja::OnCollisionEnter(const Collision& collision) {
    if (!IsWall(collision)) return;
    lastTouchedWall = collision.other;
    if (isCrouch) return;
    // The flag precedes `Crouch`, which reads it to place the star point behind him and to leave
    // his speed alone.
    OnWall = true;
    anim->Play("Wall Stand", kWallLayer);
    Crouch(true);
    Katana->SetLocalScale({-1, 1});
}

void ninja::OnCollisionStay(const Collision& collision) {
    if (!IsWall(collision)) return;
    if (isCrouch) {
        LeaveWall();
    } else if (OnWall) {
        ClingTo(collision.other.GetNode());
    }
}

void ninja::OnCollisionExit(const Collision& collision) {
    // Leaving one wall piece does not drop him while he still touches the one he met last.
    if (IsWall(collision) && !(lastTouchedWall && ninjaCollider->IsTouching(*lastTouchedWall))) LeaveWall();
}

void ninja::ClingTo(const Node& wall) {
    Node& self = GetNode();
    if (!WallJumping) rb->FreezeY(true);
    rb->FreezeX(false);
    jumpLimit = extraJumps;
    leaping = false;
    if (!Attacking) FaceTowards(wall.Position().x);
    // The pull towards the wall's centre keeps the contact alive.
    SetSpeedX(wall.Position().x - self.Position().x);

    const float halfHeight = ninjaCollider->Size().y * self.LocalScale().y / 2;
    // The wall's first two children mark its top and bottom. With marks at 10 and 2 and a hero 3
    // high, his centre is kept from 3.5 to 8.5, so from 9 he slides down to 8.5 unless he is
    // rising.
    const float top = wall.Child(0).Position().y - halfHeight;
    const float bottom = wall.Child(1).Position().y + halfHeight;
    const Vec2 at = self.Position();
    if ((at.y > top || at.y < bottom) && rb->Velocity().y <= 0) {
        self.SetPosition(MoveTowards(at, {at.x, at.y > top ? top : bottom}, kSlideIntoBoundsSpeed * Time::kFixedDelta));
    }
    const float y = self.Position().y;
    if ((anim->GetLayerWeight(kWallLayer) == 0 && y <= top) || y >= bottom) {
        anim->SetLayerWeight(kWallLayer, 1);
        if (ranged) SetStance(false);
    }
}

void ninja::LeaveWall() {
    // This comes first because `PlaceStarPoint` and `TakeStance` both read it.
    OnWall = false;
    rb->FreezeY(false);
    anim->SetLayerWeight(kWallLayer, 0);
    Katana->SetLocalScale(1);
    PlaceStarPoint();
    if (!OnGround && std::abs(rb->Velocity().x) > kLeapOffSpeed) leaping = true;
    if (!rangedRemind) return;
    SetStance(true);
    FaceTowards(mainCamera->mouseLocalPoint.x);
}

}  // namespace duskrun::prototype
