#pragma once

#include "devtools/prototype/spawning.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"

namespace duskrun::prototype {

class RangedController;
class cameraTrack;

/// The prototype's hero. He runs, jumps twice, crouches, clings to walls, and fights with a katana, throwing stars, a
/// bow or a musket. His moves are in ninja.cpp, his walls in ninja_walls.cpp, his fighting in ninja_combat.cpp.
class ninja : public Component {
public:
    enum Weapon { kNextWeapon = -1, kKatana, kBow, kMusket };
    enum Sound { kSwing1, kSwing2, kThrow, kJump, kLand, kBowShot, kMusketShot, kMusketEmpty = 8, kSoundCount };
    enum Layer { kStanceLayer = 1, kAirLayer, kWallLayer, kCrouchLayer, kAirStanceLayer };
    /// Of the ranged profile's animator.
    static constexpr int kAirAimLayer = 1;
    static constexpr int kFullHealth = 100;

    float Jumpspeed = 0;
    float MoveSpeed = 0;
    float stealthMoveSpeed = 10;
    int extraJumps = 2;
    int health = kFullHealth;
    TagList damageSources;
    Key attackKey{}, jumpKey{}, throwStarKey{}, changeWeaponKey{}, crouchKey{}, runLeftKey{}, runRightKey{};
    Vec2 ninjaStarStealthPos{0.8f, 0};
    Vec2 ninjaStarDefaultPos{0.8f, 0.4f};

    Ref<Animator> anim, rangedAnimator;
    Ref<Body> rb;
    Ref<CapsuleCollider> ninjaCollider;
    Ref<Collider> katanaInflictDamageArea;
    Ref<Node> rangedProfile, shadowEffect, ninjastarpos, Katana, katanaEffectPos;
    Ref<RangedController> rangedController;
    Ref<cameraTrack> mainCamera;
    Ref<AudioSource> audioSource;
    std::array<AudioClip, kSoundCount> sounds;
    Template ninjastar, dustEffect, bloodParticles, katanaFlashEffect;

    /// The run input, ramped from -1 to 1.
    float horizontal = 0;
    int jumpLimit = 0;
    int weapontype = kKatana;
    /// Which slash: 1 or 2.
    int randomizedAttack = 1;
    /// He keeps his speed, and the run keys do not steer.
    bool leaping = false;
    bool isCrouch = false;
    /// The ranged stance is on now.
    bool ranged = false;
    /// A ranged weapon is selected, so the stance comes back after it was dropped.
    bool rangedRemind = false;
    bool IsInputEnabled = true;
    bool FacingRight = true;
    bool TakingDamage = false;
    bool Attacking = false;
    bool WallJumping = false;
    bool OnGround = true;
    bool OnWall = false;

    /// Nothing raises it: an enemy's sight drops a dead hero by itself.
    Event<> Dead;

    static Ref<ninja> Instance() { return FirstInScene<ninja>(); }

    void setDefaultInputs();
    void ReturnInput() { IsInputEnabled = true; }
    void inputs();
    bool IsRunKeyHeld() const { return Input::IsHeld(runLeftKey) || Input::IsHeld(runRightKey); }

    void Movement(float input);
    void Flip(float input);
    void ChangeDirection();
    /// Turns him if that x lies behind him.
    void FaceTowards(float x);
    float Facing() const { return FacingRight ? 1 : -1; }
    void SetSpeedX(float x) { rb->SetVelocity({x, rb->Velocity().y}); }
    void jumpButton();
    /// Follows a change of `OnGround`.
    void IsGrounded();
    void Stealth();
    void Crouch(bool ignoreOnGround);

    void changeWeapon(int chooseWeapon);
    /// Applies `ranged`.
    void rangedWeapon();
    void SetStance(bool on);
    void attackButton();
    void starButton();
    void MeleeAttackSound();
    void MeleeAttackEffect();
    void PlaySound(int slot) { audioSource->PlayOneShot(sounds.at(static_cast<size_t>(slot))); }

    void TakeDamage(int damage, bool blood);
    /// Asking while he is dead also disarms him, stops him and holds the camera.
    bool IsDead();
    void Respawn();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    void RampRunInput();
    void Land();
    void TakeOff();
    void PlaceStarPoint();
    void ClingTo(const Node& wall);
    void LeaveWall();
    void TakeStance();
    void DropStance();

    Routine jumpSpringTimer();
    Routine wallJumpigDuration();
    Routine waitForActualizedJump();
    Routine camYOffsetOnJump();
    Routine MeleeAttack();
    Routine ThrowStar();

    float speed = 0;
    float airSpeed = 0;
    Vec2 startpos, startSize;
    Vec2 crouchSize, crouchOffset, standSize, standOffset;
    bool starPointIsLow = false;
    Ref<Collider> lastTouchedWall;
};

}  // namespace duskrun::prototype
