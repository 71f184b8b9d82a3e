/*
 * Plays the floor from its first second to the gate. `OnUpdate` moves the stage timer, and its
 * whole seconds bring item boxes, equipment triggers and snapshots. Kills, coins and boss counts
 * arrive from outside and change the counters and the state that the timer obeys. Once the last
 * boss is gone the timer may pass the floor's end, which opens the gate. Entering it either clears
 * the run or writes a snapshot for the next floor and loads the battle scene again.
 */
#include "battle/field/digable_rock_manager.h"
#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "battle/hero/player_manager.h"
#include "battle/items/item_generator.h"
#include "battle/run/game_watcher.h"
#include "battle/run/in_game_mission_manager.h"
#include "framework/random.h"
#include "persistence/save_loader.h"
#include "services/analytics/publisher_analytics.h"
#include "services/scene_names.h"
#include "services/sound/sound_cont.h"
#include "ui/battle/ui_manager.h"
#include "ui/battle/ui_treasure_open_mod.h"

namespace duskrun {
namespace {

using CheckType = SO_EquipRaritySkill::CheckType;

constexpr int kSecondsPerMinute = 60;
constexpr int kBoxPeriod = 20;
constexpr int kBoxesAtOnce = 3;
/// The snapshot is written at this second of every period.
constexpr int kSnapshotPeriod = 15;
// With a period of 15 this means seconds 5, 20, 35 and 50 of each minute.
constexpr int kSnapshotSecond = 5;
/// Stage seconds from the floor's end to the gate.
constexpr int kGateDelay = 2;
constexpr int kGateAfterTreasureMs = 500;

// `enemy` stays null for triggers that concern no single enemy.
void TellEquipment(CheckType trigger, Node* enemy = nullptr) {
    Player_Manager::Inst->mPlayer_EquipRaritySkillManager->StartCheck(trigger, enemy);
}

}  // namespace

// The timer halts at the floor's end until the boss is beaten. With a `floorUpTime` of 300 it
// waits at about 300 through the boss fight, then runs on, and the gate opens at 302. `Loading`
// must be ruled out first, as the table rows are still null then.
void GameWatcher::OnUpdate() {
    if (currentGameState == GameState::Loading) return;
    const auto floorEnd = static_cast<float>(mFloorData->floorUpTime);
    if (currentGameState != GameState::AfterBossBattle && gameTimer >= floorEnd) return;

    gameTimer += Time::Delta();
    const int second = std::min(static_cast<int>(gameTimer), mStageData->clearTimeCount);
    // Runs once per change of the second. If the timer jumps from 100 to 280, the seconds between
    // are not made up for. Past the floor's end the clock stands still, although the timer runs
    // on.
    if (second != gameTimerChecker && gameTimer < floorEnd) OnWholeSecond(second);

    if (!isSpawnGoalGate && (fixedOpenGoalGate || gameTimer >= floorEnd + kGateDelay)) OpenGate();
}

void GameWatcher::SetClock(int second) {
    gameTimerChecker = second;
    secondCounter = second % kSecondsPerMinute;
    minuteCounter = second / kSecondsPerMinute;
}

// Several triggers can share a second: 60 brings boxes and both equipment checks, while 20 brings
// boxes and a snapshot.
void GameWatcher::OnWholeSecond(int second) {
    SetClock(second);
    gameTimerRate = gameTimer / static_cast<float>(mStageData->clearTimeCount);

    if (second % kBoxPeriod == 0) ItemGenerator::Inst->CreateItemBox(kBoxesAtOnce);
    if (second % 30 == 0) TellEquipment(CheckType::at30sec);
    if (second % 60 == 0) TellEquipment(CheckType::at60sec);
    if (second % kSnapshotPeriod == kSnapshotSecond) SaveTemporary();
}

void GameWatcher::SaveTemporary() {
    // Either snapshot would be a trap: an ended run could pay again, and a dead hero could never be hurt or healed.
    if (playStopped_ || Player_Manager::Inst->IsDead()) return;

    const InGame_MissionManager& mission = *InGame_MissionManager::Inst;
    inGameMissionProgress = mission.currentProgress;
    // Until the mission is ready its `leftTime` is only a starting value, so the time already held
    // here is kept.
    if (mission.inGameMissionReady) inGameMissionTimer = static_cast<int>(mission.leftTime);
    WriteSnapshot();
}

// Does not check whether play has stopped, because `OnEnterToGate` needs it just after `StopPlay`.
// Other callers should use `SaveTemporary`.
void GameWatcher::WriteSnapshot() {
    StagePlayingData snapshot{.stageNumber = stageNumber,
                              .floorNumber = floorNumber,
                              .challengeLevel = challengeLevel,
                              .timer = static_cast<int>(gameTimer),
                              .getCoin = getCoin,
                              .getEquip = getEquip,
                              .getEnhanceItem = getEnhanceItem,
                              .killCount = killCount,
                              .killCountBoss = killCountBoss,
                              .continueCount = continueCount,
                              .inGameMissionProgress = inGameMissionProgress,
                              .inGameMissionTimer = inGameMissionTimer};
    Player_Manager::Inst->FillSnapshot(snapshot);
    SaveLoader::Inst->Save_StagePlayingData(std::move(snapshot));
}

void GameWatcher::KillCounterMod(int addCount, Node& eneTrans) {
    killCount += addCount;
    InGame_MissionManager::Inst->ProgressMission(addCount, false);
    UI_Manager::Inst->UI_Header_KillCountMod(killCount);
    // Fires on exact multiples, such as 200 and 400 kills. The check below is a separate roll for
    // this one enemy, at 5 in 100 by default.
    if (killCount % duration_enemyDestroy == 0) TellEquipment(CheckType::atDestroyEnemy_200times);
    if (Random::Range(0, 100) < rate_enemyDestroy) TellEquipment(CheckType::atDestroyEnemy, &eneTrans);
    SaveLoader::Inst->CheckPointAnalytics(CheckpointEnum::first_enemy_kill);
}

// Counts the kill but does not end the fight; `BossButtle_CountSet` does that.
void GameWatcher::KillCounterMod_Boss(int addCount) {
    killCountBoss += addCount;
    TellEquipment(CheckType::atDestroyBoss);
    SaveLoader::Inst->CheckPointAnalytics(CheckpointEnum::first_boss_clear);
}

void GameWatcher::GetCoinMod(float addCount) {
    getCoin += addCount;
    // The header shows whole coins, while `getCoin` keeps the fraction and goes on adding to it.
    UI_Manager::Inst->UI_Header_CoinMod(static_cast<int>(getCoin));
}

void GameWatcher::BossButtle_Start(bool isBossButtle) {
    // Without this, a boss that falls after the run has ended would put the state back into play.
    if (HasEnded()) return;
    currentGameState = isBossButtle ? GameState::InBossButtle : GameState::AfterBossBattle;
    PlayMusic();
    if (isBossButtle) {
        // Stays true after the boss falls: the mission reads it so as not to call him again, and
        // the failure event reports it.
        bossBattleStarted = true;
        SendFloorEvent("floor_started", {"1"});
        PublisherAnalytics::MissionStarted(AnalyticsMissionId());
    } else {
        Log("Boss Destroy !!! bossMode END!");
        SoundCont::Inst->PlaySE_Event(SO_SoundData::Event::bossDead);
    }
}

// Of two bosses, the first to fall leaves 1 and the fight goes on; the second leaves 0 and ends
// it. The count does not go below 0.
void GameWatcher::BossButtle_CountSet(int deltaCount) {
    bossCounter = std::max(bossCounter + deltaCount, 0);
    if (bossCounter > 0) return;
    UI_Manager::Inst->BossHP_NotActivate();
    BossButtle_Start(false);
}

Task<> GameWatcher::OpenGate() {
    // Set before the first wait, since `OnUpdate` would otherwise start another gate in the next
    // frame.
    isSpawnGoalGate = true;
    DigableRockManager::Inst->RemoveAllSpecialWalls();
    // The gate waits until no boss treasure is left and the treasure panel is closed.
    co_await WaitUntil([] {
        return ItemGenerator::Inst->bossTreasures.empty() &&
               !UI_Manager::Inst->mUI_TreasureOpenMod->IsActiveAndEnabled();
    });
    co_await Delay(kGateAfterTreasureMs);
    ItemGenerator::Inst->SpawnGoalGate(bossSpawnPos);
}

void GameWatcher::OnEnterToGate() {
    if (playStopped_) return;
    // Sent before `floorNumber` goes up, so that the events name the floor just finished.
    SendFloorEvent("floor_completed", {"1"});
    PublisherAnalytics::MissionCompleted(AnalyticsMissionId());
    StopPlay();
    if (mFloorData->isLastFloor) {
        GameClearCall();
        return;
    }

    ++floorNumber;
    inGameMissionProgress = 0;
    inGameMissionTimer = kWholeMissionTime;
    // The timer ran on while the gate was opening and the hero walked to it. Setting it back, say
    // from 309 to 300, starts the next floor exactly where this one ended.
    gameTimer = static_cast<float>(mFloorData->floorUpTime);
    WriteSnapshot();
    GameSceneLoadCall();
}

Task<> GameWatcher::GameSceneLoadCall() { return LeaveTo(kBattleScene); }

void GameWatcher::StopPlay() {
    // The flag goes first, so that listeners already find `IsPlayStopped()` true.
    playStopped_ = true;
    event_gameOver.Raise();
}

}  // namespace duskrun
