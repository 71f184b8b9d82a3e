#pragma once

#include <optional>
#include <vector>

#include "data/scroll_type.h"
#include "engine/scene/node.h"

namespace duskrun {

struct StageData;

/// Knows where item boxes may stand: at any pairing of a listed x with a listed y. On a field that scrolls, the lists
/// are bands on both sides of the hero; a closed field has fixed points along its top and bottom.
class FieldItemManager : public Component {
public:
    ScrollType type = ScrollType::Free;
    /// The spacing of the lattice, in world units.
    int duration_x = 0;
    int duration_y = 0;
    /// The edges of a band, in steps of the lattice from the hero's cell.
    int distance_min = 0;
    int distance_max = 0;
    std::vector<int> list_posi_x;
    std::vector<int> list_posi_y;

    void Initialize(const StageData& stageData);
    /// Lays the bands around where the hero now is.
    void CreatePositionList();
    /// None when the field has no points.
    std::optional<Vec2Int> Get_RandomBoxPosi() const;

private:
    std::vector<int> BandsAround(float coordinate, int spacing) const;
};

/// Marks an object that belongs only on some kinds of field.
class ItemPosition : public Component {
public:
    bool isFree = false;
    bool isMoveOnlyY = false;
    bool isInCollider = false;
    bool isActive = false;

    /// Switches its object on or off for this kind of field, and says which.
    bool Initialize(ScrollType scrollType);
};

}  // namespace duskrun
