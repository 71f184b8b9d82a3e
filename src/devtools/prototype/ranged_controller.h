#pragma once

#include "devtools/prototype/ranged_weapon.h"
#include "engine/ui/rect_transform.h"

namespace duskrun::prototype {

/// Turns the hero's arm towards the mouse, shows the crosshair, and fires when the left button is released.
class RangedController : public Component {
public:
    int flipRotationOffset = 180;
    Ref<Animator> anim;
    std::shared_ptr<const AnimatorController> bowAnimatorController, musketAnimatorController;
    Ref<prototype::ninja> ninja;
    Ref<Node> diffStartPos;
    Ref<RangedWeapon> rangedWeapon;
    Ref<cameraTrack> mainCamera;
    Sprite musketCrosshair, bowCrosshair;
    /// Where the system's cursor stays and nothing is aimed.
    Ref<RectTransform> blockingCursorArea, blockingCursorArea02;

    void changeCursor();
    Sprite cursorTexture() const;
    Vec2 cursorHotSpot() const { return glm::floor(Vec2{bowCrosshair.Size().y, bowCrosshair.Size().x} / 2.0f); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    bool IsMouseOverControls() const;
    void Aim();

    bool cursorImageIsCrosshair = false;
};

}  // namespace duskrun::prototype
