#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace duskrun {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The mask that holds only `layer`. Throws when there is no such layer.
LayerMask LayerBit(int layer);

/// Says which layers meet each other, as solids and as triggers alike. At first all of them do.
class LayerMatrix {
public:
    LayerMatrix() { rows.fill(kAllLayers); }

    /// A matrix in which nothing meets, to be filled with `Allow`.
    static LayerMatrix None();

    void Set(int first, int second, bool meet);
    /// Lets `layer` meet each of `others`.
    void Allow(int layer, std::initializer_list<int> others);
    bool Meet(int first, int second) const { return (rows.at(first) & LayerBit(second)) != 0; }

private:
    std::array<LayerMask, kLayerCount> rows{};
};

}  // namespace duskrun
