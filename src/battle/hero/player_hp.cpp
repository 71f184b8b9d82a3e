/*
 * Turns hits and cures into HP changes, and passes the result on to the gauge, the effects and the
 * equipment skills. AttackDamage decides whether a hit lands, TakeHit works out the loss, and
 * SetHp brings the fill rate and the gauge into line. Hp_max is built from Player_Manager's
 * status, the equipment's rate and the power-up rate, so Initialize has to run after those are
 * ready. OnUpdate drives regeneration and ends invincibility.
 */
#include "battle/hero/player_hp.h"

#include "battle/hero/player_effect.h"
#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"
#include "battle/hero/player_sp_talent_manager.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "services/haptics.h"
#include "ui/battle/ui_damage_controller.h"
#include "ui/battle/ui_manager.h"
#include "ui/battle/ui_player_hp.h"

namespace duskrun {
namespace {

using CheckType = EquipRaritySkill::CheckType;
using EndType = EquipRaritySkill::EndType;

Player_EquipRaritySkillManager& Equipment() { return *Player_Manager::Inst->mPlayer_EquipRaritySkillManager; }
Player_Effect& Effects() { return *Player_Manager::Inst->mPlayer_Effect; }

}  // namespace

// Hp is assigned directly because Hp_max is not worked out yet; the callback then sets Hp_max and
// lets SetHp fill the gauge. HpState::None differs from both halves, so the first CheckHpState
// counts as a crossing.
void Player_HP::Initialize(const StagePlayingData* playingData) {
    currentHPState = HpState::None;
    Hp = playingData ? playingData->playerHP : Hp_initial() * (1 + powerUpRate_MaxHP);
    mPlayer_Manager->mPlayer_PowerManager->event_PowerLevelUp.Add(this, &Player_HP::LevelUp_ParaModifyCallBack);
    LevelUp_ParaModifyCallBack();
    Equipment().StartCheck(CheckType::HP50_over);
}

float Player_HP::Hp_initial() const {
    return static_cast<float>(mPlayer_Manager->status_hp) * (1 + Equipment().hpUpRate);
}

// Hp_max must be renewed before SetHp, which divides by it. Current HP stays the same when the
// maximum grows: 80 of 100 becomes 80 of 120 after a 20% power-up, and the gauge falls from 0.8 to
// about 0.67.
void Player_HP::LevelUp_ParaModifyCallBack() {
    const Player_PowerManager& powers = *mPlayer_Manager->mPlayer_PowerManager;
    powerUpRate_MaxHP = powers.Get_PowerUpParameter(PowerUpType::maxHPUp);
    powerUpRate_cureHP = powers.Get_PowerUpParameter(PowerUpType::cureHP);
    powerUpRate_reduceDamage = powers.Get_PowerUpParameter(PowerUpType::guardUp);
    Hp_max = Hp_initial() * (1 + powerUpRate_MaxHP);
    SetHp(Hp);
}

// Stores the value as given; callers keep it between 0 and Hp_max, which must not be zero here.
void Player_HP::SetHp(float hp) {
    Hp = hp;
    HpFillRate = Hp / Hp_max;
    mUI_PlayerHP->HPGauge_Modify(HpFillRate);
    if (!DEBUG_isDamageON || !debug_tmp_hp) return;
    debug_tmp_hp->color = {0, 1, 1, 1};
    debug_tmp_hp->SetText(fmt::format("{0} / {1}", static_cast<int>(Hp), static_cast<int>(Hp_max)));
}

bool Player_HP::AttackDamage(int damage, SO_Ani_DamageColor::ColorType, float) {
    if (currentPlayerState != playerState::Normal) return false;
    // A barrier swallows the whole hit, whatever its size, and no invincible time follows.
    if (barrierCount >= 1) {
        --barrierCount;
        Effects().EffectON_Barrier(false);
        Equipment().StartCheck(CheckType::barrierbreak);
        return false;
    }
    if (Hp <= 0) return false;

    // The hit is settled in full, listeners included, before any invincible state begins.
    TakeHit(damage);
    if (Hp > 0) {
        PlayerState_ToInvincible(playerState::Invincible, 0);
    } else if (mPlayer_Manager->mPlayer_SPTalentManager->InvincibleCheck()) {
        PlayerState_ToInvincible(playerState::SPInvincible, 0);
        // TakeHit has left HP at 0, so the last stand puts back 1; with 0 the next hit would be
        // ignored and cures refused.
        SetHp(1);
        Log("SPTalent:InvincibleTime Start!");
    } else {
        mPlayer_Manager->PlayerDeathCall(GameWatcher::GameOverReason::Death);
    }
    return false;
}

// Flat reduction comes first, then the rates. A hit of 10 against a reduction of 3 leaves 7, and
// rates of 0.2 and 0.1 make that 4.9. Both steps stop at 1, so a landed hit costs at least 1 HP
// unless less is left.
void Player_HP::TakeHit(int damage) {
    const auto reduced = static_cast<float>(std::max(damage - mPlayer_Manager->status_reduceDamage, 1));
    const float loss = std::max((1 - powerUpRate_reduceDamage - Equipment().damageCutRate) * reduced, 1.0f);
    SetHp(std::max(Hp - loss, 0.0f));
    if (SaveLoader::Inst->Settings().vibration) Haptics::MediumImpact();
    if (DEBUG_isDamageON) ShowNumber(loss, false);
    Effects().EffectON_Damage();
    CheckHpState();
    Equipment().StartCheck(CheckType::atDamaged);
    Equipment().EndCheck(EndType::damaged);
    ev_playerDamaged.Raise();
}

// The flat bonus is added before the rates: 10 with a bonus of 2 and rates of 0.25 and 0.25 gives
// 12 * 1.5 = 18. The dead are not healed.
void Player_HP::Cure(float cureValue, bool isGetItem) {
    if (Hp <= 0) return;
    const float amount = (static_cast<float>(mPlayer_Manager->status_curePlus) + cureValue) *
                         (1 + mPlayer_Manager->statusSP_cureUpRate + Equipment().cureUpRate) * (1 + cureRate_daily);
    // At full HP the effect and the number still appear, but the equipment's HP checks are not run
    // again.
    if (Hp < Hp_max) {
        Heal(amount);
        CheckHpState();
    }
    ShowNumber(amount, true);
    Effects().EffectON_Cure();
    if (isGetItem) Equipment().StartCheck(CheckType::atCure);
}

// Heals a share of the maximum, without the flat, talent and equipment bonuses: 0.2 of 200 is 40
// when the daily rate is 0.
void Player_HP::Cure_HPRate(float rate) {
    Heal(Hp_max * rate * (1 + cureRate_daily));
    Effects().EffectON_Cure();
}

void Player_HP::Cure_LevelUpCheck() {
    if (mPlayer_Manager->statusSP_cureAtLevelUp > 0) Cure_HPRate(mPlayer_Manager->statusSP_cureAtLevelUp);
}

void Player_HP::Revival_HpInitialize(float hpRate) {
    // Takes the share from the maximum as it stood before; the callback then renews the maximum
    // and the gauge.
    Hp = Hp_max * hpRate;
    LevelUp_ParaModifyCallBack();
}

// Exactly half counts as over. The HP100 check starts on each call at full HP, while the half
// checks run only when the side changes.
void Player_HP::CheckHpState() {
    if (HpFillRate >= 1) Equipment().StartCheck(CheckType::HP100);
    const HpState side = HpFillRate >= 0.5f ? HpState::HP50_over : HpState::HP50_under;
    // The exchange stores the new side and compares the old one in a single step.
    if (std::exchange(currentHPState, side) == side) return;
    if (side == HpState::HP50_over) {
        Equipment().StartCheck(CheckType::HP50_over);
        Equipment().EndCheck(EndType::HP100_under);
        Equipment().EndCheck(EndType::HP50_under);
    } else {
        Equipment().StartCheck(CheckType::HP50_under);
        Equipment().EndCheck(EndType::HP50_over);
    }
}

// Restarting the timer gives the new state its full length. The seconds matter only for
// RaritySKillInvinvible; the other states have durations of their own.
void Player_HP::PlayerState_ToInvincible(playerState state, float seconds) {
    currentPlayerState = state;
    timer_invincible = 0;
    if (state == playerState::RaritySKillInvinvible) duration_barrier = seconds;
}

void Player_HP::BarrierCountUp() {
    // Set to 1, not added, so barriers don't stack.
    barrierCount = 1;
    Effects().EffectON_Barrier(true);
}

void Player_HP::DEBUG_HPMod(float value) {
    mPlayer_Manager->status_hp = static_cast<int>(value);
    Hp_max = Hp_initial() * (1 + powerUpRate_MaxHP);
    SetHp(Hp_max);
}

void Player_HP::OnUpdate() {
    // Runs before the early return so that regeneration goes on in every state.
    Regenerate();
    if (currentPlayerState == playerState::Normal) return;
    timer_invincible += Time::Delta();
    if (timer_invincible >= InvincibleSeconds()) currentPlayerState = playerState::Normal;
}

// The timer stands still while there is nothing to heal and keeps what it has gathered. With a
// maximum of 200 and a rate of 0.02, each cureSpan gives 4 HP.
void Player_HP::Regenerate() {
    if (powerUpRate_cureHP == 0 || Hp <= 0 || Hp >= Hp_max) return;
    timer += Time::Delta();
    if (timer < cureSpan) return;
    timer = 0;
    const float amount = Hp_max * powerUpRate_cureHP * (1 + cureRate_daily);
    Heal(amount);
    ShowNumber(amount, true);
}

float Player_HP::InvincibleSeconds() const {
    if (currentPlayerState == playerState::Invincible) return duration_damagedInvincible * invincibleTimeRate;
    return currentPlayerState == playerState::SPInvincible ? duration_SPInvincible : duration_barrier;
}

// The amount is cut to a whole number for display, so a loss of 4.9 shows as 4.
void Player_HP::ShowNumber(float amount, bool isCure) const {
    UI_DamageController& numbers = *UI_Manager::Inst->mUI_DamageController;
    if (isCure) {
        numbers.DamageUI_Activate_AtWorldSpace(static_cast<int>(amount), GetNode().Position(), true);
    } else {
        numbers.DamageUI_Activate_AtWorldSpace_player(static_cast<int>(amount), GetNode().Position());
    }
}

}  // namespace duskrun
