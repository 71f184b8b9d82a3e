#pragma once

#include <vector>

#include "data/scroll_type.h"
#include "engine/scene/node.h"

namespace duskrun {

struct StageData;

/// A piece of ground or of wall that leapfrogs ahead of the hero.
class FieldTileObject : public Component {
public:
    float position_x = 0;
    float position_y = 0;

    void Tile_Initialize();
    void Move_X(float x);
    void Move_Y(float y);
};

/// One kind of ground. It looks endless because the row or column of tiles farthest behind the hero keeps moving to
/// the front; the walls of a corridor travel with it.
class FieldTileManager : public Component {
public:
    int FieldTileNum = 0;
    ScrollType scrollType = ScrollType::Free;
    Ref<Node> trans_player;
    /// The size of a tile.
    float fieldMoveDelta_x = 0;
    float fieldMoveDelta_y = 0;

    Ref<Node> trans_tileObject;
    /// The left and right walls, the top and bottom walls, and all four sides of a closed field.
    Ref<Node> trans_colObject_x, trans_colObject_y, trans_colObject_areaParent;

    Vec2 mapBasePosition{0, 0};
    std::vector<Ref<FieldTileObject>> list_fieldTileObejcts;
    std::vector<Ref<FieldTileObject>> list_fieldCol;

    void Initialize(const StageData& stageData);
    void NotActivate() { GetNode().SetActive(false); }
    void ColliderInitialize();

private:
    struct Axis;

    void OnUpdate() override;
    void Scroll(const Axis& axis, float pitch);
};

}  // namespace duskrun
