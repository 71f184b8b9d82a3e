/*
 * Chooses what an enemy does as it dies: explode and leave a trap, leave a trap only, or what the
 * base class does.
 */
#include "enemies/enemy_skills.h"

#include "battle/field/camera_manager.h"
#include "enemies/e_attack.h"
#include "enemies/e_controller.h"
#include "enemies/e_effect.h"
#include "enemies/e_model.h"

namespace duskrun {
namespace {

constexpr int kAfterTrapMs = 300;

Task<> LeaveTrap(const E_controller& enemy) {
    return enemy.mE_Attack->BulleteDeath_CreateEndAttackUnit(enemy.GetNode(), enemy.mSO_Enemy_this->deadTrap, false);
}

}  // namespace

const EnemySkillBase& EnemySkillBase::Of(EnemySkillData::Kind kind) {
    // One shared instance serves all enemies, so skills must keep no state of their own.
    static const EnemySkillBase nothing;
    static const s001_Destiny_Bond destinyBond;
    static const s002_DeadTrap deadTrap;
    if (kind == EnemySkillData::Kind::DestinyBond) return destinyBond;
    if (kind == EnemySkillData::Kind::DeadTrap) return deadTrap;
    return nothing;
}

Task<> s001_Destiny_Bond::DeadSkill(Ref<E_controller> enemy) const {
    enemy->mE_Model->trans_model->SetActive(true);
    // The explosion is awaited before EnemyDead.
    co_await enemy->mE_Model->DoExplosion();
    CameraManager::Inst->ImpluseON_Damage();
    enemy->mE_Model->EnemyDead();
    enemy->mE_Effect->ParticleON_Dead(true);
    co_await LeaveTrap(*enemy);
}

Task<> s002_DeadTrap::DeadSkill(Ref<E_controller> enemy) const {
    const int life = enemy->Life();
    co_await LeaveTrap(*enemy);
    // The enemy may have begun another life during the wait; the attack check then no longer
    // concerns it.
    if (enemy->Life() == life) enemy->mE_Attack->DeadCall_AttackEndCheck();
    co_await Delay(kAfterTrapMs);
}

}  // namespace duskrun
