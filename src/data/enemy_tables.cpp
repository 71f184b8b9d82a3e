/*
 * Looks up enemies, their attacks and a stage's spawn plan by filtering table rows. Results point
 * to the rows, so callers share the table's data instead of owning copies.
 */
#include "data/enemy_tables.h"

#include "data/lookup.h"

namespace duskrun {

const EnemyData* SO_DB_Enemy::Get_EnemyData(int index) const {
    return LogMiss(allEnemyDatas.First(&EnemyData::index, index), "enemyDataNone!! // index:{0}", index);
}

const EnemyData* SO_DB_Enemy::Get_EnemyData_RandomEliete() const {
    return PickEvenly(allEnemyDatas.Where(&EnemyData::EType, EnemyData::EnemyType::Elite));
}

const AttackUnitData* SO_DB_Enemy::Get_AttackUnitData(int index) const {
    return LogMiss(allAttackUnitDatas.First(&AttackUnitData::index, index), "attackUnitDataNone!!  // index{0}", index);
}

// Stage 3 gets the enemy's rows for stage 3 together with those marked -1; a stage's own row adds
// to the general ones and does not replace them.
std::vector<const AttackUnitData*> SO_DB_Enemy::Get_AttackUnitAllDatas(int enemyID, int stageNum) const {
    return allAttackUnitDatas.Where([&](const AttackUnitData& unit) {
        return unit.index == enemyID && (unit.stage == stageNum || unit.stage == AttackUnitData::kEveryStage);
    });
}

// A stage without waves gives an empty list, and nothing is logged here.
std::vector<const GenerateSettingNormal*> SO_EnemyGenerate::Get_EnemyGenerateDatas_Normal(int stageNumber) const {
    return enemyGenerateDatas_normal.Where(&GenerateSettingNormal::stage, stageNumber);
}

std::vector<const GenerateSettingSpecial*> SO_EnemyGenerate::Get_EnemyGenerateDatas_Special(int stageNumber) const {
    return enemyGenerateDatas_special.Where(&GenerateSettingSpecial::stage, stageNumber);
}

}  // namespace duskrun
