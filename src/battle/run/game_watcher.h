#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/stage_tables.h"
#include "framework/singleton.h"

namespace duskrun {

struct RunParameters;
struct S_EquipItemData;
struct StagePlayingData;

/// Runs one floor of a run: it starts or resumes it, keeps the stage timer and the loot, opens the gate, and ends the
/// run in a clear, a failure or a give-up. Every floor is a scene load of its own, carried over by the run snapshot.
///
/// game_watcher.cpp holds the start, game_watcher_floor.cpp the play, and game_watcher_end.cpp the endings.
class GameWatcher : public SingletonComponent<GameWatcher> {
public:
    enum class GameState { Loading, Ready, InGaming, InBossButtle, AfterBossBattle, Pause, GameOver, ClearResult };
    enum class GameOverReason { None, Death, TimeOver, GiveUp };

    /// As `inGameMissionTimer`: the countdown starts from the full limit.
    static constexpr int kWholeMissionTime = -1;

    GameState currentGameState = GameState::Loading;
    /// Play stops: at the gate, at the failure result and at a give-up.
    Event<> event_gameOver;

    /// The stage timer, in seconds. It runs on across the floors.
    float gameTimer = 0;
    /// The last whole second that was handled.
    int gameTimerChecker = 0;
    /// How far the stage has come, from 0 to 1.
    float gameTimerRate = 0;
    int secondCounter = 0;
    int minuteCounter = 0;
    /// The speed of the whole run. Every change of the time scale goes through it.
    float timeScaleRate = 1;

    float getCoin = 0;
    float getEquip = 0;
    float getEnhanceItem = 0;
    int killCount = 0;
    /// Elites count too.
    int killCountBoss = 0;
    /// Offers made, whatever the answer was.
    int continueCount = 0;
    /// Bosses alive.
    int bossCounter = 0;
    int continueMaxCount = 2;
    bool bossBattleStarted = false;

    int stageNumber = 0;
    /// The three rows are null until the run has been loaded, a frame into the scene.
    const StageData* mStageData = nullptr;
    const FloorData* mFloorData = nullptr;
    int floorNumber = 0;
    int challengeLevel = 0;
    bool isAlreadyCleared = false;
    const ChallengeLevelData* mChallengeLevelData = nullptr;
    /// The equipment that the run's reward gave, for the result screen.
    std::vector<std::shared_ptr<S_EquipItemData>> list_GetEquipData;

    /// Equipment may react to every so many kills, and to this percentage of single kills.
    int duration_enemyDestroy = 200;
    int rate_enemyDestroy = 5;
    bool isSpawnGoalGate = false;
    bool fixedOpenGoalGate = false;
    int inGameMissionProgress = 0;
    /// Seconds left.
    int inGameMissionTimer = 0;
    GameOverReason gameOverReason = GameOverReason::None;
    Vec2 bossSpawnPos{0, 0};

    /// Waves or a boss are being fought.
    bool IsPlaying() const {
        return currentGameState == GameState::InGaming || currentGameState == GameState::InBossButtle;
    }
    bool IsBossPhase() const { return currentGameState == GameState::InBossButtle; }
    /// The run has failed, been given up or been cleared.
    bool HasEnded() const {
        return currentGameState == GameState::GameOver || currentGameState == GameState::ClearResult;
    }
    /// `event_gameOver` has been raised: nothing may hurt, kill or revive the hero on this floor any more.
    bool IsPlayStopped() const { return playStopped_; }

    /// Such as "12" or "12A".
    std::string StageNumWithChallengeLevel() const;
    /// Such as "S12A-F2-P0".
    std::string AnalyticsMissionId() const;

    /// What the analytics events say about the run at this moment.
    RunParameters AnalyticsParameters() const;
    /// Sends a design event about this floor: its first two dimensions are the stage and the floor.
    void SendFloorEvent(const std::string& name, std::vector<std::string> details) const;

    Task<> Initialize();
    /// 0 stops time, 1 lets it run.
    void TimeScaleChange(float scale);
    void TimeRateChange(float rate) { timeScaleRate = rate; }
    Task<> TimeScaleChange_duration(float scale, int duration);
    int Get_TimerMinite() const { return minuteCounter; }
    int Get_TimerSecond() const { return secondCounter; }

    /// Writes the run snapshot, unless the hero is dead or play has stopped.
    void SaveTemporary();
    void KillCounterMod(int addCount, Node& eneTrans);
    void KillCounterMod_Boss(int addCount);
    void BossButtle_Start(bool isBossButtle);
    void BossButtle_CountSet(int deltaCount);
    void GetCoinMod(float addCount);
    void GetEquipItem(int count) { getEquip += static_cast<float>(count); }
    void GetEnhanceItem(int count) { getEnhanceItem += static_cast<float>(count); }
    void FixedOpenGoalGate() { fixedOpenGoalGate = true; }
    void OnEnterToGate();
    /// Loads the battle scene again behind the closing transition.
    Task<> GameSceneLoadCall();

    /// The hero has died: equipment revives him, or a continue is offered, or the run fails.
    Task<> GameOverCall(GameOverReason reason);
    Task<> Revival_ToGameRestart(float hpRate);
    Task<> GameOverToResult(bool isWait);
    Task<> GameClearCall();
    /// Turns the loot into the reward list that the home scene pays out.
    void ClearItemCreateAndSave(bool isClear);
    void MissionData_Save();
    Task<> GameEnd_ToHome();
    /// Gives the run up. Nothing is granted or counted.
    Task<> Pause_GameEndToHome();
    Task<> ChangeScene_ToHome();
    void DEBUG_StageReload_ManagersResetCall() { StopPlay(); }
    void PauseCall() {}

private:
    void OnSingletonAwake() override {}
    void OnStart() override { Initialize(); }
    void OnUpdate() override;

    /// False, with nothing set up, when the tables lack one of the three rows.
    bool LoadStage(int stage, int floor, int level);
    void Resume(const std::shared_ptr<StagePlayingData>& snapshot);
    Task<> StartNewRun();
    void OpenBriefings();
    void BeginPlay();

    void SetClock(int second);
    void OnWholeSecond(int second);
    Task<> OpenGate();
    void WriteSnapshot();
    void StopPlay();
    void PlayMusic();

    void RecordResult(bool isClear);
    void SendLevelEnd(int endTime) const;
    Task<> LeaveTo(std::string scene);
    Task<> CloseCurtain();

    bool playStopped_ = false;
    bool goingHome_ = false;
};

}  // namespace duskrun
