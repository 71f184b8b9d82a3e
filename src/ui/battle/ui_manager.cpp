/*
 * Passes the run's calls on to the battle screens, and decides when time may run again after one
 * closes. Most methods only forward. The chest and level-up flows hold the logic: they close their
 * screen first, then ask ResumeTime, and stop time again if another chest or pick follows. Waits
 * are unscaled, so they pass even while time is stopped.
 */
#include "ui/battle/ui_manager.h"

#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"
#include "skills/player_attack_manager.h"
#include "ui/battle/ui_around_effect_manager.h"
#include "ui/battle/ui_boss_hp.h"
#include "ui/battle/ui_damage_controller.h"
#include "ui/battle/ui_header.h"
#include "ui/battle/ui_level_up.h"
#include "ui/battle/ui_pause.h"
#include "ui/battle/ui_result.h"
#include "ui/battle/ui_revival.h"
#include "ui/battle/ui_skill_icon.h"
#include "ui/battle/ui_treasure_open_mod.h"

namespace duskrun {
namespace {

constexpr int kBetweenPicksMs = 200;

/// Each of the two acts only on its own kind of id.
void ApplyPick(int skillIndex) {
    Player_Manager::Inst->mPlayer_AttackManager->SkillLevelUp(skillIndex);
    Player_Manager::Inst->mPlayer_PowerManager->PowerLevelUp_Ingame(skillIndex);
}

}  // namespace

void UI_Manager::OnStart() {
    mUI_Header->ExpGauge_Mod(0);
    mUI_Header->Coin_Mod(0);
    mUI_Header->KillCount_Mod(0);
}

void UI_Manager::UI_Header_ExpMod(float rate) { mUI_Header->ExpGauge_Mod(rate); }
void UI_Manager::UI_Header_LevelMod(int level) { mUI_Header->Level_Mod(level); }
void UI_Manager::UI_Header_TimerMod(const std::string& minute, const std::string& second, bool limitSoon) {
    mUI_Header->TimerModify(minute, second, limitSoon);
}
void UI_Manager::UI_Header_CoinMod(int count) { mUI_Header->Coin_Mod(count); }
void UI_Manager::UI_Header_KillCountMod(int count) { mUI_Header->KillCount_Mod(count); }
void UI_Manager::UI_LevelUpIconSet(int skillIndex) { mUI_Skillicon->SKillIcon_Set(skillIndex); }
void UI_Manager::UI_EvolveIconSet(int skillIndex) { mUI_Skillicon->SkillIcon_Set_Evolve(skillIndex); }
void UI_Manager::UI_DamageActivate(int damage, Vec2 position) {
    mUI_DamageController->DamageUI_Activate(damage, position);
}

void UI_Manager::AroundEffect_BossAppear() { mUI_AroundEffectManager->AroundEffect_BossAppeard(); }
void UI_Manager::AroundEffect_RushStart() { mUI_AroundEffectManager->AroundEffect_RushStart(); }
void UI_Manager::AroundEffect_BomFlash() { mUI_AroundEffectManager->AroudEffect_BomFlash(); }
void UI_Manager::AroundEffect_DarknessActivate(bool isActive) { mUI_AroundEffectManager->EffectON_Darkness(isActive); }

void UI_Manager::BossHP_Initialize(int bossID) { mUI_BossHP->BossHPGauge_Initialize(bossID); }
void UI_Manager::BossHP_Mod(int bossID, float fillRate) { mUI_BossHP->BossHPGauge_Mod(bossID, fillRate); }
void UI_Manager::BossHP_NotActivate() { mUI_BossHP->BossHPGauge_NotActivate(); }

void UI_Manager::GameClearUI_Avtivate() { mUI_Result->ResultUI_Activate(); }
void UI_Manager::RevivalCheckUI_Activate() { mUI_Revival->initialzieActivate(); }
void UI_Manager::GameOverUI_Activate() { mUI_ResultFailure->ResultUI_Activate(); }
void UI_Manager::GameClearUI_ReturnHomeCall() { GameWatcher::Inst->GameEnd_ToHome(); }
void UI_Manager::GameOverUI_ReloadCall() { GameWatcher::Inst->GameSceneLoadCall(); }

void UI_Manager::ResumeTime() {
    const auto isOpen = [](const Component& screen) { return screen.GetNode().IsActive(); };
    // The level-up is asked through IsOpen, because its node is inactive during a reroll although
    // the choice goes on.
    if (mUI_LevelUp->IsOpen() || isOpen(*mUI_TreasureOpenMod) || isOpen(*mUI_Pause) || isOpen(*mUI_Revival)) return;
    GameWatcher::Inst->TimeScaleChange(1);
}

void UI_Manager::UI_TreasureOpen_activate(bool isOneMoreTresure) {
    if (GameWatcher::Inst->currentGameState == GameWatcher::GameState::GameOver) return;
    // A chest that comes while the roulette is open is only counted, so the running one is not
    // restarted. Three chests at once open one and leave two waiting.
    if (mUI_TreasureOpenMod->GetNode().IsActive()) {
        ++waitingChests_;
        return;
    }
    GameWatcher::Inst->TimeScaleChange(0);
    mUI_TreasureOpenMod->InitialzieActivate(isOneMoreTresure);
}

void UI_Manager::UI_TreasureUI_FinCall_Restart() {
    // Must come before ResumeTime, which would otherwise find the roulette still open and leave
    // time stopped.
    mUI_TreasureOpenMod->NotActivate();
    ResumeTime();
    if (waitingChests_ == 0) return;
    // Taken off the count before opening. The roulette is closed by now, so the call opens it and
    // stops time again instead of counting the chest anew.
    --waitingChests_;
    UI_TreasureOpen_activate(false);
}

Task<> UI_Manager::UI_LevelUpContent_FinCall_Restart(int skillIndex) {
    // Closed before ResumeTime for the same reason as the roulette: an open choice would keep time
    // stopped.
    mUI_LevelUp->UI_LevelUpActivate(false, false, true);
    ResumeTime();
    mUI_Header->LevelUpParticle_Play(false);
    ApplyPick(skillIndex);
    mUI_Skillicon->SKillIcon_Set(skillIndex);

    // With two picks a level-up, the first arrives at a count of 1 and opens another choice, which
    // raises the count to 2; the second pick then ends the series.
    if (mUI_LevelUp->skillGetCount_now < mUI_LevelUp->skillGetCount) {
        mUI_Header->LevelUpParticle_Play(true);
        co_await DelayUnscaled(kBetweenPicksMs);
        // Time may have been running during the wait, so the state of play is asked again before a
        // new choice opens.
        if (GameWatcher::Inst->IsPlayStopped()) co_return;
        mUI_LevelUp->UI_LevelUpActivate(true, true, false);
        GameWatcher::Inst->TimeScaleChange(0);
    }
    // The same pick is applied a second time, so one card raises its skill by two steps. When
    // another pick is due, this happens while the next choice is already open.
    if (mUI_LevelUp->skillDoubleLevelUp) {
        co_await DelayUnscaled(kBetweenPicksMs);
        ApplyPick(skillIndex);
    }
}

}  // namespace duskrun
