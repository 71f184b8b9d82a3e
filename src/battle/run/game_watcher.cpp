/*
 * Brings a run from loading to play, and keeps its time scale and the figures sent to analytics.
 * Initialize waits for the save, loads the tables of a saved or a chosen stage, sets up the hero,
 * plays the opening and then calls OpenBriefings and BeginPlay. It is a coroutine, so other code
 * runs between its steps and may stop the play before it ends. The tables have to be loaded first,
 * as the later steps read their rows without checking them again.
 */
#include "battle/run/game_watcher.h"

#include "battle/field/camera_manager.h"
#include "battle/field/digable_rock_manager.h"
#include "battle/field/field_manager.h"
#include "battle/hero/player_level_cont.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"
#include "battle/items/item_generator.h"
#include "battle/run/daily_challenge_manager.h"
#include "battle/run/in_game_mission_manager.h"
#include "data/data_base.h"
#include "enemies/enemy_generator.h"
#include "persistence/save_loader.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/publisher_analytics.h"
#include "services/scene_names.h"
#include "ui/battle/ui_around_effect_manager.h"
#include "ui/battle/ui_briefings.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

constexpr int kBeforeOpeningMs = 500;
constexpr int kAfterOpeningMs = 750;
constexpr float kOpeningZoomSeconds = 4;

}  // namespace

Task<> GameWatcher::Initialize() {
    currentGameState = GameState::Loading;
    isSpawnGoalGate = false;
    co_await NextFrame();  // every start hook of the scene comes first
    co_await WaitUntil([] { return SaveLoader::Inst->playerSaveData_Loaded != nullptr; });

    const Ref<SaveLoader> save = SaveLoader::Inst;
    // A saved run goes on at its own stage and floor; without one, the selected stage starts at
    // floor 1.
    const auto snapshot = save->Get_StagePlayingData();
    const PlayerSaveData& player = save->Player();
    const bool loaded = snapshot ? LoadStage(snapshot->stageNumber, snapshot->floorNumber, snapshot->challengeLevel)
                                 : LoadStage(player.isExStage ? player.exStageNum : player.selectedStageNum, 1,
                                             player.selectedChallengeLevel);
    if (!loaded) {
        LogError("The run cannot start: the tables lack its stage, floor or challenge level.");
        // Deleted so that the next start does not try to resume the same unusable run.
        save->Delete_StagePlayingData();
        World::Current().LoadScene(kHomeScene);
        co_return;
    }
    if (snapshot) {
        Resume(snapshot);
    } else {
        co_await StartNewRun();
    }

    // A stage cleared at level 2 counts as cleared at 0, 1 and 2. This comes before
    // AnalyticsParameters, which reads it.
    isAlreadyCleared = save->Get_stageData(stageNumber)->clearLevel >= challengeLevel;
    if (AnalyticsManager::Inst) {
        RunParameters run = AnalyticsParameters();
        run.heroLevel = snapshot ? snapshot->playerLevel : 1;  // the hero is still being set up
        AnalyticsManager::Inst->SendEvent_level_start(run);
    }
    DigableRockManager::Inst->Init();

    co_await DelayUnscaled(kBeforeOpeningMs);
    co_await UI_Manager::Inst->mUI_AroundEffectManager->EffectOn_InitializeAnim(false);
    co_await DelayUnscaled(kAfterOpeningMs);
    if (playStopped_) co_return;

    OpenBriefings();
    BeginPlay();
}

// Touches the managers only when all three rows exist. The item generator comes last because its
// first boxes need the field and the challenge level.
bool GameWatcher::LoadStage(int stage, int floor, int level) {
    const SO_StageData& stages = DataBase::Inst->mSO_StageData;
    stageNumber = stage;
    floorNumber = floor;
    challengeLevel = level;
    mStageData = stages.Get_StageData(stage);
    mFloorData = stages.GetFloorData(stage, floor);
    mChallengeLevelData = stages.Get_ChallengeLevelData(stage, level);
    if (!mStageData || !mFloorData || !mChallengeLevelData) return false;

    CameraManager::Inst->Initialize(*mStageData);
    FieldManager::Inst->Initialize(*mStageData);
    ItemGenerator::Inst->Initialize();
    return true;
}

// The mission's progress and timer are only stored here; BeginPlay hands them to the mission
// manager.
void GameWatcher::Resume(const std::shared_ptr<StagePlayingData>& snapshot) {
    SaveLoader::Inst->Save_StagePlayingData_LoadCountUp();
    Player_Manager::Inst->Initialize(snapshot);
    TimeScaleChange(1);

    gameTimer = static_cast<float>(snapshot->timer);
    SetClock(snapshot->timer);
    getCoin = snapshot->getCoin;
    getEquip = snapshot->getEquip;
    getEnhanceItem = snapshot->getEnhanceItem;
    killCount = snapshot->killCount;
    killCountBoss = snapshot->killCountBoss;
    continueCount = snapshot->continueCount;
    inGameMissionProgress = snapshot->inGameMissionProgress;
    inGameMissionTimer = snapshot->inGameMissionTimer;
    UI_Manager::Inst->UI_Header_KillCountMod(killCount);
    UI_Manager::Inst->UI_Header_CoinMod(static_cast<int>(getCoin));
}

