/*
 * Answers questions about the solid colliders as they stand now, and hands settings on to the
 * physics system. Queries go through Overlap, which narrows by layer, then bounds, then exact
 * outline. A ray is first asked as a thin capsule, and then cast against the shapes of the
 * colliders that the capsule overlaps.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_shape.h>

#include <algorithm>

#include "engine/physics/box2d_math.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/solid_shapes.h"

namespace duskrun {
namespace {

/// Keeps a ray that runs along an axis from having bounds with nothing inside.
constexpr float kQueryMargin = 0.05f;

}  // namespace

void Physics::SetLayers(const LayerMatrix& layers) { PhysicsSystem::Get().SetLayers(layers); }
const LayerMatrix& Physics::Layers() { return PhysicsSystem::Get().Layers(); }
void Physics::SetGravity(Vec2 gravity) { PhysicsSystem::Get().Simulation().SetGravity(ToBox2D(gravity)); }

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return Linecast(origin, origin + Normalized(direction) * distance, mask);
}

std::optional<RayHit> Physics::Linecast(Vec2 from, Vec2 to, LayerMask mask) {
    std::optional<RayHit> nearest;
    // A line without length has no direction to cast along, so it hits nothing.
    if (from == to) return nearest;
    b2RayCastInput ray{ToBox2D(from), ToBox2D(to), 1};
    b2Transform identity;
    identity.SetIdentity();
    for (const Ref<Collider>& collider : Overlap(Outline::Capsule(from, to, kQueryMargin), mask)) {
        if (collider->outline_.Contains(from)) continue;
        ForEachSolidShape(collider->outline_, [&](const b2Shape& shape) {
            b2RayCastOutput hit;
            if (!shape.RayCast(&hit, ray, identity, 0)) return;
            // Shortens the ray for the shapes that follow, so the last hit kept is the nearest:
            // after one at 0.4, a shape at 0.7 reports none. Fractions are still measured over the
            // whole line.
            ray.maxFraction = hit.fraction;
            const Vec2 point = Lerp(from, to, hit.fraction);
            nearest = RayHit{collider, point, FromBox2D(hit.normal), Distance(from, point)};
        });
    }
    return nearest;
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec2 center, Vec2 size, LayerMask mask) {
    return Overlap(Outline::Box(center, size), mask);
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    return Overlap(Outline::Circle(center, radius), mask);
}

std::vector<Ref<Collider>> Physics::Overlap(const Outline& outline, LayerMask mask) {
    const Rect bounds = outline.Bounds();
    std::vector<Ref<Collider>> found;
    for (Collider* collider : PhysicsSystem::Get().Colliders()) {
        // Refresh comes last, which spares colliders already ruled out, but before their bounds
        // and outline are read.
        if (collider->IsTrigger() || (mask & LayerBit(collider->layer_)) == 0 || !collider->Refresh()) continue;
        if (bounds.Overlaps(collider->bounds_) && outline.Overlaps(collider->outline_)) found.emplace_back(collider);
    }
    // Removing a collider moves the last one into its place, so the system's list cannot be relied
    // on for order.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->ticket_; });
    return found;
}

}  // namespace duskrun
