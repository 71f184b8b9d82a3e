/*
 * Ends the run on this floor, by death, clear or give-up, and carries the player to the next
 * scene. A death enters `GameOverCall`, which spends a revival, offers a continue or goes on to
 * `GameOverToResult`. Failure and clear both pay out through `RecordResult`, while a give-up
 * deletes the snapshot and pays nothing. The endings are coroutines that overlap with play, so
 * they check `playStopped_` or `HasEnded()` before they act, and `GameOverCall` checks again after
 * its pauses. Leaving starts a held scene load, closes the curtain and then releases the load.
 */
#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "battle/hero/player_manager.h"
#include "battle/items/item_generator.h"
#include "battle/run/game_watcher.h"
#include "battle/run/in_game_mission_manager.h"
#include "data/data_base.h"
#include "framework/random.h"
#include "persistence/save_loader.h"
#include "persistence/save_mission.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/publisher_analytics.h"
#include "services/scene_names.h"
#include "services/sound/sound_cont.h"
#include "ui/battle/ui_around_effect_manager.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

/// How long the hero lies there before he is revived, asked to continue, or has failed.
constexpr int kDeathPauseMs = 1000;
constexpr int kLastDeathPauseMs = 750;
// Waited out unscaled, because the continue question leaves the time scale at 0.
constexpr int kRevivalMs = 500;
constexpr int kBeforeFailureScreenMs = 500;
constexpr int kBeforeFailureFreezeMs = 1000;
constexpr int kCoinGatheringMs = 2000;
constexpr int kBeforeClearScreenMs = 1000;
constexpr int kBehindCurtainMs = 1000;
/// The share of the stage's own reward that a failure still pays.
constexpr float kFailureShare = 0.5f;
/// Stands for a clear where analytics expect the time of the end.
constexpr int kClearedEndTime = 9999;

// The names are looked up by the enum's value, so both lists must keep the same order: `TimeOver`
// is 2 and gives "TimeOver". `at` throws for a reason added to the enum alone.
std::string NameOf(GameWatcher::GameOverReason reason) {
    constexpr std::array kNames = {"None", "Death", "TimeOver", "GiveUp"};
    return kNames.at(static_cast<size_t>(reason));
}

void MuteMusic() { DataBase::Inst->mSO_SoundData.BGMPlay_Mute(); }

}  // namespace

// The equipment's revivals are used up before a continue is offered, and they leave
// `continueCount` as it is. The reason is stored first, since `GameOverToResult` reports it later
// without being given it.
Task<> GameWatcher::GameOverCall(GameOverReason reason) {
    if (playStopped_) co_return;
    gameOverReason = reason;
    const Ref<Player_EquipRaritySkillManager> equipment = Player_Manager::Inst->mPlayer_EquipRaritySkillManager;

    if (equipment->revivalCount > 0) {
        co_await Delay(kDeathPauseMs);
        // Play may have stopped during the pause, for example by a give-up. The revival is then
        // neither spent nor carried out.
        if (playStopped_) co_return;
        --equipment->revivalCount;
        // Not awaited, so the equipment hears of the revival without waiting for the half second
        // inside it.
        Revival_ToGameRestart(equipment->revivalHpRate);
        equipment->StartCheck(SO_EquipRaritySkill::CheckType::atRevival, nullptr);
    } else if (continueCount < continueMaxCount) {
        MuteMusic();
        co_await Delay(kDeathPauseMs);
        if (playStopped_) co_return;
        // Counted when the offer is made. With a maximum of 2, counts 0 and 1 bring an offer, and
        // the next death without an equipment revival fails the run.
        ++continueCount;
        TimeScaleChange(0);
        UI_Manager::Inst->RevivalCheckUI_Activate();
    } else {
        co_await Delay(kLastDeathPauseMs);
        if (!playStopped_) GameOverToResult(true);
    }
}

Task<> GameWatcher::Revival_ToGameRestart(float hpRate) {
    if (playStopped_) co_return;
    PlayMusic();
    // In the boss phase the mission's countdown is left as it is.
    if (!IsBossPhase()) InGame_MissionManager::Inst->Restert();
    co_await DelayUnscaled(kRevivalMs);
    if (playStopped_) co_return;
    Player_Manager::Inst->PlayerRevivalCall(hpRate);
    // Must follow the revival call, because `SaveTemporary` writes nothing for a dead hero. This
    // snapshot also stores the raised `continueCount`.
    SaveTemporary();
    UI_Manager::Inst->ResumeTime();
}

