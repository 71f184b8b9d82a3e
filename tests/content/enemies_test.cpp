/*
 * Checks the shipped enemy tables and model files against what the battle needs of them: health
 * and damage of at least 1, the right layers, complete models, and attack units that can be
 * played. The tests read the tables through Enemies() and change nothing, so they can run in any
 * order. Two of them pass the ids of left-behind units to CheckLeftBehind, which follows each
 * chain to its end.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "battle/layers.h"
#include "engine/core/paths.h"
#include "shipped_content.h"

namespace duskrun {
namespace {

using AttackType = AttackUnitData::AttackType;

const SO_DB_Enemy& Enemies() { return Shipped().mSO_DB_Enemy; }

// These types must not belong to a StopAndGo enemy, and of the three only tackleBullet needs a
// picture.
bool Dashes(AttackType type) {
    return type == AttackType::tackle || type == AttackType::tackleBullet || type == AttackType::tackleReadyLine;
}

/// A unit that a bullet or a dead enemy leaves must belong to nobody, and what it leaves in turn must end.
void CheckLeftBehind(int unitId) {
    // Follows deadAttackId until -1. A chain without repeats is no longer than the table, so a
    // depth equal to the row count proves a loop. With three units, 0, 1, 2, -1 passes at depths 0
    // to 2, while 0, 1, 0, 1 fails at depth 3.
    for (int depth = 0; unitId != -1; ++depth) {
        ASSERT_LT(depth, Enemies().allAttackUnitDatas.Count()) << "unit " << unitId << " leads back to itself";
        // A unit is matched to its owner by equal index, so sharing an enemy's id would give it an
        // owner.
        EXPECT_FALSE(Enemies().allEnemyDatas.First(&EnemyData::index, unitId)) << "an enemy has id " << unitId;
        const AttackUnitData* unit = Enemies().Get_AttackUnitData(unitId);
        // Must come before the dereference below. A failed ASSERT leaves only this helper, so the
        // calling test goes on with its next row.
        ASSERT_TRUE(unit) << "no unit " << unitId;
        unitId = unit->deadAttackId;
    }
}

TEST(EnemyContent, EveryEnemyCanHurtAndBeHurtFromTheFirstMinute) {
    // The first playable stage stands for the weakest one. at(0) throws if no stage is active.
    const StageData& weakest = *PlayableStages().at(0);
    for (const EnemyData& enemy : Enemies().allEnemyDatas) {
        ROW("EnemyData {}", enemy.index);
        // Comparing addresses catches two rows with one index, since the lookup can return only
        // one of them.
        EXPECT_EQ(Enemies().Get_EnemyData(enemy.index), &enemy) << "the id is taken";
        EXPECT_GE(enemy.hpRate * weakest.baseHp * enemy.timeGrowRateHP * Shipped().mSO_Balance.enemyHealthScale, 1);
        // The cast drops the fraction before the multiplication: a rate of 0.5 with a base attack
        // of 1 gives 0, and then no damage_col can help.
        EXPECT_GE(enemy.damage_col * static_cast<int>(enemy.timeGrowRateDamage * weakest.baseAttack), 1);
        EXPECT_TRUE(Shipped().mSO_DB_Item.GetItemData(enemy.dropItemIndex));
        if (enemy.EType != EnemyData::EnemyType::Boss) continue;
        EXPECT_NE(enemy.index, 0);
        EXPECT_FALSE(enemy.ignoreWall) << "its chest could land outside the arena";
        // The id is padded to three digits, so boss 7 needs the term ending in 007.
        EXPECT_TRUE(HasText(fmt::format("550_BossName/BossName/{:03}", enemy.index)));
    }
    EXPECT_TRUE(Enemies().allEnemyDatas.First(&EnemyData::EType, EnemyData::EnemyType::Elite));
}

TEST(EnemyContent, TheLayersAreThoseThatTheBattleSetsUp) {
    EXPECT_EQ(Enemies().enemyLayerIndex, layers::kWalker);
    EXPECT_EQ(Enemies().flyEnemyLayerIndex, layers::kFlyer);
}

TEST(EnemyContent, ModelsHaveABodyABulletPointAndTheirPictures) {
    for (const EnemyData& enemy : Enemies().allEnemyDatas) {
        ROW("EnemyData {}, {}", enemy.index, enemy.obejctModelPath);
        std::ifstream file(Paths::Content() / (enemy.obejctModelPath + ".json"));
        ASSERT_TRUE(file);
        const auto model = nlohmann::json::parse(file);
        // A missing radius reads as 0.0 and fails here like a bad one, whereas a missing "parts"
        // makes at() throw.
        EXPECT_GT(model.value("radius", 0.0), 0);
        EXPECT_TRUE(model.contains("bulletPoint"));
        EXPECT_FALSE(model.at("parts").empty());
        for (const auto& part : model.at("parts")) EXPECT_TRUE(IsDrawn(part.at("art").get<std::string>()));
    }
}

TEST(EnemyContent, DeathSkillsExistAndLeaveAUnit) {
    for (const EnemyData& enemy : Enemies().allEnemyDatas) {
        if (enemy.exSkill_1.empty()) continue;
        ROW("EnemyData {}", enemy.index);
        EXPECT_TRUE(Enemies().enemySkills.First(&EnemySkillData::skillId, enemy.exSkill_1));
        CheckLeftBehind(enemy.deadTrap);
    }
}

TEST(EnemyContent, AttackUnitsCanBePlayed) {
    int line = 1;
    for (const AttackUnitData& unit : Enemies().allAttackUnitDatas) {
        ROW("AttackUnitData line {}, index {}", ++line, unit.index);
        EXPECT_TRUE(unit.stage == AttackUnitData::kEveryStage || Shipped().mSO_StageData.Get_StageData(unit.stage));
        EXPECT_GT(unit.readyTime, 0);
        EXPECT_GE(unit.createCount, 1);
        CheckLeftBehind(unit.deadAttackId);

        // Null for units that no enemy owns, such as those left behind; the rule on dashing then
        // does not apply.
        const EnemyData* owner = Enemies().allEnemyDatas.First(&EnemyData::index, unit.index);
        if (owner && Dashes(unit.AType)) EXPECT_NE(owner->MType, EnemyData::MovingType::StopAndGo);
        // Here attackObjectPath holds an enemy's index as plain digits: "12" finds enemy 12, "012"
        // finds nothing. For the types in the other branch it is the address of a picture.
        if (unit.AType == AttackType::generateEnemy) {
            EXPECT_TRUE(Enemies().allEnemyDatas.First(
                [&](const EnemyData& enemy) { return std::to_string(enemy.index) == unit.attackObjectPath; }));
        } else if (!Dashes(unit.AType) || unit.AType == AttackType::tackleBullet) {
            EXPECT_TRUE(IsDrawn(unit.attackObjectPath));
        }
    }
}

}  // namespace
}  // namespace duskrun
