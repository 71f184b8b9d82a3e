/*
 * Works out the coordinates where item boxes may stand and draws random points from them.
 * `Initialize` takes the spacing for the stage's scroll type and fills the lists that stay fixed;
 * `CreatePositionList` then lays the lists that depend on the hero, and must run again when he has
 * moved on. Until it has run, a scrolling field has no points to draw.
 */
#include "battle/field/field_item_manager.h"

#include "battle/hero/player_manager.h"
#include "data/data_base.h"
#include "framework/random.h"

namespace duskrun {
namespace {

/// On each side of a closed field's middle.
constexpr int kMostColumns = 10;

// The list must not be empty; `Get_RandomBoxPosi` checks that before it draws.
int Draw(const std::vector<int>& list) {
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void FieldItemManager::Initialize(const StageData& stageData) {
    const SO_FieldBoxData& data = DataBase::Inst->mSO_FieldBoxData;
    type = stageData.scrollType;
    // Cleared first because not every type fills both lists. `MoveOnlyX` fills neither, and a draw
    // then gives none.
    list_posi_x.clear();
    list_posi_y.clear();
    if (type == ScrollType::Free) {
        duration_x = data.free_duration_x;
        duration_y = data.free_duration_y;
        distance_min = data.free_distance_min;
        distance_max = data.free_distance_max;
    } else if (type == ScrollType::MoveOnlyY) {
        // The columns are a fixed pair on this field, so the horizontal spacing goes unused.
        duration_x = -1;
        duration_y = data.moveY_duration_y;
        distance_min = data.moveY_distance_min;
        distance_max = data.moveY_distance_max;
        list_posi_x = {data.moveY_duration_x, -data.moveY_duration_x};
    } else if (type == ScrollType::InCollider) {
        for (int i = 0; i < kMostColumns; ++i) {
            const int x = data.col_MaxPoint_x - i * data.col_duration_x;
            // From a largest x of 40 with a spacing of 15 come 40, 25 and 10, each with its mirror
            // image. Stopping at zero keeps the middle from being listed twice; it is added once
            // below.
            if (x <= 0) break;
            list_posi_x.insert(list_posi_x.end(), {x, -x});
        }
        list_posi_x.push_back(0);
        list_posi_y = {data.col_MaxPoint_y, -data.col_MaxPoint_y};
    }
}

void FieldItemManager::CreatePositionList() {
    const Vec2 hero = Player_Manager::Inst->GetNode().Position();
    if (type == ScrollType::Free) list_posi_x = BandsAround(hero.x, duration_x);
    if (type == ScrollType::Free || type == ScrollType::MoveOnlyY) list_posi_y = BandsAround(hero.y, duration_y);
}

std::vector<int> FieldItemManager::BandsAround(float coordinate, int spacing) const {
    std::vector<int> points;
    if (spacing <= 0) return points;
    // For a hero at 25 and a spacing of 10 the cell is 2. With distances from 2 up to but not
    // including 4, the points are 0, 50, -10 and 60.
    const int cell = static_cast<int>(coordinate / static_cast<float>(spacing));
    for (int step = distance_min; step < distance_max; ++step) {
        points.insert(points.end(), {spacing * (cell - step), spacing * (cell + 1 + step)});
    }
    return points;
}

std::optional<Vec2Int> FieldItemManager::Get_RandomBoxPosi() const {
    if (list_posi_x.empty() || list_posi_y.empty()) return std::nullopt;
    return Vec2Int{Draw(list_posi_x), Draw(list_posi_y)};
}

// A type that has no flag here, such as `MoveOnlyX`, leaves `isActive` as it was set before.
bool ItemPosition::Initialize(ScrollType scrollType) {
    if (scrollType == ScrollType::Free) isActive = isFree;
    if (scrollType == ScrollType::MoveOnlyY) isActive = isMoveOnlyY;
    if (scrollType == ScrollType::InCollider) isActive = isInCollider;
    GetNode().SetActive(isActive);
    return isActive;
}

}  // namespace duskrun
