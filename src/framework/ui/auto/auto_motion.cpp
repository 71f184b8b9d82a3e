/*
 * Sets a node's rotation to zero, or turns its top toward the main camera; without a camera it
 * keeps its rotation.
 */
#include "framework/ui/auto/auto_motion.h"

#include "engine/render/camera.h"

namespace duskrun {

void QXBillboard::LookAtMainCamera() {
    constexpr float kUp = 90;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 toCamera = camera->GetNode().Position() - GetNode().Position();
    // Two equal positions give no direction, so the node then stands upright.
    GetNode().SetRotation(unholdY && toCamera != Vec2(0) ? AngleOf(toCamera) - kUp : 0);
}

}  // namespace duskrun
