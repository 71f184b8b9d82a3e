#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_matrix.h"

namespace duskrun {

class Collider;

/// Finds the pairs with a trigger in them whose bounds overlap.
///
/// Triggers stay out of Box2D: there each would need a dynamic body, and every two that came close would cost a
/// contact or a filter call. Here only layers that meet are swept against each other, along x.
class TriggerSweep {
public:
    using Visitor = std::function<void(Collider&, Collider&)>;

    void Add(Collider& collider, const Rect& bounds, int layer, bool trigger);
    /// Visits each pair among the colliders added since the last call, once.
    void Run(const LayerMatrix& layers, const Visitor& visit);

private:
    struct Entry {
        Rect bounds;
        Collider* collider;
    };

    struct Group {
        std::vector<Entry> entries;
        bool sorted = false;
    };

    static void Scan(const Entry& entry, const Group& group, std::size_t from, const Visitor& visit);
    static void Sort(Group& group);
    static void SweepWithin(Group& group, const Visitor& visit);
    static void SweepBetween(Group& one, Group& other, const Visitor& visit);

    std::array<Group, kLayerCount> triggers_;
    std::array<Group, kLayerCount> solids_;
};

}  // namespace duskrun
