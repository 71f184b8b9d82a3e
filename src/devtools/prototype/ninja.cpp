/*
 * Moves the hero: it reads the keys, ramps a run input, and turns that into velocity, facing,
 * jumps and crouching. Key presses are taken in `OnUpdate` and running in `OnFixedUpdate`, and
 * both stop while he is dead, `TakingDamage` is set or input is off. `OnGround`, `OnWall`,
 * `Attacking`, `leaping` and `ranged` are shared with his wall and combat code and decide which
 * branches run. Short routines finish a jump over later physics steps.
 */
#include "devtools/prototype/ninja.h"

#include "devtools/prototype/camera_track.h"
#include "engine/core/random_source.h"

namespace duskrun::prototype {
namespace {

constexpr float kRespawnHeight = 10;
constexpr float kFallLimit = -14;
constexpr float kRunRampStep = 0.1f;
constexpr float kAirSlowdown = 1.5f;
constexpr float kStandToCrouchHeight = 1.498f;
constexpr float kCrouchHeightToOffset = -4.215279f;
constexpr float kSpringChargeStep = 0.15f;
constexpr float kTakeOffSeconds = 0.2f;
constexpr float kMaxJumpCameraOffset = 2;
constexpr float kCameraOffsetReturnSpeed = 8;

}  // namespace

// The order matters: `Crouch` needs the sizes and sets `speed`, from which `airSpeed` is derived,
// so 13 on the ground gives about 8.7 in the air. A collider 3 high crouches to about 2.0 with an
// offset of about -0.48, which keeps its lower end about 1.48 below the origin.
void ninja::OnStart() {
    startpos = GetNode().Position() + Vec2{0, kRespawnHeight};
    startSize = glm::abs(GetNode().LocalScale());
    standSize = ninjaCollider->Size();
    standOffset = ninjaCollider->Offset();
    crouchSize = {standSize.x, standSize.y / kStandToCrouchHeight};
    crouchOffset = {standOffset.x, crouchSize.y / kCrouchHeightToOffset};
    Crouch(false);
    jumpLimit = extraJumps;
    airSpeed = speed / kAirSlowdown;
    shadowEffect->SetActive(true);
    shadowEffect->SetActive(false);
}

void ninja::setDefaultInputs() {
    runRightKey = Key::D;
    crouchKey = Key::LeftControl;
    runLeftKey = Key::A;
    attackKey = Key::E;
    jumpKey = Key::Space;
    throwStarKey = Key::Q;
    changeWeaponKey = Key::Digit1;
}

void ninja::OnUpdate() {
    if (!TakingDamage && !IsDead()) inputs();
}

void ninja::inputs() {
    if (!IsInputEnabled) return;
    if (Input::WasPressed(jumpKey) && jumpLimit > 0) {
        jumpSpringTimer();
        jumpButton();
    }
    if (Input::WasPressed(attackKey)) attackButton();
    if (Input::WasPressed(throwStarKey)) starButton();
    if (Input::WasPressed(crouchKey)) Stealth();
    if (Input::WasPressed(changeWeaponKey)) changeWeapon(kNextWeapon);
}

void ninja::OnFixedUpdate() {
    if (!IsDead() && !TakingDamage && IsInputEnabled) {
        RampRunInput();
        Movement(horizontal);
        Flip(horizontal);
    }
    if (GetNode().Position().y <= kFallLimit) Respawn();
    shadowEffect->SetActive(rb->Velocity() != Vec2{0, 0});
}

void ninja::RampRunInput() {
    const bool left = Input::IsHeld(runLeftKey), right = Input::IsHeld(runRightKey);
    if (left == right) {
        horizontal = 0;
    } else if (left) {
        // Turning round drops the old direction at once: from 1 the first step gives 0, the second
        // -0.1, and full speed follows about ten steps after the zero.
        horizontal = std::clamp(horizontal - kRunRampStep, -1.0f, 0.0f);
    } else {
        horizontal = std::clamp(horizontal + kRunRampStep, 0.0f, 1.0f);
    }
}

// With no input and no wall, x is frozen, so he stops at once instead of sliding. A leap skips
// this and keeps its speed until the input points against it.
void ninja::Movement(float input) {
    const float speedX = rb->Velocity().x;
    anim->SetFloat("speed", ranged ? speedX * Facing() : std::abs(speedX));
    if ((OnWall || !Attacking) && !leaping) {
        if (input != 0) {
            rb->FreezeX(false);
            SetSpeedX(speed * input);
        } else if (!OnWall) {
            rb->FreezeX(true);
        }
    }
    if (leaping && input * speedX < 0) leaping = false;
}

void ninja::Flip(float input) {
    if (!ranged && input * Facing() < 0) ChangeDirection();
}

void ninja::ChangeDirection() {
    FacingRight = !FacingRight;
    GetNode().SetLocalScale({startSize.x * Facing(), startSize.y});
}

void ninja::FaceTowards(float x) {
    if ((x - GetNode().Position().x) * Facing() < 0) ChangeDirection();
}

// With two extra jumps, `jumpLimit` goes 2, 1, 0 and the next press is refused, while a jump off a
// wall spends none. The somersault belongs to the first jump; on the second, style 2 sets no
// trigger.
void ninja::jumpButton() {
    if (jumpLimit <= 0) return;
    const int style = RandomSource::Global().Range(1, 3);
    if (!Attacking && !OnWall) {
        if (style == 1) anim->SetTrigger("jump");
        if (style == 2 && jumpLimit == extraJumps) anim->SetTrigger("jump2");
    }
    if (rb->Velocity().x != 0) leaping = true;
    const bool fromWall = OnWall;
    if (fromWall) {
        // `ClingTo` freezes y, so that must be lifted before the jump speed can move him. The flag
        // keeps `ClingTo` from freezing him again while he still touches the wall on the way up.
        WallJumping = true;
        rb->FreezeY(false);
        anim->SetTrigger("jump");
    } else {
        --jumpLimit;
    }
    rb->SetVelocity({rb->Velocity().x, Jumpspeed});
    if (fromWall) wallJumpigDuration();
    Instantiate(dustEffect, nullptr, GetNode().Position());
    PlaySound(kJump);

    anim->SetLayerWeight(ranged ? kAirStanceLayer : kAirLayer, 1);
    if (ranged) rangedAnimator->SetLayerWeight(kAirAimLayer, 1);
    if (isCrouch) anim->SetLayerWeight(kCrouchLayer, 0);

    const float y = GetNode().Position().y;
    if (y < mainCamera->yMin && OnGround) {
        mainCamera->yOffset = std::min(std::abs(mainCamera->GetNode().Position().y - y), kMaxJumpCameraOffset);
    } else if (y < mainCamera->yMin) {
        camYOffsetOnJump();
    }
    waitForActualizedJump();
}

Routine ninja::jumpSpringTimer() {
    // The charge runs 0, 0.15 and so on to 0.9, which makes seven physics steps. Only a jump key
    // and a run key still held after them turn the jump into a leap.
    for (float charge = 0; charge < 1; charge += kSpringChargeStep) co_await NextPhysicsStep();
    if (!Input::IsHeld(jumpKey) || !IsRunKeyHeld()) co_return;
    leaping = true;
    // The sign of the x scale is his facing, so the leap goes the way he looks.
    SetSpeedX(GetNode().LocalScale().x * MoveSpeed);
}

Routine ninja::wallJumpigDuration() {
    co_await WaitUntil([this] { return rb->Velocity().y < 0; });
    WallJumping = false;
}

Routine ninja::waitForActualizedJump() {
    // This lowers the flag without calling `IsGrounded`, so the work of `TakeOff` still hangs on
    // the foot trigger's own report.
    co_await DelaySeconds(kTakeOffSeconds);
    OnGround = false;
}

Routine ninja::camYOffsetOnJump() {
    while (mainCamera->yOffset != 0) {
        const float step = kCameraOffsetReturnSpeed * Time::kFixedDelta;
        // The clamp takes the whole rest once it is smaller than a step, so the offset lands on
        // exactly 0 and the loop ends instead of swinging around it.
        mainCamera->yOffset -= std::clamp(mainCamera->yOffset, -step, step);
        co_await NextPhysicsStep();
    }
}

void ninja::IsGrounded() { OnGround ? Land() : TakeOff(); }

void ninja::Land() {
    anim->SetBool("onAir", false);
    anim->SetLayerWeight(kAirLayer, 0);
    jumpLimit = extraJumps;
    leaping = false;
    Instantiate(dustEffect, nullptr, GetNode().Position());
    mainCamera->mainCameraAnimator->SetTrigger("shake");
    PlaySound(kLand);
    // Landing applies a crouch that was toggled in the air, and it replaces the air speed with the
    // walking or stealth speed.
    Crouch(false);
    if (!rangedRemind) return;
    rangedAnimator->SetLayerWeight(kAirAimLayer, 0);
    anim->SetLayerWeight(kAirStanceLayer, 0);
}

void ninja::TakeOff() {
    speed = airSpeed;
    anim->SetBool("onAir", true);
    if (!ranged) anim->SetLayerWeight(kAirLayer, 1);
    // `OnGround` is already false here, so the stance comes back with its air layers, even if he
    // is crouched. Landing drops it again in that case.
    if (rangedRemind) SetStance(true);
    if (isCrouch) anim->SetLayerWeight(kCrouchLayer, 0);
}

void ninja::Stealth() {
    isCrouch = !isCrouch;
    Crouch(false);
}

void ninja::Crouch(bool ignoreOnGround) {
    if (!OnGround && !ignoreOnGround) return;
    if (horizontal == 0 && !Attacking) anim->SetTrigger(isCrouch ? "crouch" : "standup");
    anim->SetLayerWeight(kCrouchLayer, isCrouch ? 1 : 0);
    // Standing up against a wall leaves the speed as it is.
    if (isCrouch || !OnWall) speed = isCrouch ? stealthMoveSpeed : MoveSpeed;
    ninjaCollider->SetSize(isCrouch ? crouchSize : standSize);
    ninjaCollider->SetOffset(isCrouch ? crouchOffset : standOffset);
    shadowEffect->GetComponent<Animator>()->SetBool("stealth", isCrouch);
    starPointIsLow = isCrouch;
    PlaceStarPoint();
    // Only the stance goes. `rangedRemind` stays set, so standing up brings the weapon back.
    if (isCrouch && ranged) SetStance(false);
    if (!isCrouch && rangedRemind && !ranged && !OnWall) SetStance(true);
}

// On a wall he faces the wall, so the point moves behind him: (0.8, 0.4) becomes (-0.8, 0.4) in
// his local space.
void ninja::PlaceStarPoint() {
    const Vec2 point = starPointIsLow ? ninjaStarStealthPos : ninjaStarDefaultPos;
    ninjastarpos->SetLocalPosition({OnWall ? -std::abs(point.x) : std::abs(point.x), point.y});
}

}  // namespace duskrun::prototype
