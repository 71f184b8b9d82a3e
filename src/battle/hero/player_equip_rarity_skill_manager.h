#pragma once

#include "data/equipment_tables.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun {

class RaritySkillCont;

/// What the rarity of the hero's equipment gives him: a controller for each rarity skill of his armour, the perks of
/// his weapon, and the rates that both change, which the rest of the battle reads.
class Player_EquipRaritySkillManager : public Component {
public:
    /// Carries the controllers, and the zones that follow the hero.
    Ref<Node> object_cont;
    std::vector<Ref<RaritySkillCont>> list_EquipRaritySkills;

    // The perks of weapons 0 to 5. Times are milliseconds.
    bool skill000_isFirstLevel2 = false;
    int skill001_coolTimeDownValue = 0;
    bool skill001_isBulletCure = false;
    int skill002_addLifeTime = 0;
    int skill003_attackUnitAddCount = 0;
    bool skill003_isAddWave = false;
    float skill004_nockBackRate = 1;
    float skill005_cooltimeRate = 1;

    float attackUpRate = 0;
    /// Against normal enemies; against elites and bosses; against unhurt enemies; of the weapon alone.
    float attackUpRate_enemy = 0;
    float attackUpRate_boss = 0;
    float attackUpRate_enemyHp100 = 0;
    float attackUpRate_onlyEquipDamage = 0;
    float hpUpRate = 0;
    float cureUpRate = 0;
    float moveUpRate = 0;
    float criticalUpRate = 0;
    float criticalDamageupRate = 0;
    float HeadShotRate = 0;
    float coolTimeRate = 0;
    float damageCutRate = 0;
    int revivalCount = 0;
    float revivalHpRate = 0;

    Task<> Initialize();
    /// `eneTrans` is the killed enemy, for the trigger that has one.
    void StartCheck(EquipRaritySkill::CheckType startType, Ref<Node> eneTrans = nullptr);
    void EndCheck(EquipRaritySkill::EndType endType);
    /// Stops the timers and the regeneration; what has been applied stays.
    void TaskForceCancel();

private:
    void GrantRaritySkills(const S_EquipItemData& piece);
    void InitializeRaritySkill_Buki(const S_EquipItemData& weapon);
};

}  // namespace duskrun
