/*
 * Applies the day's buff and debuff at the start of a run and keeps some of them acting during
 * play. Initialize looks up the two rows and hands each to its Apply method, which either writes a
 * setting into another manager or arms a timer or the standing check. OnUpdate then drives what
 * was armed, and rests while play is stopped. The hero, the enemy generator and the battle UI have
 * to exist before Initialize, as the effects are written straight into them.
 */
#include "battle/run/daily_challenge_manager.h"

#include "battle/field/input_manager.h"
#include "battle/hero/player_hp.h"
#include "battle/hero/player_item_manager.h"
#include "battle/hero/player_level_cont.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_move.h"
#include "battle/hero/player_power_manager.h"
#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "enemies/enemy_generator.h"
#include "persistence/save_loader.h"
#include "skills/player_attack_manager.h"
#include "ui/battle/ui_level_up.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

constexpr float kMinute = 60;
constexpr float kAttackBuffPeriod = 10;
constexpr float kMostAttackBuff = 1;
constexpr int kFewerSlots = 5;

Player_Manager& Hero() { return *Player_Manager::Inst; }
UI_LevelUp& CardChoice() { return *UI_Manager::Inst->mUI_LevelUp; }

// Repeated raises stop at kMostAttackBuff: steps of 0.4 give 0.4, 0.8 and then 1. The buff is
// stored before the attack manager's update is called, so that the update can see it.
void SetAttackBuff(float buff) {
    Hero().status_buff_attack = std::min(buff, kMostAttackBuff);
    Hero().mPlayer_AttackManager->EquipRaritySkillMod_PamameterUpdate();
}

// The kNoPeriod check is needed because every second divides evenly by -1. Other periods must be
// at least 1, since the cast would turn a smaller one into a division by zero.
bool IsDue(int second, float period) {
    return period != DailyChallengeManager::kNoPeriod && second % static_cast<int>(period) == 0;
}

}  // namespace

void DailyChallengeManager::Initialize() {
    localTimer = 0;
    const auto [buff, debuff] = DEBUG_dataActiate ? std::pair(DEBUG_index_buff, DEBUG_index_debuff)
                                                  : SaveLoader::Inst->Get_DailyChallenge_BuffIndex();
    const SO_StageData& stages = DataBase::Inst->mSO_StageData;
    data_buff = stages.Get_DailyChallengeData(DailyChallengeData::kBuff, buff);
    data_debuff = stages.Get_DailyChallengeData(DailyChallengeData::kDebuff, debuff);

    if (data_buff) {
        ApplyBuff(static_cast<Buff>(buff), data_buff->value);
        Log("<color=yellow>Duff index:{} = {}</color>", buff, data_buff->description);
    }
    if (data_debuff) {
        ApplyDebuff(static_cast<Debuff>(debuff), data_debuff->value);
        Log("<color=yellow>Debuff index:{} = {}</color>", debuff, data_debuff->description);
    }
    // Worked out last, since the periods are set while the rows are applied.
    isTimerOn = duration_checkTime_buff != kNoPeriod || duration_checkTime_debuff != kNoPeriod;
}

void DailyChallengeManager::ApplyBuff(Buff buff, float value) {
    Player_HP& health = *Hero().mPlayer_HP;
    switch (buff) {
        case Buff::LessExpNeeded: Hero().mPlayer_LevelCont->Set_RequiredExpRate(value); break;
        case Buff::GrowingPickupArea:
            // Passes the whole rate for the level, not a step: a value of 0.1 gives 0.5 at level
            // 5. The value is captured by copy because the callback outlives this call.
            Hero().mPlayer_LevelCont->Set_LevelUpEventCallBack([value] {
                Hero().mPlayer_ItemManager->Set_BuffUpRate_GetArea(value *
                                                                   static_cast<float>(Hero().mPlayer_LevelCont->Level));
            });
            break;
        case Buff::Nothing: break;
        case Buff::Speed: Hero().mPlayer_Move->speedRate_dailyChallenge = value; break;
        case Buff::FullHealEachMinute:
            duration_checkTime_buff = kMinute;
            ev_timer_buff.Add([] {
                if (!Hero().IsDead()) Hero().mPlayer_HP->Cure_HPRate(1);
            });
            break;
        case Buff::AttackWhileUnhurt:
            duration_checkTime_buff = kAttackBuffPeriod;
            ev_timer_buff.Add([value] { SetAttackBuff(Hero().status_buff_attack + value); });
            // Being hurt clears the buff but does not restart the period: after a hit at second
            // 19, the next raise still comes at 20.
            health.Set_PlayerDamagedCallBack([] { SetAttackBuff(0); });
            break;
        // Turns a length of time into a rate: a value of 2 over a duration of 0.5 gives 4.
        case Buff::LongerInvincibility: health.invincibleTimeRate = value / health.duration_damagedInvincible; break;
        case Buff::MoreHealing: health.cureRate_daily = value; break;
        case Buff::ShorterCoolDown: Hero().status_buff_cooltime = value; break;
        case Buff::TwoCards: CardChoice().Set_SkillGetCount(2); break;
        case Buff::DoubleLevels: CardChoice().Set_SkillDoubleLevelUp(true); break;
    }
}

