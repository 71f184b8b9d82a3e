#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace duskrun {

/// A random map of rocks: clusters that fill a third of the grid, with veins of treasure, and room around the start.
class RockLayout {
public:
    enum class WallType { normal, exp, coin, heal, hard };

    static constexpr int gridWidth = 35;
    static constexpr int gridHeight = 35;

    struct Cell {
        /// x + 35 y. A vein may reach over the grid's edge, so it can lie outside the grid.
        int index;
        WallType type;
    };

    /// Stage 1 has only plain and experience rocks, and hard ones begin on stage 3.
    explicit RockLayout(int stageNumber);

    /// In the order they were first filled.
    const std::vector<Cell>& Cells() const { return cells_; }
    static bool InInitArea(Vec2Int cell);

private:
    void PlaceCluster(int origin);
    WallType DrawType() const;
    void PlaceCell(Vec2Int cell, Vec2Int inCluster, Vec2Int clusterSize, bool hard);
    void Put(Vec2Int cell, WallType type, bool overwrite);

    int stageNumber_;
    std::vector<Cell> cells_;
    std::unordered_map<int, size_t> slotOfIndex_;
};

}  // namespace duskrun
