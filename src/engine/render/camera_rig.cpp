#include "engine/render/camera_rig.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ticker.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace duskrun {
namespace {

/// The share of a gap that is left after `damping` seconds.
constexpr float kGapLeft = 0.01f;
/// The line along which a shake swings turns this fast, in degrees a second, so that it looks rough.
constexpr float kShakeTurnRate = 700;
/// Starts each shake in a new direction. The game reads the view, so no random number may go into it.
constexpr float kGoldenAngle = 137.5f;

}  // namespace

float CameraRig::Size() const { return GetComponent<Camera>()->size; }
void CameraRig::SetSize(float size) { GetComponent<Camera>()->size = size; }

void CameraRig::Shake(const CameraShake& shake) {
    shakes_.push_back({shake, 0, nextShakeAngle_});
    nextShakeAngle_ = std::fmod(nextShakeAngle_ + kGoldenAngle, 360.0f);
}

void CameraRig::OnEnable() { Ticker<CameraRig, Phase::AfterLateUpdate>::Wake(*this); }

void CameraRig::Tick() {
    Node& node = GetNode();
    const Vec2 center = Confine(Follow(node.Position() - shakeOffset_));
    if (target) snap_ = false;
    shakeOffset_ = AdvanceShakes();
    node.SetPosition(center + shakeOffset_);
}

Vec2 CameraRig::Follow(Vec2 from) const {
    if (!target) return from;
    const float gapLeft = snap_ || damping <= 0 ? 0 : std::pow(kGapLeft, Time::Delta() / damping);
    const Vec2 moved = Lerp(target->Position() + offset, from, gapLeft);
    return {lockX ? from.x : moved.x, lockY ? from.y : moved.y};
}

Vec2 CameraRig::Confine(Vec2 center) const {
    if (!confiner) return center;
    const Rect bounds = confiner->Bounds();
    const Vec2 play = glm::max(bounds.Size() / 2.0f - GetComponent<Camera>()->HalfExtents(), 0.0f);
    return glm::clamp(center, bounds.Center() - play, bounds.Center() + play);
}

Vec2 CameraRig::AdvanceShakes() {
    for (RunningShake& running : shakes_) running.age += Time::UnscaledDelta();
    std::erase_if(shakes_, [](const RunningShake& running) { return running.age >= running.shake.duration; });
    Vec2 sum{0, 0};
    for (const auto& [shake, age, angle] : shakes_) {
        const float left = 1 - age / shake.duration;
        const float swing = std::sin(2 * kPi * shake.frequency * age);
        sum += DirectionOf(angle + kShakeTurnRate * age) * (shake.amplitude * left * left * swing);
    }
    return sum;
}

}  // namespace duskrun
