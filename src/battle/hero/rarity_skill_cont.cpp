/*
 * Turns one table row into an effect that lasts from a trigger to an end. StartCheck filters the
 * triggers by type and stacking, Run applies the effect and refreshes the attacks a moment later,
 * and the end comes from the row's own timer or from EndCheck. The rates belong to the manager, so
 * a row adds its value and later subtracts it instead of setting the rate. Zones and explosions
 * come from a pool that the first use fills.
 */
#include "battle/hero/rarity_skill_cont.h"

#include "battle/hero/player_effect.h"
#include "battle/hero/player_hp.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_move.h"
#include "data/data_base.h"
#include "engine/scene/template.h"
#include "skills/equip_skill_field.h"
#include "skills/player_attack_manager.h"

namespace duskrun {
namespace {

using CheckType = EquipRaritySkill::CheckType;
using EndType = EquipRaritySkill::EndType;
using SkillType = EquipRaritySkill::SkillType;
using TargetType = EquipRaritySkill::TargetType;

constexpr int kRefreshDelayMs = 100;
constexpr int kPoolSettleMs = 100;
constexpr std::array<std::string_view, 6> kEndNames{"none",       "HP100_under", "HP50_over",
                                                    "HP50_under", "damaged",     "waitTime"};

Player_Manager& Hero() { return *Player_Manager::Inst; }
Node& AttackPool() { return *Hero().mPlayer_AttackManager->trans_skillObjectPool; }
void RefreshAttacks() { Hero().mPlayer_AttackManager->EquipRaritySkillMod_PamameterUpdate(); }

// The four types left out do not use up stackCount, so a stackable row of theirs can fire again
// and again. For circles and explosions maxCount is the size of the pool instead.
bool CountsAsStack(SkillType type) {
    return type != SkillType::createCircle && type != SkillType::createExplode && type != SkillType::cureHp &&
           type != SkillType::barrier;
}

}  // namespace

void RaritySkillCont::StartCheck(CheckType startType, Ref<Node> eneTrans) {
    const EquipRaritySkill& row = raritySkillData;
    // A row with stackable 0 ignores further triggers until its end clears isEnabled; if that end
    // never comes, it fires once.
    if (row.checkType != startType || (isEnabled && row.stackable == 0)) return;
    if (row.stackable == 1) {
        // A capped trigger must not enable the row: its end would take back a value that was never added.
        if (stackCount >= row.maxCount) return;
        if (CountsAsStack(row.skillType)) ++stackCount;
    }
    Run(eneTrans);
}

Task<> RaritySkillCont::Run(Ref<Node> eneTrans) {
    // Set before the first wait, so that a trigger during the refresh delay already finds the row
    // enabled.
    isEnabled = true;
    Activate(eneTrans);
    if (raritySkillData.checkType == CheckType::atDestroyBoss) Hero().mPlayer_Effect->EffectON_Gekirei(true);
    co_await Delay(kRefreshDelayMs);
    RefreshAttacks();
    // Rows with another end type stay enabled until EndCheck is called with that type.
    if (raritySkillData.endType != EndType::waitTime) co_return;
    // Each timer of a stacked row has a source of its own, and the newest takes its place: game over stops that one.
    CTS = {};
    co_await Delay(raritySkillData.lifeTime, CTS.Token());
    End();
}

void RaritySkillCont::EndCheck(EndType endType) {
    if (!isEnabled || raritySkillData.endType != endType) return;
    Log("<<EndCall>> {0}", kEndNames.at(static_cast<size_t>(endType)));
    if (endType == EndType::damaged) Hero().mPlayer_Effect->EffectON_Gekirei(false);
    End();
}

void RaritySkillCont::End() {
    // Takes back one value for each call. A timed row that stacked twice at 0.1 has added 0.2, and
    // its two timers remove 0.1 each. For a row without a rate this changes nothing.
    ChangeRate(-raritySkillData.value);
    isEnabled = false;
    RefreshAttacks();
}

void RaritySkillCont::Activate(Ref<Node> eneTrans) {
    switch (raritySkillData.skillType) {
        case SkillType::createCircle: CreateCircle(eneTrans); break;
        case SkillType::createExplode: CreateExplode(eneTrans); break;
        case SkillType::cureHp: CureHp(); break;
        case SkillType::barrier: BarrierSet(); break;
        case SkillType::regen: Regene(); break;
        // These are set, not added: the row's value is the count, and its type picks the rate.
        // Rate() gives null for both types, so End leaves the two fields as they are.
        case SkillType::revival50:
        case SkillType::revival100:
            manager->revivalCount = static_cast<int>(raritySkillData.value);
            manager->revivalHpRate = raritySkillData.skillType == SkillType::revival50 ? 0.5f : 1;
            break;
        default: ChangeRate(raritySkillData.value);
    }
}

// Only attackUp is split by target. The other types have a rate for the player alone, and any
// other target gives null, which ChangeRate skips.
float* RaritySkillCont::Rate() const {
    if (raritySkillData.skillType == SkillType::attackUp) {
        switch (raritySkillData.targetType) {
            case TargetType::player:
            case TargetType::allEnemy: return &manager->attackUpRate;
            case TargetType::normalEnemy: return &manager->attackUpRate_enemy;
            case TargetType::boss: return &manager->attackUpRate_boss;
            case TargetType::enemyHP100: return &manager->attackUpRate_enemyHp100;
            default: return nullptr;
        }
    }
    if (raritySkillData.targetType != TargetType::player) return nullptr;
    switch (raritySkillData.skillType) {
        case SkillType::hpUp: return &manager->hpUpRate;
        case SkillType::cureRateUp: return &manager->cureUpRate;
        case SkillType::moveRateUp: return &manager->moveUpRate;
        case SkillType::criticalRateUp: return &manager->criticalUpRate;
        case SkillType::killRateUp: return &manager->HeadShotRate;
        case SkillType::coolTimeDown: return &manager->coolTimeRate;
        case SkillType::damageCut: return &manager->damageCutRate;
        case SkillType::criticalDamageUpRate: return &manager->criticalDamageupRate;
        default: return nullptr;
    }
}

void RaritySkillCont::ChangeRate(float change) {
    float* rate = Rate();
    if (rate) *rate += change;
    if (rate == &manager->moveUpRate) Hero().mPlayer_Move->RaritySkillParaMod_MoveSpeed();
}

Task<> RaritySkillCont::FillPool(bool isZone) {
    using Type = Player_EquipSkill_Field::Type;
    // Marked before the load suspends, so that a second trigger cannot build a second pool. Such a
    // trigger goes straight on, and while the list is still empty it finds no free zone and does
    // nothing.
    if (std::exchange(poolStarted_, true)) co_return;
    const Template* recipe = co_await DataBase::Inst->LoadAsset(raritySkillData.createObjectName);
    for (int i = 0; i < raritySkillData.maxCount; ++i) {
        Node& zone = Instantiate(*recipe, &AttackPool());
        if (isZone) zone.SetActive(false);
        list_equipSkill_field.push_back(zone.GetComponent<Player_EquipSkill_Field>());
        list_equipSkill_field.back()->ObjectEndToSleep(isZone ? Type::field : Type::explosion);
    }
    if (isZone) co_await Delay(kPoolSettleMs);
}

Ref<Player_EquipSkill_Field> RaritySkillCont::FreeZone() const {
    const auto found = std::ranges::find_if(list_equipSkill_field, [](const auto& zone) { return zone->isReusable; });
    return found == list_equipSkill_field.end() ? nullptr : *found;
}

int RaritySkillCont::ZoneDamage() const {
    // The fraction is cut off: a damageRate of 1.5 with an attack of 25 gives 37.
    return static_cast<int>(raritySkillData.damageRate * static_cast<float>(Hero().status_attack));
}

Task<> RaritySkillCont::CreateCircle(Ref<Node> eneTrans) {
    co_await FillPool(true);
    const auto zone = FreeZone();
    const TargetType target = raritySkillData.targetType;
    // The enemy is needed only when the zone is placed on it. The test comes after the pool's
    // wait, right before the position is read.
    if (!zone || (target == TargetType::atEnemyPosi && !eneTrans)) co_return;

    Node& node = zone->GetNode();
    if (target == TargetType::playerFollow) node.SetParent(manager->object_cont.Get());
    if (target == TargetType::playerFollow || target == TargetType::atPlayerPosi) {
        node.SetPosition(Hero().GetNode().Position());
    }
    if (target == TargetType::atEnemyPosi) node.SetPosition(eneTrans->Position());
    // For a circle the row's value is its scale; the damage comes from damageRate.
    node.SetLocalScale(raritySkillData.value);
    zone->Initialize(ZoneDamage(), raritySkillData.lifeTime);
}

Task<> RaritySkillCont::CreateExplode(Ref<Node> eneTrans) {
    co_await FillPool(false);
    const auto blast = FreeZone();
    // Without an enemy there is no place for the explosion, so it is left uninitialized in the
    // pool.
    if (!blast || !eneTrans) co_return;
    blast->GetNode().SetPosition(eneTrans->Position());
    blast->Initialize_Exp(ZoneDamage(), raritySkillData.lifeTime);
}

void RaritySkillCont::CureHp() const {
    Player_HP& health = *Hero().mPlayer_HP;
    // The value is a share of Hp_initial: 0.2 of 500 cures 100.
    health.Cure(raritySkillData.value * health.Hp_initial(), false);
}

// The end type chooses the kind of barrier: `damaged` adds to the barrier count, `waitTime` gives
// a timed invincibility, and others do nothing. lifeTime is in milliseconds, so 3000 becomes 3
// seconds.
void RaritySkillCont::BarrierSet() const {
    Player_HP& health = *Hero().mPlayer_HP;
    if (raritySkillData.endType == EndType::damaged) health.BarrierCountUp();
    if (raritySkillData.endType != EndType::waitTime) return;
    const float seconds = static_cast<float>(raritySkillData.lifeTime) / 1000;
    health.PlayerState_ToInvincible(Player_HP::playerState::RaritySKillInvinvible, seconds);
}

Task<> RaritySkillCont::Regene() {
    CTS = {};
    const CancelToken stop = CTS.Token();
    // Waits before each cure, so the first comes one lifeTime after the trigger. The loop has no
    // exit of its own and relies on its cancelled wait to stop it.
    while (true) {
        co_await Delay(raritySkillData.lifeTime, stop);
        CureHp();
    }
}

}  // namespace duskrun
