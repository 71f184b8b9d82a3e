/*
 * Runs the floor's kill mission as a race between a count and a countdown. `DoMissionStart` loads
 * the row and starts the clock, `OnUpdate` lets it run down, and `ProgressMission` adds the kills
 * that `GameWatcher` reports. Enough kills lead to `Complete`, which moves the stage on to its
 * boss; no time left leads to `TimeUp`, which kills the hero. `isStartTimer` and `isClear` decide
 * what `OnUpdate` does, and `Restert` sets the clock going again after a revival.
 */
#include "battle/run/in_game_mission_manager.h"

#include "battle/hero/player_manager.h"
#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "enemies/enemy_generator.h"
#include "engine/anim/clip_player.h"
#include "engine/ui/text.h"
#include "framework/helpers/texts.h"
#include "persistence/save_loader.h"
#include "services/analytics/publisher_analytics.h"
#include "skills/player_attack_manager.h"
#include "ui/battle/ui_header.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

constexpr int kFloorBannerMs = 1500;
constexpr float kClearBannerSeconds = 5;
constexpr float kLeastTimeAfterRevival = 60;

// The mission's banner, title and count read the same in every language.
constexpr const char* kFloorText = "Floor {0}";
constexpr const char* kTitleText = "Beat {0} enemies before time's up!";
constexpr const char* kRemainText = "({0} remain)";

void ShowNumber(Text& text, std::string_view format, int number) {
    text.SetText(ReplaceAll(std::string(format), "{0}", std::to_string(number)));
}

}  // namespace

void InGame_MissionManager::OnStart() {
    for (const Ref<Node>& part : {missionObj, missionClearObj, otherTextObj}) part->SetActive(false);
}

Task<> InGame_MissionManager::DoMissionStart(int progress, int timer) {
    UI_Manager::Inst->mUI_Header->TimerModify("--", "--", false);
    currentProgress = progress;
    currentStage = GameWatcher::Inst->stageNumber;
    currentFloor = GameWatcher::Inst->floorNumber;
    const InGameMissionData* row =
        DataBase::Inst->mSO_InGameMissionData.GetInGameMissionData(currentStage, currentFloor);
    // Without a row the method ends before the countdown starts, and `inGameMissionReady` stays
    // false.
    if (!row) {
        LogError("Stage {} has no mission for floor {}.", currentStage, currentFloor);
        co_return;
    }
    currentMissionData = *row;
    ShowTexts();

    otherTextObj->SetActive(true);
    co_await Delay(kFloorBannerMs);
    otherTextObj->SetActive(false);

    missionObj->SetActive(true);
    isStartTimer = true;
    isClear = false;
    // A resumed floor passes the seconds it had left, such as 42. A new one passes
    // `kWholeMissionTime`, which is -1, and gets the row's limit.
    leftTime = static_cast<float>(timer > 0 ? timer : currentMissionData.timeLimit);
    anim->Play();
    // Adds nothing but tests the resumed progress, so a floor saved with 50 of 50 kills completes
    // at once. `isClear` must be false by now, or the call would return early.
    ProgressMission(0, false);
    // From here on `SaveTemporary` takes `leftTime` over into the snapshot.
    inGameMissionReady = true;
}

void InGame_MissionManager::OnUpdate() {
    if (!isStartTimer) return;
    // After success the countdown stands still, and only the banner's time runs.
    if (isClear) {
        clearObjHideTimer -= Time::Delta();
        missionClearObj->SetActive(clearObjHideTimer >= 0);
        return;
    }
    // Once the hero has entered the gate, time can no longer run out on him.
    if (GameWatcher::Inst->IsPlayStopped()) return;

    const bool wasWarning = leftTime < kWarningTime;
    leftTime -= Time::Delta();
    if (leftTime < 0) TimeUp();
    // Also right after `TimeUp`: a `leftTime` of -0.01 is cut to 0, so the header ends on 00:00.
    ShowCountdown();
    // On the first stage the hero hits harder when time is short.
    if (!wasWarning && leftTime < kWarningTime) {
        Player_Manager::Inst->mPlayer_AttackManager->EquipRaritySkillMod_PamameterUpdate();
    }
}

void InGame_MissionManager::TimeUp() {
    timeUpObj->SetActive(true);
    missionObj->SetActive(false);
    // Keeps the next frames from killing the hero again; `Restert` turns it back on.
    isStartTimer = false;
    Player_Manager::Inst->PlayerDeathCall(GameWatcher::GameOverReason::TimeOver);
}

void InGame_MissionManager::ShowCountdown() {
    const int seconds = static_cast<int>(leftTime);
    // Texts and colour change only with the whole second: 95.4 shows 01:35 until it falls below
    // 95.
    if (seconds == std::exchange(shownSecond_, seconds)) return;
    const bool limitSoon = leftTime < kWarningTime;
    UI_Manager::Inst->mUI_Header->TimerModify(fmt::format("{:02}", seconds / 60), fmt::format("{:02}", seconds % 60),
                                              limitSoon);
    targetNumText->color = limitSoon ? Color::Red() : Color::White();
}

void InGame_MissionManager::ShowTexts() {
    ShowNumber(*otherText, kFloorText, currentFloor);
    ShowNumber(*titleText, kTitleText, currentMissionData.requireCount);
    ShowNumber(*targetNumText, kRemainText, currentMissionData.requireCount - currentProgress);
}

// `force` completes the mission whatever the count is. Kills after completion are ignored here,
// though `GameWatcher` still counts them for the run.
void InGame_MissionManager::ProgressMission(int cnt, bool force) {
    if (isClear) return;
    currentProgress += cnt;
    if (force || currentProgress >= currentMissionData.requireCount) {
        Complete();
    } else {
        ShowTexts();
    }
}

void InGame_MissionManager::Complete() {
    // A forced finish may fall short and a multiple kill may overshoot; setting the count makes
    // `ProgressPersent` give 100 either way.
    currentProgress = currentMissionData.requireCount;
    isClear = true;
    clearObjHideTimer = kClearBannerSeconds;

    GameWatcher& run = *GameWatcher::Inst;
    if (!run.bossBattleStarted) {  // the skip is what calls the boss, and he comes only once
        // The stage timer and the enemy generator must jump to the same moment, or waves and clock
        // would drift apart.
        run.gameTimer = static_cast<float>(currentMissionData.clearSkipTime);
        EnemyGenerator::Inst->SkipEvent(run.gameTimer);
    }
    missionClearObj->SetActive(true);
    missionObj->SetActive(false);

    // "0" marks the mission's completion; the gate sends the same event with "1".
    run.SendFloorEvent("floor_completed", {"0"});
    PublisherAnalytics::MissionCompleted(run.AnalyticsMissionId());
    SaveLoader::Inst->CheckPointAnalytics(CheckpointEnum::first_enemy_target_clear);
}

// Leaves `isClear` alone, so a completed mission stays completed and its countdown does not
// resume.
void InGame_MissionManager::Restert() {
    isStartTimer = true;
    timeUpObj->SetActive(false);
    // A completed mission's panel too. The last kill left its count as it was, so it reads 0 only from here on.
    ShowTexts();
    missionObj->SetActive(true);
    // 12 seconds left become 60, while 80 stay 80.
    leftTime = std::max(leftTime, kLeastTimeAfterRevival);
}

int InGame_MissionManager::ProgressPersent() const {
    // Whole percent, rounded down: 37 of 50 gives 74. The lower bound of 1 avoids a division by
    // zero when no kills are required.
    return currentProgress * 100 / std::max(currentMissionData.requireCount, 1);
}

}  // namespace duskrun
