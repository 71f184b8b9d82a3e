#pragma once

#include "data/scroll_type.h"
#include "engine/render/camera.h"
#include "framework/singleton.h"

namespace duskrun {

class CameraRig;
class Collider;
struct StageData;

/// Directs the battle's camera: holds it to the stage's kind of field, widens the view at each rush, zooms and shakes.
/// Sizes are half the view's height, and every zoom runs on while time stands still.
class CameraManager : public SingletonComponent<CameraManager> {
public:
    using ScrollType = duskrun::ScrollType;

    Ref<Camera> mainCamera;
    Ref<CameraRig> playerCamera;
    /// What a rush adds to the size.
    float BossZoomOut = 5;
    float FOV_Max_Free = 60;
    float FOV_Max_MoveOnlyY = 55;
    float select_FOV_Max = 0;
    Ref<Collider> cameraCollider_inCollider;
    Ref<Collider> cameraCollider_moveOnlyY;
    bool isColliderMove = false;
    ScrollType cameraMoveSetting = ScrollType::Free;
    float FOV_initial = 0;

    void Initialize(const StageData& stageData);
    /// Widens the view by all the rushes that the stage timer has passed.
    void PlayerCamera_ZoomPositionSet(float animationTime);
    void PlayerCamera_ZoomOut_EnemyEvent(float animationTime);
    /// Goes to the size `value`, and after `duration` back to the first size.
    Task<> PlayerCamera_Zoom(float changeTime, float duration, int value);
    void ImpluseON_Damage();
    static void VC_OrthographicSizeChange_CameraSet(CameraRig& camera, float endValue, float time);

private:
    void OnSingletonAwake() override {}
    void OnUpdate() override;

    void Widen(int steps, float animationTime);
};

/// The camera that follows `hero`, and the shapes that confine it.
CameraManager& BuildCamera(Node& node, Node& hero);

}  // namespace duskrun
