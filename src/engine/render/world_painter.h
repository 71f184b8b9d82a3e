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
    /// What decides the drawing order, field by field; the smaller is drawn first.
    struct Sort {
        int layer;
        int order;
        float depth;
        /// Where nothing else decides, light is drawn after paint, which keeps each in one batch.
        bool additive = false;
        /// Tells apart groups that tie, so that their parts do not interleave.
        std::uint32_t group = 0;
        int orderInGroup = 0;
        std::uint64_t serial;
    };

    /// The same fields packed into words that compare as they do, so that sorting a crowd compares plain numbers.
    struct SortKey {
        std::uint64_t layerAndOrder;
        std::uint64_t depthAndLight;
        std::uint64_t groupAndOrder;
        std::uint64_t serial;

        explicit SortKey(const Sort& sort);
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
