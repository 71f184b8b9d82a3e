#pragma once

#include "devtools/prototype/ninja.h"
#include "engine/render/camera.h"

namespace duskrun::prototype {

/// Follows the hero within bounds, leads the view towards the mouse while he aims, and turns him to face it.
class cameraTrack : public Component {
public:
    Ref<Camera> mainCamera;
    Ref<Animator> mainCameraAnimator;
    Ref<ninja> Ninja;
    float cameraSpeed = 5;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;

    /// From the hero to where the camera is heading.
    float xOffset = 0, yOffset = 0;
    /// The mouse in the world.
    Vec2 mouseLocalPoint;
    bool cursorInScreen = false;

    static Ref<cameraTrack> Instance() { return FirstInScene<cameraTrack>(); }

private:
    void OnFixedUpdate() override;
    void directionAttackTimer();

    /// While it runs, a hero with the katana does not turn to the mouse.
    float attackTimer = 0;
};

}  // namespace duskrun::prototype
