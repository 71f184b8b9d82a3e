/*
 * Fills the grid with rock clusters, taking their origins in shuffled order, until more than a
 * third of the cells is filled. Each cell of a cluster draws its own type, and a treasure cell may
 * spread to neighbours as a vein. All writes end in Put, which keeps the start free and the cell
 * list in step with its index map.
 */
#include "battle/field/rock_layout.h"

#include <numeric>

#include "framework/helpers/collections.h"
#include "framework/random.h"

namespace duskrun {
namespace {

constexpr int kCellCount = RockLayout::gridWidth * RockLayout::gridHeight;
constexpr int kLongestSide = 6;
/// Cells that stay free on each side of the start.
constexpr int kStartMargin = 3;
constexpr int kFirstHardStage = 3;

constexpr float kHardChance = 0.3f;
constexpr float expR = 0.05f;
constexpr float coinR = 0.025f;
constexpr float healR = 0.0125f;
/// One roll decides how long a vein is: below the first a pair, below the second (experience only) three.
constexpr float kPairBelow = 0.2f;
constexpr float kTripleBelow = 0.3f;

/// The step to a cell's partner in its cluster; zero in a cluster of one.
Vec2Int PairStep(Vec2Int at, Vec2Int last) {
    if (at.y < last.y) return {0, 1};
    if (at.x < last.x) return {1, 0};
    if (at.y > 0) return {0, -1};
    return {at.x > 0 ? -1 : 0, 0};
}

/// The step to a third cell, round the corner from the partner; zero where the cluster is too thin.
Vec2Int TripleStep(Vec2Int at, Vec2Int last) {
    // The third cell always shares an edge with the partner that PairStep picks for the same
    // place. In a 3 by 2 cluster, {2, 1} has its partner at {2, 0} and its third cell at {1, 0}.
    if (at.y < last.y) {
        if (at.x < last.x) return {1, 1};
        return at.x > 0 ? Vec2Int{-1, 1} : Vec2Int{0, 0};
    }
    if (at.y == 0) return {0, 0};
    if (at.x < last.x) return {1, -1};
    return at.x > 0 ? Vec2Int{-1, -1} : Vec2Int{0, 0};
}

}  // namespace

RockLayout::RockLayout(int stageNumber) : stageNumber_(stageNumber) {
    std::vector<int> origins(kCellCount);
    std::iota(origins.begin(), origins.end(), 0);
    EX_List::Shuffle_Fisher_Yates(origins);
    for (const int origin : origins) {
        if (slotOfIndex_.contains(origin)) continue;
        PlaceCluster(origin);
        // Tested after a whole cluster, so the last one may overshoot. With 1225 cells the loop
        // ends at 409 or more.
        if (cells_.size() * 3 > kCellCount) break;
    }
}

void RockLayout::PlaceCluster(int origin) {
    const int width = Random::Range(1, kLongestSide + 1);
    // Width 1 goes with a height of 1 or 2 and width 3 or more with at least 2, so no cluster is a
    // thin strip longer than two cells.
    const int height = Random::Range(width < 3 ? 1 : 2, (width == 1 ? 2 : kLongestSide) + 1);
    const bool hard = stageNumber_ >= kFirstHardStage && Random::value() < kHardChance;
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            // Clusters wrap round the edges: from origin 34, column 1 lands on x = 0 of the same
            // row. The unwrapped column and row are passed along too, because the vein steps
            // depend on the place in the cluster.
            const Vec2Int cell{(origin % gridWidth + column) % gridWidth, (origin / gridWidth + row) % gridHeight};
            PlaceCell(cell, {column, row}, {width, height}, hard);
        }
    }
}

RockLayout::WallType RockLayout::DrawType() const {
    // One roll is cut into bands: 0.08 is past experience (0.05) and coins (0.075) but below
    // 0.0875, so it heals, though on stage 1 it gives a plain rock.
    const float roll = Random::value();
    if (roll < expR) return WallType::exp;
    if (stageNumber_ == 1) return WallType::normal;
    if (roll < expR + coinR) return WallType::coin;
    return roll < expR + coinR + healR ? WallType::heal : WallType::normal;
}

void RockLayout::PlaceCell(Vec2Int cell, Vec2Int inCluster, Vec2Int clusterSize, bool hard) {
    const WallType type = DrawType();
    if (type == WallType::normal) return Put(cell, hard ? WallType::hard : type, false);
    if (type == WallType::heal) return Put(cell, type, false);

    const float roll = Random::value();
    if (roll >= (type == WallType::exp ? kTripleBelow : kPairBelow)) return Put(cell, type, false);
    Put(cell, type, true);
    Put(cell + PairStep(inCluster, clusterSize - 1), type, true);
    // Only experience gets here with a roll of 0.2 or more, since coins have already returned.
    if (roll >= kPairBelow) Put(cell + TripleStep(inCluster, clusterSize - 1), type, true);
}

void RockLayout::Put(Vec2Int cell, WallType type, bool overwrite) {
    if (InInitArea(cell)) return;
    const int index = cell.x + gridWidth * cell.y;
    // The list's size before the push is the slot of the new cell. An overwrite changes the type
    // alone, so slots and order stay valid.
    const auto [slot, isNew] = slotOfIndex_.try_emplace(index, cells_.size());
    if (isNew) {
        cells_.push_back({index, type});
    } else if (overwrite) {
        cells_[slot->second].type = type;
    }
}

bool RockLayout::InInitArea(Vec2Int cell) {
    // The start lies at the corner where the wrapped edges meet: 0 to 3 and 32 to 34 are near on
    // an axis, and both axes must be near.
    const auto nearStart = [](int at, int size) { return at <= kStartMargin || at >= size - kStartMargin; };
    return nearStart(cell.x, gridWidth) && nearStart(cell.y, gridHeight);
}

}  // namespace duskrun
