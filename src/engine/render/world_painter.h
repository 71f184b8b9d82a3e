#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace duskrun {

class Camera;
class DrawList;
class Renderer;

/// Draws what a camera sees: every enabled renderer in view, from back to front.
class WorldPainter {
public:
    void Paint(const Camera& camera, DrawList& list);

private:
    /// Compared field by field; the smaller is drawn first.
    struct SortKey {
        int layer;
        int order;
        float depth;
        /// Where nothing else decides, light is drawn after paint, which keeps each in one batch.
        bool additive;
        /// Tells apart groups that tie, so that their parts do not interleave.
        std::uint32_t group;
        int orderInGroup;
        std::uint64_t serial;

        auto operator<=>(const SortKey&) const = default;
    };

    struct Entry {
        SortKey key;
        Renderer* renderer;
    };

    static SortKey KeyOf(const Renderer& renderer);

    std::vector<Entry> visible_;
};

}  // namespace duskrun
