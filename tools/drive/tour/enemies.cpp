/*
 * Photographs enemies in three launches: a crowd, the first boss's arrival and death, and the
 * attacks of five bosses. Each launch goes through StartWatching, which stops the hero's attacks
 * and shields him, so that he neither thins out the enemies nor dies before the pictures. In the
 * last launch EnterBossPhase must come before VisitAttack, because it stops the spawner and clears
 * the field on which the bosses then appear one at a time.
 */
#include "battle/hero/player_hp.h"
#include "battle/hero/player_manager.h"
#include "battle/run/game_watcher.h"
#include "battle/run/in_game_mission_manager.h"
#include "drive/run_setup.h"
#include "drive/tour.h"
#include "drive/tour/areas.h"
#include "enemies/e_attack.h"
#include "enemies/e_controller.h"
#include "enemies/e_move.h"
#include "enemies/enemy_generator.h"
#include "services/scene_names.h"
#include "skills/player_attack_manager.h"

namespace duskrun {
namespace {

constexpr int kCrowdSize = 150;
constexpr int kFirstElite = 101;
constexpr int kFusebug = 9;
constexpr float kFirstBossTime = 180;

// The hero's position is read at each call, so the offset holds wherever he stands by then.
Vec2 NearHero(Vec2 offset) { return Player_Manager::Inst->GetNode().Position() + offset; }

/// The hero only looks on.
Driver& StartWatching(Tour& tour) {
    Driver& driver = tour.Launch(kBattleScene);
    EnterRun(driver, {});
    UntilPlayBegins(driver);
    Player_Manager::Inst->mPlayer_AttackManager->GameOver_AttackStop();
    // A count this high cannot run out during a visit, so hits do not end the run.
    Player_Manager::Inst->mPlayer_HP->barrierCount = std::numeric_limits<int>::max();
    driver.Wait(3);
    return driver;
}

void VisitCrowd(Tour& tour) {
    EnemyGenerator& spawner = *EnemyGenerator::Inst;
    const std::vector<int> kinds = CommonKinds();
    for (int i = 0; i < kCrowdSize; ++i) {
        const float place = static_cast<float>(i);
        // Turning by 137.5 degrees, about the golden angle, keeps the enemies from lining up in
        // spokes. The distance grows from 14 for the first to 14 + 149 / 7, about 35.3, for the
        // last, so the crowd forms a disc with a clear middle around the hero.
        spawner.Spawn(kinds[static_cast<size_t>(i) % kinds.size()],
                      NearHero(DirectionOf(137.5f * place) * (14 + place / 7)));
    }
    const Ref<E_controller> elite = spawner.Spawn(kFirstElite, NearHero({-8, 18}));
    const Ref<E_controller> fusebug = spawner.Spawn(kFusebug, NearHero({5, -8}));
    tour.Shot("crowd", 1);
    fusebug->EnemyDeathCall(0);
    tour.Shot("fuse", 0.4f);
    elite->EnemyDeathCall(0);
    tour.Shot("elite_death", 0.2f);
}

void VisitArena(Tour& tour, Driver& driver) {
    GameWatcher::Inst->gameTimer = kFirstBossTime;
    // The run's timer and the spawner's events move to the same time, so that the boss is due
    // without three minutes of play.
    EnemyGenerator::Inst->SkipEvent(kFirstBossTime);
    driver.Until([] { return GameWatcher::Inst->IsBossPhase(); }, "the arena");
    tour.Shot("arena", 1.2f);
    driver.Until([] { return GameWatcher::Inst->bossCounter > 0; }, "the boss");
    tour.Shot("boss_arrives", 0.2f);
    // A random pick finds the boss only while he is the one enemy to pick from, so nothing else
    // may be spawned before this.
    EnemyGenerator::Inst->Get_RandomEnemy_Cont()->EnemyDeathCall(0);
    tour.Shot("boss_death", 0.45f);
}

/// As in play, a boss fights once the floor's kill target is met, which takes the mission's panel away, on a field
/// cleared of other enemies, and his fight is the run's boss phase. The spawner is stopped, so the bosses are the
/// tour's own.
void EnterBossPhase(Driver& driver) {
    EnemyGenerator& spawner = *EnemyGenerator::Inst;
    spawner.GameOverCallBack();
    InGame_MissionManager& mission = *InGame_MissionManager::Inst;
    // The kill target can be met only once its mission is up, hence the wait before
    // ProgressMission.
    driver.Until([&] { return mission.InGameMissionReady(); }, "the kill mission");
    mission.ProgressMission(0, true);
    for (const Ref<E_controller>& enemy : spawner.list_enemyCont) {
        // The list can also hold enemies that are spent or dead; skipping them keeps a death from
        // being called twice.
        if (!enemy->isReusable && enemy->Get_isAlive()) enemy->EnemyDeathCall(0);
    }
    GameWatcher::Inst->BossButtle_Start(true);
    // The banner would otherwise still be showing in the first boss's pictures.
    driver.Until([&] { return !mission.missionClearObj->IsActiveSelf(); }, "the mission's banner to go");
}

/// The warning before one of the enemy's attacks, and the attack.
void VisitAttack(Tour& tour, Driver& driver, int enemyId, size_t attack) {
    const Ref<E_controller> enemy = EnemyGenerator::Inst->Spawn(enemyId, NearHero({8, -11}));
    enemy->mE_Move->moveSpeed = 0;
    // `attack` is an index into the enemy's own list, and `at` throws if he has fewer attacks. The
    // pointer is taken before the list is cut down to that one entry, after which the start below
    // has no other attack to choose.
    const AttackUnitData* unit = enemy->mE_Attack->attackUnitAllDatas.at(attack);
    enemy->mE_Attack->attackUnitAllDatas = {unit};
    enemy->mE_Attack->Attack_BulletStart();
    driver.Until("Warning/Look");
    tour.Shot(fmt::format("warning_{}", enemyId), 0.6f);
    // The waits add up: this picture comes about 1.9 seconds after the warning appeared, 0.6 and
    // then 1.3.
    tour.Shot(fmt::format("attack_{}", enemyId), 1.3f);
    // The boss is halted and hidden rather than killed, so that no death scene runs into the
    // pictures of the next one.
    enemy->PlayerDead_GameEndCall();
    enemy->GetNode().SetActive(false);
    EnemyGenerator::Inst->GameOverCallBack();
}

}  // namespace

void TourEnemies(Tour& tour) {
    StartWatching(tour);
    VisitCrowd(tour);
    VisitArena(tour, StartWatching(tour));

    Driver& driver = StartWatching(tour);
    EnterBossPhase(driver);
    // Enemy id and attack index: {201, 1} shows the second attack in the list of enemy 201.
    for (const auto& [boss, attack] : {std::pair{201, 1u}, {202, 0u}, {203, 1u}, {208, 0u}, {210, 0u}}) {
        VisitAttack(tour, driver, boss, attack);
    }
}

}  // namespace duskrun
