#include "battle/field/camera_manager.h"
#include "battle/field/field_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera_rig.h"

namespace duskrun {
namespace {

constexpr float kOpeningSize = 26;
/// How far past a wall the view may reach: enough to show the wall, and to keep the hero out from under the header.
constexpr Vec2 kViewPastWalls{5, 14};
/// Taller than any view, so that it confines sideways only.
constexpr float kCorridorShapeHeight = 400;

/// Only its bounds are used: it lies on no layer of the battle, and meets nothing.
Collider& AddConfiningShape(Node& parent, std::string name, Vec2 size) {
    Node& shape = parent.AddChild(std::move(name));
    shape.SetActive(false);
    return shape.Add<BoxCollider>(size, ColliderKind::Trigger);
}

}  // namespace

CameraManager& BuildCamera(Node& node, Node& hero) {
    CameraManager& manager = node.Add<CameraManager>();
    Node& eye = node.AddChild("MainCamera");
    manager.mainCamera = eye.Add<Camera>();
    manager.mainCamera->size = kOpeningSize;
    manager.playerCamera = eye.Add<CameraRig>();
    manager.playerCamera->target = hero;

    manager.cameraCollider_inCollider =
        AddConfiningShape(node, "ClosedFieldView", 2.0f * (kClosedFieldHalfSize + kViewPastWalls));
    manager.cameraCollider_moveOnlyY =
        AddConfiningShape(node, "CorridorView", {2 * (kCorridorHalfWidth + kViewPastWalls.x), kCorridorShapeHeight});
    return manager;
}

}  // namespace duskrun
