/*
 * Adjusts the battle camera to the stage and animates its size. Initialize picks the widest size
 * allowed and the shape that confines the view; in a stage that moves only along y, OnUpdate then
 * carries that shape along with the camera's target. The zooms all end in one tween helper, and
 * the widening ones pass through Widen, which applies the limit.
 */
#include "battle/field/camera_manager.h"

#include "battle/run/game_watcher.h"
#include "enemies/enemy_generator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera_rig.h"
#include "engine/tween/tween.h"

namespace duskrun {

// Must run before a zoom: until then the limit and the size to return to are both 0.
void CameraManager::Initialize(const StageData& stageData) {
    FOV_initial = playerCamera->Size();
    cameraMoveSetting = stageData.scrollType;
    const bool isCorridor = cameraMoveSetting == ScrollType::MoveOnlyX || cameraMoveSetting == ScrollType::MoveOnlyY;
    select_FOV_Max = isCorridor ? FOV_Max_MoveOnlyY : FOV_Max_Free;
    playerCamera->lockY = cameraMoveSetting == ScrollType::MoveOnlyX;

    isColliderMove = cameraMoveSetting == ScrollType::MoveOnlyY;
    if (isColliderMove) playerCamera->confiner = cameraCollider_moveOnlyY;
    if (cameraMoveSetting == ScrollType::InCollider) playerCamera->confiner = cameraCollider_inCollider;
    // The shapes are built inactive, and only the chosen one is switched on.
    if (playerCamera->confiner) playerCamera->confiner->GetNode().SetActive(true);
}

void CameraManager::OnUpdate() {
    if (!isColliderMove) return;
    // The shape keeps level with the target, so only its sides hold the view back.
    cameraCollider_moveOnlyY->GetNode().SetLocalPosition({0, playerCamera->target->LocalPosition().y});
}

void CameraManager::PlayerCamera_ZoomPositionSet(float animationTime) {
    const auto isPastRush = [](const GenerateSettingSpecial* event) {
        return event->SP_type == GenerateSettingSpecial::Type::EnemyRush &&
               event->checkTime < GameWatcher::Inst->gameTimer;
    };
    // With rushes at 60, 120 and 180 seconds and the timer at 130, two have passed, and the view
    // widens by 2 * 5 = 10 at the default step. A rush at exactly the timer's value does not count
    // yet.
    Widen(static_cast<int>(std::ranges::count_if(EnemyGenerator::Inst->selectGenerateDatas_special, isPastRush)),
          animationTime);
}

void CameraManager::PlayerCamera_ZoomOut_EnemyEvent(float animationTime) { Widen(1, animationTime); }

void CameraManager::Widen(int steps, float animationTime) {
    // Adds to the present size and stops at the limit: from 58, one step of 5 under a limit of 60
    // gives 60.
    const float size = std::min(playerCamera->Size() + BossZoomOut * static_cast<float>(steps), select_FOV_Max);
    VC_OrthographicSizeChange_CameraSet(*playerCamera, size, animationTime);
}

Task<> CameraManager::PlayerCamera_Zoom(float changeTime, float duration, int value) {
    VC_OrthographicSizeChange_CameraSet(*playerCamera, static_cast<float>(value), changeTime);
    // The wait starts together with the first zoom, not after it. With a change time of 0.5 and a
    // duration of 2, the view holds its size for 1.5 seconds before going back.
    co_await DelayUnscaled(static_cast<int>(duration * 1000));
    VC_OrthographicSizeChange_CameraSet(*playerCamera, FOV_initial, changeTime);
}

void CameraManager::ImpluseON_Damage() { playerCamera->Shake(); }

void CameraManager::VC_OrthographicSizeChange_CameraSet(CameraRig& camera, float endValue, float time) {
    TweenTo<float>(
        camera, [&camera] { return camera.Size(); }, [&camera](float size) { camera.SetSize(size); }, endValue, time)
        .SetEase(Ease::InOutCubic)
        .Unscaled();
}

}  // namespace duskrun
