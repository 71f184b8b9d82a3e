/*
 * Turns a flying object back at the edges of the view and off rocks, by flipping one part of its
 * velocity or mirroring the whole about the rock's normal. Both paths set the result through
 * Steer, which can also turn the node to its new heading.
 */
#include "skills/ricochet.h"

#include "battle/field/camera_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "skills/attack_geometry.h"

namespace duskrun {
namespace {

/// The least time between two turns on one axis, in which the object gets back inside.
constexpr float kRockRayLength = 10;

}  // namespace

bool Ricochet::ReflectionCheck() {
    refTimer += Time::Delta();
    const Vec2 onScreen = CameraManager::Inst->mainCamera->WorldToViewport(GetNode().Position());
    if (Rect{{0, 0}, {1, 1}}.Contains(onScreen)) return false;

    for (const int axis : {0, 1}) {
        if (onScreen[axis] > 0 && onScreen[axis] < 1) continue;
        const bool waits = turnsAtPause ? refTimer[axis] < refDuration : refTimer[axis] <= refDuration;
        if (waits) {
            // Sideways comes first in the loop, so leaving here also skips the vertical axis for
            // this frame.
            if (sidewaysFirst) break;
            continue;
        }
        // Read again for each axis, so that in a corner the second turn keeps the first: (3, 4)
        // becomes (-3, 4), then (-3, -4).
        Vec2 velocity = RB->Velocity();
        velocity[axis] = -velocity[axis];
        Steer(velocity);
        refTimer[axis] = 0;
    }
    return true;
}

void Ricochet::OnRock(Collider& rock) {
    const Vec2 from = GetNode().Position();
    const auto hit =
        Physics::Raycast(from, rock.GetNode().Position() - from, kRockRayLength, ~LayerBit(GetNode().Layer()));
    if (hit) Steer(glm::reflect(RB->Velocity(), hit->normal));
}

void Ricochet::Steer(Vec2 velocity) {
    RB->SetVelocity(velocity);
    if (turnsAlong) GetNode().SetRotation(HeadingRotation(velocity));
}

}  // namespace duskrun