Task<> GameWatcher::GameOverToResult(bool isWait) {
    // Comes before the check, so that time runs again even when the run has already ended and the
    // rest is skipped.
    TimeScaleChange(1);
    if (HasEnded()) co_return;
    // Set before `StopPlay`, so that listeners of `event_gameOver` already find `HasEnded()` true.
    currentGameState = GameState::GameOver;
    MuteMusic();
    StopPlay();
    RecordResult(false);

    if (isWait) co_await DelayUnscaled(kBeforeFailureScreenMs);
    UI_Manager::Inst->GameOverUI_Activate();
    SoundCont::Inst->PlaySE_Event(SO_SoundData::Event::stageMiss);
    co_await SaveLoader::Inst->Save_TotalEndCount();
    co_await DelayUnscaled(kBeforeFailureFreezeMs);
    TimeScaleChange(0);

    const std::string reason = NameOf(gameOverReason);
    PublisherAnalytics::LevelFailed(reason);
    // The details are whether the boss fight had begun, the reason and the mission's percentage,
    // such as "0", "TimeOver", "74".
    SendFloorEvent("floor_failed", {bossBattleStarted ? "1" : "0", reason,
                                    std::to_string(InGame_MissionManager::Inst->ProgressPersent())});
    PublisherAnalytics::MissionFailed(AnalyticsMissionId());
}

Task<> GameWatcher::GameClearCall() {
    if (HasEnded()) co_return;
    currentGameState = GameState::ClearResult;
    // Set without raising the event: `OnEnterToGate` has already raised it through `StopPlay`
    // before it calls this.
    playStopped_ = true;
    MuteMusic();
    if (mStageData->stageType == StageType::daily_Coin) {
        ItemGenerator::Inst->ItemGet_MagnetCoin();
        // The reward reads `getCoin` in `RecordResult`, so coins that are credited after this wait
        // would not be paid.
        co_await Delay(kCoinGatheringMs);
    }
    RecordResult(true);

    co_await Delay(kBeforeClearScreenMs);
    co_await SaveLoader::Inst->Save_TotalEndCount();
    TimeScaleChange(0);
    UI_Manager::Inst->GameClearUI_Avtivate();
    SoundCont::Inst->PlaySE_Event(SO_SoundData::Event::stageClear);
    Log("InGameClear UI - Avtivate -- To Result");
    PublisherAnalytics::LevelCompleted();
    SaveLoader::Inst->CheckPointAnalytics(CheckpointEnum::first_stage_clear);
}

// Callers stop play first. Otherwise `SaveTemporary` could write a new snapshot after this one is
// deleted, and the finished run could be resumed.
void GameWatcher::RecordResult(bool isClear) {
    // The snapshot goes first, so that no file ever holds both the reward and a run that could earn it again.
    SaveLoader& save = *SaveLoader::Inst;
    save.Delete_StagePlayingData();
    save.SaveTogether([&] {
        ClearItemCreateAndSave(isClear);
        MissionData_Save();
        save.Save_StageData(isClear, stageNumber, challengeLevel, gameTimerChecker, floorNumber,
                            InGame_MissionManager::Inst->currentProgress);
    });
}

