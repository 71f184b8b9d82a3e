#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"

namespace duskrun {

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance;
};

/// The scene's physics settings, and questions about what lies where.
/// Queries see the solid colliders that are switched on, where their nodes stand at this moment. They skip triggers.
class Physics {
public:
    /// Each scene starts with all layers meeting and no gravity.
    static void SetLayers(const LayerMatrix& layers);
    static const LayerMatrix& Layers();
    static void SetGravity(Vec2 gravity);

    /// The nearest hit, leaving out any collider that holds the origin. `direction` may have any length.
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers);
    static std::optional<RayHit> Linecast(Vec2 from, Vec2 to, LayerMask mask = kAllLayers);

    /// The colliders that the shape overlaps, in the order they were switched on.
    static std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, LayerMask mask = kAllLayers);
    static std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);

private:
    static std::vector<Ref<Collider>> Overlap(const Outline& outline, LayerMask mask);
};

}  // namespace duskrun