void DailyChallengeManager::ApplyDebuff(Debuff debuff, float value) {
    switch (debuff) {
        case Debuff::StandingHurts: isPlayerMovingCheck = true; break;
        case Debuff::FastEnemies: EnemyGenerator::Inst->Set_MoveSpeedEnhanceRate(value); break;
        case Debuff::FastTime:
            // TimeScaleChange multiplies by this rate, so it has to be set first. A value of 0.5
            // gives a rate of 1.5, which later calls keep.
            GameWatcher::Inst->timeScaleRate = value + 1;
            GameWatcher::Inst->TimeScaleChange(1);
            break;
        case Debuff::LessHealing: Hero().mPlayer_HP->cureRate_daily = value; break;
        case Debuff::FewerSlots:
            // Each of the two managers has its own limit, so both are lowered.
            Hero().mPlayer_PowerManager->skillMaxCount = kFewerSlots;
            Hero().mPlayer_AttackManager->skillMaxCount = kFewerSlots;
            break;
        case Debuff::HarderTouch: EnemyGenerator::Inst->Set_ColDamageEnahnceRate(value); break;
        case Debuff::MoreExpNeeded: Hero().mPlayer_LevelCont->Set_RequiredExpRate(value); break;
        case Debuff::StrongElites: EnemyGenerator::Inst->Set_EliteEnhanceRate(value); break;
        case Debuff::FewerCards: CardChoice().skillSelectableCount = static_cast<int>(value); break;
        case Debuff::Darkness: UI_Manager::Inst->AroundEffect_DarknessActivate(true); break;
        case Debuff::EliteEachMinute:
            duration_checkTime_debuff = kMinute;
            ev_timer_debuff.Add([] { EnemyGenerator::Inst->EliteForceCreate_Randaom(); });
            break;
    }
}

void DailyChallengeManager::OnUpdate() {
    if (GameWatcher::Inst->IsPlayStopped()) return;
    if (isTimerOn) RunTimers();
    if (isPlayerMovingCheck) PunishStanding();
}

// Called each frame but acts once a second: exchange stores the new second and returns the old
// one, and equal seconds end the method. As localTimer starts at 0, second 0 raises nothing, and a
// period of 60 first falls due at 60.
void DailyChallengeManager::RunTimers() {
    const int second = static_cast<int>(GameWatcher::Inst->gameTimer);
    if (second == std::exchange(localTimer, second)) return;
    if (IsDue(second, duration_checkTime_buff)) ev_timer_buff.Raise();
    if (IsDue(second, duration_checkTime_debuff)) ev_timer_debuff.Raise();
}

// Standing means not dragging, whatever the hero's position. By default each half second without a
// drag hurts once, and the count starts over. A value of 0.02 takes 10 from a maximum of 500; from
// 30 it would be 0.6, which is raised to 1. The debuff row is present here, because ApplyDebuff,
// which turns this check on, runs only with a row.
void DailyChallengeManager::PunishStanding() {
    localTimer_moving = InputManager::Inst->isDraging ? 0 : localTimer_moving + Time::Delta();
    if (localTimer_moving < duration_notMoveCheck) return;
    localTimer_moving = 0;
    // A share of his health, so that it matters as much to a strong hero as to a new one.
    const int damage = static_cast<int>(std::max(data_debuff->value * Hero().mPlayer_HP->Hp_max, 1.0f));
    Hero().mIDamagable->AttackDamage(damage, SO_Ani_DamageColor::ColorType::Normal, 0);
}

}  // namespace duskrun