void GameWatcher::ClearItemCreateAndSave(bool isClear) {
    SaveLoader& save = *SaveLoader::Inst;
    const DataBase& tables = *DataBase::Inst;
    // Fractions are dropped: a reward of 125 pays 125 on a clear and 62 on a failure.
    const auto share = [rate = isClear ? 1 : kFailureShare](int reward) {
        return static_cast<int>(rate * static_cast<float>(reward));
    };

    save.Initialize_StageClearItemList();
    // Only the stage's own coins are halved by a failure. With 125 from the stage and 40.8 found,
    // it pays 62 + 40 = 102.
    save.StageClearItemList_Add({DataBase::COIN_ID, share(mStageData->clearItemCoin) + static_cast<int>(getCoin)});
    save.StageClearItemList_Add({DataBase::RANKEXP_ID, share(mStageData->clearItemExp)});

    for (int found = 0; found < static_cast<int>(getEquip); ++found) {
        const EquipItemData* kind = tables.mSO_EquipItemData.Get_RandomEquipItem_InGameDrop();
        if (!kind) break;
        const S_EquipItemData piece{.itemId = kind->id, .part = kind->part, .rarity = Rarity::normal, .level = 1};
        // Equipment is saved as owned right here and does not enter the reward list.
        // `list_GetEquipData` merely keeps a copy to show.
        save.Save_GetEquipItem(piece.itemId, piece.rarity, piece.level, piece.starLevel);
        list_GetEquipData.push_back(std::make_shared<S_EquipItemData>(piece));
    }
    for (int found = 0; found < static_cast<int>(getEnhanceItem); ++found) {
        save.StageClearItemList_Add({tables.mSO_ItemData.Get_RandomBluePrindID(), 1});
    }
    // `isClear` is part of the loop condition, so a failure gets none of these, though it keeps
    // the items found above.
    for (int bonus = 0; isClear && bonus < mStageData->randomItemCount; ++bonus) {
        save.StageClearItemList_Add({tables.mSO_ItemData.Get_RandomBluePrindID(), Random::Range(1, 3)});
    }
    save.Save();
}

// The kill counts span the whole run, since the snapshot carries them from floor to floor. They
// are therefore handed over once, at its end, and not per floor.
void GameWatcher::MissionData_Save() {
    SaveLoader::Inst->SaveAchieve_DefeatMonsterTotal(killCount);
    SaveLoader::Inst->SaveAchieve_DefeatBossTotal(killCountBoss);
    SaveMission::SaveMissionCountUp_DefeatMonster(killCount);
    SaveMission::SaveMissionCountUp_DefeatBoss(killCountBoss);
    SaveMission::Save7DayMissionCountUp_DefeatMonster(killCount);
}

Task<> GameWatcher::GameEnd_ToHome() {
    // A second call returns here, so the level end is sent once and one scene load is started.
    if (std::exchange(goingHome_, true)) co_return;
    SendLevelEnd(currentGameState == GameState::ClearResult ? kClearedEndTime : gameTimerChecker);
    co_await ChangeScene_ToHome();
}

// Skips `RecordResult`, so neither loot nor kills are saved. `gameOverReason` stays as it was, and
// the reason is passed to analytics directly.
Task<> GameWatcher::Pause_GameEndToHome() {
    TimeScaleChange(1);
    if (HasEnded()) co_return;
    currentGameState = GameState::GameOver;
    StopPlay();
    World::Current().LoadSceneHeld(kHomeScene);
    SaveLoader::Inst->Delete_StagePlayingData();
    // The minus sign marks a give-up: leaving at second 95 sends -95, where a failure sends 95.
    SendLevelEnd(-gameTimerChecker);
    PublisherAnalytics::LevelFailed(NameOf(GameOverReason::GiveUp));

    co_await CloseCurtain();
    // Time stops only once the curtain has closed, and the held scene is released after that.
    TimeScaleChange(0);
    World::Current().ReleaseSceneLoad();
}

Task<> GameWatcher::ChangeScene_ToHome() { return LeaveTo(kHomeScene); }

void GameWatcher::SendLevelEnd(int endTime) const {
    if (!AnalyticsManager::Inst) return;
    RunParameters run = AnalyticsParameters();
    run.endTime = endTime;
    AnalyticsManager::Inst->SendEvent_level_end(run);
}

// Loading starts while the curtain is still closing, but the switch waits for the release, so it
// happens out of sight.
Task<> GameWatcher::LeaveTo(std::string scene) {
    World::Current().LoadSceneHeld(scene);
    co_await CloseCurtain();
    World::Current().ReleaseSceneLoad();
}

Task<> GameWatcher::CloseCurtain() {
    co_await UI_Manager::Inst->mUI_AroundEffectManager->EffectOn_InitializeAnim(true);
    // Unscaled, because the result screens leave the time scale at 0 and a scaled wait would not
    // end.
    co_await DelayUnscaled(kBehindCurtainMs);
}

}  // namespace duskrun
