/*
 * Drains queued experience into Exp frame by frame and starts a level-up once the requirement is
 * met. LevelUp runs as a task across several frames, and levelUp_ marks it as under way: OnUpdate
 * adds nothing meanwhile, and FillSnapshot reads it to store a consistent level and amount.
 * Experience gained in that time waits in the queue.
 */
#include "battle/hero/player_level_cont.h"

#include <numeric>

#include "battle/field/camera_manager.h"
#include "battle/hero/player_effect.h"
#include "battle/hero/player_hp.h"
#include "battle/hero/player_manager.h"
#include "data/data_base.h"
#include "persistence/records/stage_playing_data.h"
#include "services/sound/sound_cont.h"
#include "ui/battle/ui_header.h"
#include "ui/battle/ui_level_up.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

constexpr int kFanfareMs = 350;
/// Scaled, so it ends only after the card choice has let time run again.
constexpr int kAfterChoiceMs = 50;

UI_Header& Header() { return *UI_Manager::Inst->mUI_Header; }

}  // namespace

void Player_LevelCont::Initialize(Player_Manager& manager, const StagePlayingData* playingData) {
    mPlayer_Manager = manager;
    Level = playingData ? playingData->playerLevel : 1;
    Exp = playingData ? static_cast<float>(playingData->exp) : 0;
    requiredExp = Requirement(Level);
    Header().Level_Mod(Level);
    ShowProgress();
    queue_getExpPoint.clear();
}

// With 100 listed, a daily rate of 0.5 and a scale of 2, the level costs 1.5 * 100 * 2 = 300.
float Player_LevelCont::Requirement(int level) const {
    // A level beyond the table costs as much as its last.
    float listed = 0;
    for (const InGameExpData& row : DataBase::Inst->mSO_InGameExpList.inGameExpDatas) {
        listed = row.requiredExp;
        if (row.level == level) break;
    }
    return (1 + requiredExpRate_DailyChallenge) * listed * DataBase::Inst->mSO_Balance.expScale;
}

void Player_LevelCont::ShowProgress() {
    ExpFillRate = Exp / requiredExp;
    Header().ExpGauge_Mod(ExpFillRate);
}

void Player_LevelCont::OnUpdate() {
    if (queue_getExpPoint.empty() || levelUp_) return;
    if (GameWatcher::Inst->currentGameState == GameWatcher::GameState::GameOver) return;

    // With the default settings, 101 waiting amounts lose 25 this frame and 100 lose one.
    // margeCount must not exceed margeCountLine + 1, or the range would run past the end of the
    // queue.
    const auto taken = static_cast<std::ptrdiff_t>(queue_getExpPoint.size() > margeCountLine ? margeCount : 1);
    Exp += std::accumulate(queue_getExpPoint.begin(), queue_getExpPoint.begin() + taken, 0.0f);
    queue_getExpPoint.erase(queue_getExpPoint.begin(), queue_getExpPoint.begin() + taken);
    if (Exp < requiredExp) {
        ShowProgress();
    } else if (mPlayer_Manager->mPlayer_HP->Get_RestHP() > 0) {
        LevelUp();
    }
}

Task<> Player_LevelCont::LevelUp() {
    const float over = Exp - requiredExp;
    // Keeps both amounts for the snapshot: 130 earned against 100 leaves expBefore 130 and over
    // 30.
    levelUp_ = LevelUpInProgress{std::exchange(Exp, 0), over};
    ExpFillRate = 1;
    requiredExp = Requirement(Level + 1);

    CameraManager::Inst->ImpluseON_Damage();
    Header().ExpGauge_Mod(1);
    mPlayer_Manager->mPlayer_Effect->EffectON_LevelUp();
    Header().LevelUpParticle_Play(true);
    SoundCont::Inst->PlaySE_Event(SO_SoundData::Event::levelUp);
    co_await Delay(kFanfareMs);

    // After the gate or the run's end no card can be kept; the snapshot still holds the experience for it.
    if (GameWatcher::Inst->IsPlayStopped()) co_return;
    UI_Manager::Inst->mUI_LevelUp->UI_LevelUpActivate(true, true, true);
    GameWatcher::Inst->TimeScaleChange(0);
    levelUp_->cardsShown = true;
    co_await Delay(kAfterChoiceMs);

    // Level and levelUp_ change together with no wait between them, so a snapshot can't count the
    // new level twice.
    ++Level;
    levelUp_.reset();
    Header().Level_Mod(Level);
    Header().ExpGauge_Mod(0);
    mPlayer_Manager->mPlayer_HP->Cure_LevelUpCheck();
    ev_levelUp.Raise();
    // The surplus goes back through the queue, so it can earn a further level.
    ExpGet(over);
}

void Player_LevelCont::FillSnapshot(StagePlayingData& snapshot) const {
    // True in the short gap after the choice, before Level rises. At level 3 with 130 of 100, the
    // snapshot holds level 3 and 130 before the pick, then level 4 and 30.
    const bool picked = levelUp_ && levelUp_->cardsShown && !UI_Manager::Inst->mUI_LevelUp->IsOpen();
    snapshot.playerLevel = picked ? Level + 1 : Level;
    snapshot.exp = static_cast<int>(!levelUp_ ? Exp : picked ? levelUp_->over : levelUp_->expBefore);
}

void Player_LevelCont::DEBUG_PlayerLevelUp(int setLevel) {
    Exp = 0;
    ExpFillRate = 0;
    Level = setLevel;
    requiredExp = Requirement(setLevel);
    Header().Level_Mod(Level);
}

}  // namespace duskrun
