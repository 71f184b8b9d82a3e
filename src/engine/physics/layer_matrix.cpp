/*
 * Edits a table that holds one mask of partners per layer, and keeps it symmetric so that either
 * layer's row gives the same answer.
 */
#include "engine/physics/layer_matrix.h"

#include <stdexcept>
#include <string>

namespace duskrun {

LayerMask LayerBit(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("There is no layer " + std::to_string(layer));
    return LayerMask{1} << layer;
}

LayerMatrix LayerMatrix::None() {
    LayerMatrix matrix;
    matrix.rows.fill(0);
    return matrix;
}

void LayerMatrix::Set(int first, int second, bool meet) {
    // Both bits are made before a row is written, so a bad layer throws and leaves the matrix
    // unchanged.
    const LayerMask firstBit = LayerBit(first);
    const LayerMask secondBit = LayerBit(second);
    rows[first] = meet ? rows[first] | secondBit : rows[first] & ~secondBit;
    rows[second] = meet ? rows[second] | firstBit : rows[second] & ~firstBit;
}

void LayerMatrix::Allow(int layer, std::initializer_list<int> others) {
    for (const int other : others) Set(layer, other, true);
}

}  // namespace duskrun
