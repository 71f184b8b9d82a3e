#include "battle/hero/player_manager.h"
#include "battle/items/item_generator.h"
#include "battle/run/in_game_mission_manager.h"
#include "drive/run_setup.h"
#include "drive/tour.h"
#include "drive/tour/areas.h"
#include "enemies/enemy_generator.h"
#include "services/scene_names.h"

namespace duskrun {
namespace {

constexpr int kCorridorStage = 3;
constexpr int kClosedStage = 5;
constexpr Vec2 kThumb{760, 420};

Driver& StandAt(Tour& tour, int stage, Vec2 place) {
    Driver& driver = tour.Launch(kBattleScene);
    EnterRun(driver, {.stage = stage});
    UntilPlayBegins(driver);
    Player_Manager::Inst->GetNode().SetPosition(place);
    return driver;
}

}  // namespace

void TourField(Tour& tour) {
    StandAt(tour, 1, {0, 0});
    tour.Shot("floor_banner");
    tour.Shot("mission", 1.6f);
    ItemGenerator::Inst->SpawnGoalGate({0, -9});
    InGame_MissionManager::Inst->ProgressMission(0, true);
    tour.Shot("mission_complete_and_gate", 0.8f);

    Driver& late = StandAt(tour, 1, {0, 0});
    GameWatcher::Inst->gameTimer = static_cast<float>(GameWatcher::Inst->mFloorData->floorUpTime);
    EnemyGenerator::Inst->SkipEvent(GameWatcher::Inst->gameTimer);
    late.Until([] { return GameWatcher::Inst->bossCounter > 0; }, "the boss");
    InGame_MissionManager::Inst->leftTime = 1;
    tour.Shot("mission_in_boss_fight", 0.9f);
    tour.Shot("time_up", 0.5f);

    Driver& corridor = StandAt(tour, kCorridorStage, {12, 0});
    corridor.Press(kThumb);
    corridor.Move(kThumb + Vec2{80, 40});
    tour.Shot("corridor_and_stick", 4);

    StandAt(tour, kClosedStage, {-40, 40});
    tour.Shot("closed_corner", 4);
}

}  // namespace duskrun
