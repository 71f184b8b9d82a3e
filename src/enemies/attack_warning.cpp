/*
 * Times, places and fades the warning before an enemy's attack. Announce only stores the attack
 * and a countdown; OnUpdate runs that down, lays the lanes once the warning is due, keeps them on
 * the aim, and fades everything out when the time is up. The lane angles come from the same
 * functions as the bullets' angles.
 */
#include "enemies/attack_warning.h"

#include "enemies/attack_angles.h"
#include "enemies/e_controller.h"
#include "enemies/e_model.h"
#include "enemies/e_move.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace duskrun {
namespace {

using AttackType = AttackUnitData::AttackType;

constexpr float kLeadSeconds = 0.8f;
constexpr float kFadeSeconds = 0.12f;
constexpr float kPulsesPerSecond = 4;
constexpr float kSignGap = 2.6f;
constexpr const char* kDashLane = "fx/warning_dash";
constexpr const char* kShotLane = "fx/warning_shot";
constexpr Vec2 kAimedLaneSize{22, 1.5f};
constexpr Vec2 kRingLaneSize{11, 1.5f};

}  // namespace

void AttackWarning::OnCreate() {
    look_ = GetNode().AddChild("Look");
    aim_ = look_->AddChild("Aim");
    sign_ = look_->AddChild("Sign").Add<SpriteRenderer>(Sprite("fx/warning_sign"), SortingLayer::Overlay);
    // Only the child is switched off. The component's own node stays active, so OnUpdate can go on
    // counting.
    look_->SetActive(false);
}

// Keeps a pointer to the unit, which must stay alive until its lanes are laid. An aimed dash is
// shown for its whole wait, other attacks for the last 0.8 seconds.
void AttackWarning::Announce(const AttackUnitData& unit, float inSeconds) {
    coming_ = &unit;
    secondsLeft_ = inSeconds;
    leadSeconds_ = unit.AType == AttackType::tackleReadyLine ? inSeconds : kLeadSeconds;
}

void AttackWarning::Hide() {
    coming_ = nullptr;
    secondsLeft_ = opacity_ = 0;
    if (look_) look_->SetActive(false);  // absent until the enemy has first appeared
}

void AttackWarning::OnUpdate() {
    secondsLeft_ = std::max(0.0f, secondsLeft_ - Time::Delta());
    const bool due = secondsLeft_ > 0 && secondsLeft_ <= leadSeconds_;
    // Moves by a full step in 0.12 seconds either way, so a frame of 0.03 seconds changes the
    // opacity by a quarter.
    opacity_ = Clamp01(opacity_ + (due ? 1.0f : -1.0f) * Time::Delta() / kFadeSeconds);
    look_->SetActive(IsShown());
    if (!IsShown()) return;

    // Once the time is up this is skipped, so the fading lanes stay where the attack started.
    if (due) {
        // Lanes of the previous attack may still be fading when the next is announced, so they are
        // replaced only when the new one is due.
        if (coming_) LayLanes();
        const Ref<Node> muzzle = fromMuzzle_ ? enemy_->mE_Model->Get_BulletPosi() : nullptr;
        aim_->SetPosition((muzzle ? *muzzle : GetNode()).Position());
        aim_->SetLocalRotation(AngleOf(enemy_->mE_Move->DirectionToPlayer()));
    }
    // Swings between -1 and 1, so the sign's scale varies from 0.9 to 1.1 and the lanes' alpha
    // from 0.7 to 1, both times the opacity.
    const float pulse = std::cos(secondsLeft_ * kPulsesPerSecond * 2 * kPi);
    const CircleCollider& body = *enemy_->collider_this_damage;
    sign_->GetNode().SetLocalPosition(body.Offset() + Vec2{0, body.Radius() + kSignGap});
    sign_->GetNode().SetLocalScale(opacity_ * (1 + 0.1f * pulse));
    for (const Ref<SpriteRenderer>& lane : lanes_) lane->color.a = opacity_ * (0.85f + 0.15f * pulse);
}

void AttackWarning::LayLanes() {
    const AttackUnitData& unit = *std::exchange(coming_, nullptr);
    lanesInUse_ = 0;
    fromMuzzle_ = true;
    switch (unit.AType) {
        case AttackType::bullet_line: AddLane(kShotLane, 0, kAimedLaneSize); break;
        case AttackType::bullet_allAround:
            for (int shot = 0; shot < unit.createCount; ++shot) {
                AddLane(kShotLane, RingAngle(shot, unit.createCount), kRingLaneSize);
            }
            break;
        case AttackType::bullet_ougi:
            for (int shot = 0; shot < unit.createCount; ++shot) AddLane(kShotLane, FanAngle(shot), kAimedLaneSize);
            break;
        case AttackType::bullete_hensa:
        case AttackType::bullet_hensa_l:
        case AttackType::bullet_hensa_r:
            if (unit.AType != AttackType::bullet_hensa_r) AddLane(kShotLane, kOffsetShotDegrees, kRingLaneSize);
            if (unit.AType != AttackType::bullet_hensa_l) AddLane(kShotLane, -kOffsetShotDegrees, kRingLaneSize);
            break;
        case AttackType::tackle:
        case AttackType::tackleBullet:
        case AttackType::tackleReadyLine: {
            const float radius = enemy_->collider_this_damage->Radius();
            // As long as the dash plus the body's radius, and as wide as the body. Speed 20 for
            // 500 ms with radius 2 gives a lane of 12 by 4.
            AddLane(kDashLane, 0, {unit.speed * static_cast<float>(unit.lifeTime) / 1000 + radius, 2 * radius});
            fromMuzzle_ = false;
            break;
        }
        default: break;  // traps and summons land away from the hero, and the sign is enough
    }
    // Lanes left over from a larger attack are kept for reuse, but not drawn.
    for (size_t lane = 0; lane < lanes_.size(); ++lane) lanes_[lane]->SetEnabled(lane < lanesInUse_);
}

// Takes the next pooled lane and adds one only when all are in use. The angle is relative to the
// aim node, which turns them all together.
void AttackWarning::AddLane(const char* picture, float degrees, Vec2 size) {
    if (lanesInUse_ == lanes_.size()) {
        lanes_.push_back(aim_->AddChild("Lane").Add<SpriteRenderer>(Sprite(), SortingLayer::Decals, 1));
    }
    SpriteRenderer& lane = *lanes_[lanesInUse_++];
    lane.sprite = Sprite(picture);
    lane.size = size;
    lane.GetNode().SetLocalRotation(degrees);
}

}  // namespace duskrun
