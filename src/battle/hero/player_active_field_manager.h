#pragma once

#include "engine/scene/node.h"

namespace duskrun {

class BoxCollider;
class CircleCollider;

/// The area around the hero that enemies are brought back into. It grows with every rush of the floor.
class Player_ActiveFieldManager : public Component {
public:
    /// For an open field. Each growth step adds a share of the first size.
    Ref<CircleCollider> activateArea_circle;
    float radius_initial = 0;
    float sizeUpRate_radius = 0;
    /// For a corridor.
    Ref<BoxCollider> activateArea_box;
    float sizeY_initial = 0;
    float sizeUpRate_box = 0;

    void Initialize();
    void ActiveAreaSizeMod();

private:
    float counter = 0;
};

}  // namespace duskrun