// Initialize awaits this before it reports the run, so the play count is saved before
// AnalyticsParameters reads it.
Task<> GameWatcher::StartNewRun() {
    Player_Manager::Inst->Initialize(nullptr);
    TimeScaleChange(1);
    inGameMissionTimer = kWholeMissionTime;
    co_await SaveLoader::Inst->Save_TotalPlayCount();
    PublisherAnalytics::LevelStarted(stageNumber);
}

// Does not wait for a briefing to be closed: BeginPlay follows at once, and the time scale of 0
// holds the game still. The daily challenge comes second, so a challenge level without darkness
// cannot undo its Darkness debuff.
void GameWatcher::OpenBriefings() {
    UI_Manager& ui = *UI_Manager::Inst;
    if (mChallengeLevelData->challengeLevel != 0) {
        TimeScaleChange(0);
        ui.mUI_ChallengeLevelInfo->Initialize_Activate(true, *mChallengeLevelData);
        ui.AroundEffect_DarknessActivate(mChallengeLevelData->darkness == 1);
    }
    if (mStageData->stageType == StageType::daily_Challenge) {
        DailyChallengeManager& challenge = GetNode().GetOrAdd<DailyChallengeManager>();
        challenge.Initialize();
        // Has to follow Initialize, because the FastTime debuff sets the time running.
        TimeScaleChange(0);
        ui.mUI_DailyChallengeInfo->Initialize_Activate(true, challenge);
    }
}

void GameWatcher::BeginPlay() {
    list_GetEquipData.clear();
    currentGameState = GameState::InGaming;
    PublisherAnalytics::GameplayStarted();
    SendFloorEvent("floor_started", {"0"});
    PublisherAnalytics::MissionStarted(AnalyticsMissionId());

    EnemyGenerator::Inst->Initialize(*mStageData);
    Player_Manager::Inst->mPlayer_PowerManager->event_PowerLevelUp.Raise();
    PlayMusic();
    CameraManager::Inst->PlayerCamera_ZoomPositionSet(kOpeningZoomSeconds);
    InGame_MissionManager::Inst->DoMissionStart(inGameMissionProgress, inGameMissionTimer);
}

void GameWatcher::PlayMusic() {
    const SO_SoundData& sounds = DataBase::Inst->mSO_SoundData;
    if (IsBossPhase()) {
        sounds.BGMPlay_IngameBoss(mStageData->BGM_boss);
    } else {
        sounds.BGMPlay_Ingame_Normal(mStageData->BGM_normal);
    }
}

// With a timeScaleRate of 1.5, a scale of 1 runs at 1.5, and 0 still stops time.
void GameWatcher::TimeScaleChange(float scale) { Time::SetScale(timeScaleRate * scale); }

// Uses the scale as given, without timeScaleRate. The wait is unscaled, as a scale of 0 would
// otherwise hold it for ever. Afterwards time runs at the run's normal speed, not at the scale
// from before the call.
Task<> GameWatcher::TimeScaleChange_duration(float scale, int duration) {
    Time::SetScale(scale);
    co_await DelayUnscaled(duration);
    TimeScaleChange(1);
}

// Stage 12 at level 2 becomes "12B". A level outside 1 to 3 adds no letter, which also keeps the
// index within the text.
std::string GameWatcher::StageNumWithChallengeLevel() const {
    std::string name = std::to_string(stageNumber);
    if (challengeLevel >= 1 && challengeLevel <= 3) name += "ABC"[challengeLevel - 1];
    return name;
}

// Stage 12 at level 2 on floor 1 gives "S12B-F1-P0", with P1 once the boss battle has started.
std::string GameWatcher::AnalyticsMissionId() const {
    return fmt::format("S{}-F{}-P{:d}", StageNumWithChallengeLevel(), floorNumber, bossBattleStarted);
}

// The clearState is 2 if the stage was already cleared when the run began, else 1 in the clear
// result and 0 at other times.
RunParameters GameWatcher::AnalyticsParameters() const {
    const int clearedNow = currentGameState == GameState::ClearResult ? 1 : 0;
    return {.stage = stageNumber,
            .challengeLevel = challengeLevel,
            .heroLevel = Player_Manager::Inst->mPlayer_LevelCont->Level,
            .endTime = gameTimerChecker,
            .runsStarted = SaveLoader::Inst->Get_TotalPlayCount(),
            .runsEnded = SaveLoader::Inst->Get_TotalEndCount(),
            .clearState = isAlreadyCleared ? 2 : clearedNow};
}

// Puts the stage and floor in front: a detail of "0" on floor 1 of stage 12 is sent as "12", "1",
// "0". The list is taken by value, so the caller's stays as it was.
void GameWatcher::SendFloorEvent(const std::string& name, std::vector<std::string> details) const {
    details.insert(details.begin(), {StageNumWithChallengeLevel(), std::to_string(floorNumber)});
    PublisherAnalytics::DesignEvent(name, details);
}

}  // namespace duskrun
