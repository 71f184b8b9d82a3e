/*
 * Keeps a small set of tiles under the hero by moving the rearmost row or column to the front
 * whenever he gets more than one tile away from the map's base position. `Initialize` switches the
 * ground on, gathers its tiles and raises the walls that suit the scroll type; `OnUpdate` then
 * scrolls along the axes that are open. Wall pieces of a corridor move by the same rule as the
 * tiles.
 */
#include "battle/field/field_tile_manager.h"

#include "battle/hero/player_manager.h"
#include "data/stage_tables.h"

namespace duskrun {
namespace {

std::vector<Ref<FieldTileObject>> TakeTilesOf(const Node& parent) {
    std::vector<Ref<FieldTileObject>> tiles;
    for (const Node* child : parent.Children()) {
        // Only direct children count, so the posts inside a piece of wall travel with it and are
        // not listed.
        if (const auto tile = child->GetComponent<FieldTileObject>()) {
            tile->Tile_Initialize();
            tiles.push_back(tile);
        }
    }
    return tiles;
}

}  // namespace

void FieldTileObject::Tile_Initialize() {
    // The moves write both coordinates back from these copies, so they must be read from the node
    // before the first move.
    position_x = GetNode().LocalPosition().x;
    position_y = GetNode().LocalPosition().y;
}

void FieldTileObject::Move_X(float x) {
    position_x = x;
    GetNode().SetLocalPosition({position_x, position_y});
}

void FieldTileObject::Move_Y(float y) {
    position_y = y;
    GetNode().SetLocalPosition({position_x, position_y});
}

/// One of the two directions in which the field scrolls.
struct FieldTileManager::Axis {
    int index;
    // Pointers to members let `Scroll` serve both axes with the same code.
    float FieldTileObject::* position;
    void (FieldTileObject::*move)(float);
};

void FieldTileManager::Initialize(const StageData& stageData) {
    scrollType = stageData.scrollType;
    GetNode().SetActive(true);
    trans_player = Player_Manager::Inst->GetNode();
    list_fieldTileObejcts = TakeTilesOf(*trans_tileObject);
    ColliderInitialize();
}

void FieldTileManager::ColliderInitialize() {
    if (scrollType == ScrollType::Free) return;
    if (scrollType == ScrollType::InCollider) return trans_colObject_areaParent->SetActive(true);
    // A field that runs sideways is bounded above and below, so `MoveOnlyX` takes the `y` walls.
    Node& walls = scrollType == ScrollType::MoveOnlyX ? *trans_colObject_y : *trans_colObject_x;
    walls.SetActive(true);
    list_fieldCol = TakeTilesOf(walls);
}

void FieldTileManager::OnUpdate() {
    // Empty until `Initialize` has run.
    if (!trans_player) return;
    if (scrollType == ScrollType::Free || scrollType == ScrollType::MoveOnlyX) {
        Scroll({0, &FieldTileObject::position_x, &FieldTileObject::Move_X}, fieldMoveDelta_x);
    }
    if (scrollType == ScrollType::Free || scrollType == ScrollType::MoveOnlyY) {
        Scroll({1, &FieldTileObject::position_y, &FieldTileObject::Move_Y}, fieldMoveDelta_y);
    }
}

void FieldTileManager::Scroll(const Axis& axis, float pitch) {
    const float ahead = trans_player->Position()[axis.index] - mapBasePosition[axis.index];
    if (std::abs(ahead) <= pitch) return;

    const auto positionOf = [&](const Ref<FieldTileObject>& tile) { return (*tile).*axis.position; };
    // Needs at least one tile in the list.
    const auto [lowest, highest] = std::ranges::minmax(list_fieldTileObejcts, {}, positionOf);
    const float step = ahead > 0 ? pitch : -pitch;
    // With a pitch of 32, tiles from -64 to 64 and the hero at 33, the column at -64 goes to 96
    // and the base moves to 32. One step is made per update, so a longer jump is caught up over
    // several.
    const float rear = positionOf(ahead > 0 ? lowest : highest);
    const float front = positionOf(ahead > 0 ? highest : lowest) + step;

    for (const auto* pieces : {&list_fieldTileObejcts, &list_fieldCol}) {
        for (const Ref<FieldTileObject>& piece : *pieces) {
            // Exact comparison works because tiles and wall pieces are laid and moved in whole
            // tiles from the same grid. `rear` and `front` are fixed before the loop, so moving
            // one piece does not change which others match.
            if (positionOf(piece) == rear) ((*piece).*axis.move)(front);
        }
    }
    mapBasePosition[axis.index] += step;
}

}  // namespace duskrun
