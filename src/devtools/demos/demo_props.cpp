/*
 * Holds separate props that share no state: a door driven by its trigger, two camera-like controls
 * driven by the mouse, and components that create pieces from templates or pass attacks on to an
 * enemy's animator.
 */
#include "devtools/demos/demo_props.h"

#include "engine/core/random_source.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace duskrun::demos {
namespace {

constexpr float kClosestZoom = 3;
constexpr float kFarthestZoom = 30;
constexpr int kKillingBlow = 3;

}  // namespace

void Simple_Door_Interaction::OnStart() {
    // The picture set in the scene is kept as the closed one before SetOpen can replace it.
    doorCloseSprite = doorSpriteObject->sprite;
    interactionTextObject->SetActive(false);
}

void Simple_Door_Interaction::SetOpen(bool open) {
    if (replaceDoorSprite) doorSpriteObject->sprite = open ? doorOpenSprite : doorCloseSprite;
    interactionTextObject->SetActive(open);
}

void CamControl::OnUpdate() {
    const float wheel = Input::Axis("Mouse ScrollWheel");
    if (wheel > 0 && zoomSize > kClosestZoom) --zoomSize;
    if (wheel < 0 && zoomSize < kFarthestZoom) ++zoomSize;
    // Written every frame, so zoomSize overrides any size set on the camera itself.
    GetComponent<Camera>()->size = zoomSize;
}

void CameraOrbit::OnLateUpdate() {
    if (!Input::IsHeld(Key::MouseLeft)) return;
    yAngle += Input::Axis("Mouse X") * xSpeed;
    // The cosine is the width seen from the front: 1 at 0 degrees, 0.5 at 60, and -1 at 180, where
    // the object appears mirrored.
    GetNode().SetLocalScale({std::cos(yAngle * kDegToRad), 1});
}

void LevelGeneration::OnStart() {
    const int pick = RandomSource::Global().Range(0, static_cast<int>(objects.size()));
    Instantiate(objects.at(static_cast<size_t>(pick)), &GetNode());
}

void BeamSelector::CreateBeam(int index) {
    // The old beam goes first, so at most one hangs on the selector.
    if (beam) beam->Destroy();
    beam = Instantiate(beamTemplates.at(static_cast<size_t>(index)), &GetNode());
}

void BeamSelector::Play(const std::string& state) {
    if (beam) beam->GetComponent<Animator>()->Play(state);
}

void AnimationEvent::AttackStart() {
    Log("Attack Start");
    // Attacks are counted even without an enemy. From the fourth on, nothing is sent.
    if (++atkTimes > kKillingBlow || !enemy) return;
    enemy->SetTrigger(atkTimes == 1 ? "hit_1" : "hit_2");
    // The third attack sets "hit_2" and then "death" as well.
    if (atkTimes == kKillingBlow) enemy->SetTrigger("death");
}

}  // namespace duskrun::demos
