/*
 * The rates, rolls and target searches that the controllers draw on while they fight. Power-up
 * rates are copied into fields when the power-ups change, while equipment and hero bonuses are
 * read afresh at each call; after a change the controllers are told to recompute their working
 * values. The aimed searches share one flag that a search closes and OnUpdate opens again after a
 * pause, with the last answers served in between. OnUpdate also feeds the cooldown gauges of the
 * owned skills.
 */
#include "skills/player_attack_manager.h"

#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"
#include "battle/run/game_watcher.h"
#include "battle/run/in_game_mission_manager.h"
#include "enemies/enemy_generator.h"
#include "framework/random.h"
#include "skills/attack_cont.h"
#include "ui/battle/ui_manager.h"
#include "ui/battle/ui_skill_icon.h"

namespace duskrun {
namespace {

/// On the first stage, a hero who is running out of time gets this much more damage rate.
constexpr float kFirstStageHelp = 4;
constexpr float kBaseCriticalFactor = 2;
constexpr int kRollSides = 1000;

const Player_EquipRaritySkillManager& Equipment() { return *Player_Manager::Inst->mPlayer_EquipRaritySkillManager; }

// A chance of 0.25 becomes 250, which beats the rolls 0 to 249. A chance of 0 beats none.
bool Beats(float chance, int roll) { return chance * kRollSides > static_cast<float>(roll); }

}  // namespace

float Player_AttackManager::BaseAttackDamage() const {
    const Player_Manager& hero = *Player_Manager::Inst;
    const bool needsHelp = GameWatcher::Inst->stageNumber == 1 &&
                           InGame_MissionManager::Inst->LeftTime() < InGame_MissionManager::kWarningTime;
    const float help = needsHelp ? kFirstStageHelp : 0;
    // Bonuses are summed before they multiply. With an attack of 20 and a buff of 0.5 the result
    // is 30, and with the first-stage help (1 + 0.5 + 4) * 20 = 110.
    return (1 + hero.status_buff_attack + powerUpRate_baseDamageUp + Equipment().attackUpRate + help) *
           static_cast<float>(hero.status_attack);
}

float Player_AttackManager::criticalRate() const {
    return Player_Manager::Inst->statusSP_criticalRate + Equipment().criticalUpRate;
}

float Player_AttackManager::headShotRate() const { return Equipment().HeadShotRate; }

float Player_AttackManager::coolTimeRate() const {
    // The sum is a share taken off the rest: the controllers multiply their row's time by 1 minus
    // this.
    return powerUpRate_downCoolTime + Equipment().coolTimeRate + Player_Manager::Inst->status_buff_cooltime;
}

float Player_AttackManager::damageRate_critical() const {
    // The equipment's bonus adds to the factor: 0.5 makes a critical hit count 2.5 times.
    return Equipment().criticalDamageupRate + kBaseCriticalFactor;
}

void Player_AttackManager::LevelUp_ParaModifyCallBack() {
    Player_PowerManager& powers = *Player_Manager::Inst->mPlayer_PowerManager;
    powerUpRate_baseDamageUp = powers.Get_PowerUpParameter(PowerUpType::damageUp);
    powerUpRate_downCoolTime = powers.Get_PowerUpParameter(PowerUpType::coolTimeDown);
    powerUpRate_upLifeTime = powers.Get_PowerUpParameter(PowerUpType::attackLifeTimeUp);
    powerUpRate_moveSpeed = powers.Get_PowerUpParameter(PowerUpType::attackObjectSpeedUp);
    powerUpRate_attackArea = powers.Get_PowerUpParameter(PowerUpType::attackAreaUp);
    // This comes after the copies above, because the controllers compute their values from those
    // fields.
    EquipRaritySkillMod_PamameterUpdate();

    // Skills are restored before power-ups, so a weapon that its perk tops up meanwhile has missed its support.
    for (AttackUnitSetting& record : list_attackUnitSetting) {
        if (record.currentState == AttackUnitSetting::EnhanceState::waitSurportSkillGet && HasSupport(record)) {
            record.currentState = AttackUnitSetting::EnhanceState::EvolveReady;
        }
    }
}

void Player_AttackManager::EquipRaritySkillMod_PamameterUpdate() {
    for (const Ref<IAttackCont>& controller : list_IAttackCont) controller->LevelUpParameter_Mod();
}

void Player_AttackManager::GameOver_AttackStop() {
    for (const Ref<IAttackCont>& controller : list_IAttackCont) controller->AttackUnit_ToIdling();
}

int Player_AttackManager::CriticalCheck(float damage) const {
    // One roll serves both, so the tenfold hit only has the chance by which its rate exceeds the plain one's.
    const int roll = Random::Range(0, kRollSides);
    // With a plain rate of 0.25 and a tenfold rate of 0.5, rolls below 250 use the plain factor
    // and 250 to 499 the tenfold one. A tenfold rate that is no higher than the plain one has no
    // effect.
    if (Beats(criticalRate(), roll)) {
        damage *= damageRate_critical();
    } else if (Beats(Player_Manager::Inst->statusSP_criticalRate10, roll)) {
        damage *= damageRate_critical10;
    }
    return static_cast<int>(damage);
}

bool Player_AttackManager::HeadShotCheck() const {
    // Without a rate no random number is drawn.
    return headShotRate() > 0 && Beats(headShotRate(), Random::Range(0, kRollSides));
}

// Reads the flag and clears it in one step, so of several callers in a frame one searches and the
// rest get stored answers.
bool Player_AttackManager::TakeSearchTurn() { return std::exchange(isSearchReady, false); }

Ref<Node> Player_AttackManager::Get_NearestEnemyTrans() {
    // The turn may have gone to the other search. Then this returns its own last answer, which is
    // empty if it has not searched before.
    if (TakeSearchTurn()) trans_nearestTarget = EnemyGenerator::Inst->Get_NearestEnemy(boxTargetDistance);
    return trans_nearestTarget;
}

Ref<Node> Player_AttackManager::Get_RandomEnemyAreaIn_Skill001(float angle, float searchAngleHalf) {
    if (TakeSearchTurn()) {
        // The angles count when the turn is open; otherwise the answer is the one found for an
        // earlier call's angles.
        trans_randomAreaIn = EnemyGenerator::Inst->Get_RandomEnemyInAttackArea_Skill001(angle, searchAngleHalf);
    }
    return trans_randomAreaIn;
}

Ref<Node> Player_AttackManager::Get_RandomEnemy() const {
    // This search stands outside the throttle and asks the generator every time.
    return EnemyGenerator::Inst->Get_RandomEnemy(boxTargetDistance);
}

Ref<Node> Player_AttackManager::Get_RandomEnemyInArea(float areaRadi) const {
    return EnemyGenerator::Inst->Get_RandomEnemyInCircle(areaRadi);
}

void Player_AttackManager::OnUpdate() {
    for (const AttackUnitSetting& record : list_attackUnitSetting) {
        // Skills that are not owned yet have records too, at level 0.
        if (record.skillLevel <= 0) continue;
        UI_Manager::Inst->mUI_Skillicon->RefreshSkillCoolTimeGauge(record.skillIndex,
                                                                   record.mIAttackCont->GetNextShotCoolDownRate());
    }

    // The pause is counted from the search that closed the flag, not on a steady beat: an idle
    // manager stays ready, and the first request after a quiet spell is answered at once.
    if (isSearchReady) return;
    timer += Time::Delta();
    if (timer > searchDuration) {
        isSearchReady = true;
        timer = 0;
    }
}

}  // namespace duskrun
