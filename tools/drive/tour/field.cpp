/*
 * Photographs the battlefield in five launches: the floor's banner, mission and gate, a mission
 * running out during a boss fight, a corridor, the corner of a closed stage, and a rock being dug.
 * Each launch goes through StandAt, which sets the hero down at a chosen place once play has
 * begun, so no picture depends on walking there. The scenes are then brought about through the
 * game's singletons.
 */
#include "battle/field/digable_rock.h"
#include "battle/field/digable_rock_manager.h"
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
/// Within the hero's reach of a rock, and outside its cell.
constexpr float kBesideRock = 4.4f;
constexpr float kBannerSeconds = 2.5f;

Driver& StandAt(Tour& tour, int stage, Vec2 place) {
    Driver& driver = tour.Launch(kBattleScene);
    EnterRun(driver, {.stage = stage});
    UntilPlayBegins(driver);
    Player_Manager::Inst->GetNode().SetPosition(place);
    return driver;
}

/// The hero steps up to the nearest rock of the field and digs it, and it drops what it held.
void VisitDigging(Tour& tour) {
    // The floor's banner is waited out first, so that it does not cover the digging.
    StandAt(tour, 1, {0, 0}).Wait(kBannerSeconds);
    const auto& rocks = DigableRockManager::Inst->list;
    const auto nearest = std::ranges::min_element(rocks, {}, [](const Ref<DigableRock>& rock) {
        return Length(rock->GetNode().Position() - Player_Manager::Inst->GetNode().Position());
    });
    // min_element answers end() for an empty list, so this check must come before `nearest` is
    // followed.
    if (nearest == rocks.end()) throw DriveError("The field has no rocks to dig");
    // The hero needs no tap to dig, only to be near enough. The pictures therefore count from this
    // move: 0.45 seconds after it, and about 0.95.
    Player_Manager::Inst->GetNode().SetPosition((*nearest)->GetNode().Position() + Vec2{kBesideRock, 0});
    tour.Shot("digging", 0.45f);
    tour.Shot("dug", 0.5f);
}

}  // namespace

void TourField(Tour& tour) {
    StandAt(tour, 1, {0, 0});
    tour.Shot("floor_banner");
    tour.Shot("mission", 1.6f);
    // The gate is placed before the mission is completed, so that one picture shows both.
    ItemGenerator::Inst->SpawnGoalGate({0, -9});
    InGame_MissionManager::Inst->ProgressMission(0, true);
    tour.Shot("mission_complete_and_gate", 0.8f);

    Driver& late = StandAt(tour, 1, {0, 0});
    GameWatcher::Inst->gameTimer = static_cast<float>(GameWatcher::Inst->mFloorData->floorUpTime);
    EnemyGenerator::Inst->SkipEvent(GameWatcher::Inst->gameTimer);
    late.Until([] { return GameWatcher::Inst->bossCounter > 0; }, "the boss");
    // With one second left, the first picture comes after 0.9 seconds, just before the end, and
    // the second after 1.4, when the time is up.
    InGame_MissionManager::Inst->leftTime = 1;
    tour.Shot("mission_in_boss_fight", 0.9f);
    tour.Shot("time_up", 0.5f);

    Driver& corridor = StandAt(tour, kCorridorStage, {12, 0});
    corridor.Press(kThumb);
    // The finger goes from (760, 420) to (840, 460) and is not lifted, so the stick stays pushed
    // for the four seconds before the picture.
    corridor.Move(kThumb + Vec2{80, 40});
    tour.Shot("corridor_and_stick", 4);

    StandAt(tour, kClosedStage, {-40, 40});
    tour.Shot("closed_corner", 4);

    VisitDigging(tour);
}

}  // namespace duskrun
