#include <set>

#include "battle/field/field_item_manager.h"
#include "battle/field/field_manager.h"
#include "battle/field/field_tile_manager.h"
#include "battle/layers.h"
#include "battle/tags.h"
#include "data/data_base.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace duskrun {
namespace {

constexpr float kTileSize = 32;
/// Tiles on each side of the middle one. They fill the widest view while the hero is a whole tile off the middle.
constexpr Vec2Int kTilesAround{2, 3};
constexpr float kPostSize = 4;
/// Thicker than any step that a dashing boss takes.
constexpr float kWallThickness = 8;
constexpr float kDarknessDepth = 40;

void AddDarkness(Node& parent, Vec2 position, Vec2 size) {
    Node& node = parent.AddChild("Darkness");
    node.SetLocalPosition(position);
    node.Add<SpriteRenderer>(Sprite("field/beyond"), SortingLayer::Overlay).size = size;
}

/// A straight piece of wall that faces the middle of the field from the side `outward`. The smooth box behind the
/// posts is what stops walkers; the posts are what bullets bounce off.
Node& AddWall(Node& parent, Vec2 face, Vec2 outward, float length) {
    const Vec2 across = glm::abs(outward);
    const Vec2 along{across.y, across.x};
    Node& wall = parent.AddChild("Wall");
    wall.SetLocalPosition(face);
    wall.SetLayer(layers::kFieldEdge);
    wall.Add<BoxCollider>(along * length + across * kWallThickness).SetOffset(outward * kWallThickness / 2.0f);

    for (float at = (kPostSize - length) / 2; at < length / 2; at += kPostSize) {
        Node& post = wall.AddChild("Post");
        post.SetLocalPosition(along * at + outward * kPostSize / 2.0f);
        post.SetLayer(layers::kFieldEdge);
        post.SetTag(tags::kWall);
        post.Add<CircleCollider>(kPostSize * 0.45f);
        post.Add<SpriteRenderer>(Sprite("field/edge"));
    }
    AddDarkness(wall, outward * (kPostSize + kDarknessDepth / 2), along * length + across * kDarknessDepth);
    return wall;
}

Node& AddHidden(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.SetActive(false);
    return node;
}

/// Both sides of a corridor that runs `along` one axis, in pieces as long as a tile.
Node& AddCorridor(Node& parent, std::string name, Vec2 along, int piecesAround) {
    Node& corridor = AddHidden(parent, std::move(name));
    for (int piece = -piecesAround; piece <= piecesAround; ++piece) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 outward = side * Vec2{along.y, along.x};
            const Vec2 face = along * (static_cast<float>(piece) * kTileSize) + outward * kCorridorHalfWidth;
            AddWall(corridor, face, outward, kTileSize).Add<FieldTileObject>();
        }
    }
    return corridor;
}

Node& AddEnclosure(Node& parent) {
    Node& enclosure = AddHidden(parent, "Enclosure");
    for (const float side : {-1.0f, 1.0f}) {
        AddWall(enclosure, {side * kClosedFieldHalfSize, 0}, {side, 0}, 2 * kClosedFieldHalfSize);
        AddWall(enclosure, {0, side * kClosedFieldHalfSize}, {0, side}, 2 * (kClosedFieldHalfSize + kPostSize));
        for (const float end : {-1.0f, 1.0f}) {
            const Vec2 corner{kClosedFieldHalfSize + kPostSize, kClosedFieldHalfSize};
            AddDarkness(enclosure, Vec2{side, end} * (corner + kDarknessDepth / 2), Vec2(kDarknessDepth));
        }
    }
    return enclosure;
}

FieldTileManager& AddTileSet(Node& parent, int fieldNum) {
    Node& node = AddHidden(parent, fmt::format("Ground{}", fieldNum));
    node.Add<FieldItemManager>();
    FieldTileManager& tileSet = node.Add<FieldTileManager>();
    tileSet.FieldTileNum = fieldNum;
    tileSet.fieldMoveDelta_x = tileSet.fieldMoveDelta_y = kTileSize;
    tileSet.trans_tileObject = node.AddChild("Tiles");

    const Sprite ground(fmt::format("ground/field_{}", fieldNum));
    for (int y = -kTilesAround.y; y <= kTilesAround.y; ++y) {
        for (int x = -kTilesAround.x; x <= kTilesAround.x; ++x) {
            Node& tile = tileSet.trans_tileObject->AddChild("Tile");
            tile.SetLocalPosition(Vec2(x, y) * kTileSize);
            tile.Add<FieldTileObject>();
            SpriteRenderer& picture = tile.Add<SpriteRenderer>(ground, SortingLayer::Ground);
            picture.drawMode = SpriteDrawMode::Tiled;
            picture.size = Vec2(kTileSize);
        }
    }
    return tileSet;
}

}  // namespace

FieldManager& BuildField(Node& node) {
    FieldManager& field = node.Add<FieldManager>();
    // One ground is in use at a time, so they all share the same walls.
    Node& sideWalls = AddCorridor(node, "SideWalls", {0, 1}, kTilesAround.y);
    Node& endWalls = AddCorridor(node, "TopAndBottomWalls", {1, 0}, kTilesAround.x);
    Node& enclosure = AddEnclosure(node);

    std::set<int> grounds;
    for (const StageData& stage : DataBase::Inst->mSO_StageData.stageDatas) grounds.insert(stage.fieldNum);
    for (const int fieldNum : grounds) {
        FieldTileManager& tileSet = AddTileSet(node, fieldNum);
        tileSet.trans_colObject_x = sideWalls;
        tileSet.trans_colObject_y = endWalls;
        tileSet.trans_colObject_areaParent = enclosure;
        field.fieldTileManagers.emplace_back(tileSet);
    }
    return field;
}

}  // namespace duskrun
