#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace duskrun {

/// Looks at the world from its node's position and fills the screen with what it sees. It never turns.
/// The viewport runs from (0, 0) at the bottom-left to (1, 1); screen points are in `Screen` units.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float size = 5;
    Color background{0.106f, 0.078f, 0.2f, 1};

    ~Camera() override;

    /// The camera that was enabled last and still is; null when there is none.
    static Camera* Main();

    /// Half the width and half the height of the view.
    Vec2 HalfExtents() const;
    Rect ViewRect() const;

    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// The transform for a `DrawList`.
    Affine WorldToPixels() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace duskrun
