/*
 * Holds the shipped skill, power-up and cooldown rows to the rules that tie them together. The
 * tests read one shared set of tables through Shipped() and do not change it, so they may run in
 * any order. Skills and power-ups share one numbering for their texts, which is why one helper
 * checks the cards of both.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "shipped_content.h"

namespace duskrun {
namespace {

constexpr int kLevels = skillLevelParameter::kHighestLevel;

const SO_DB_Skill& Skills() { return Shipped().mSO_DB_Skill; }

// Cards count from 0, so skill 7 with a cardCount of 3 needs the level-up texts 00700, 00701 and
// 00702.
void CheckCardTexts(int index, int cardCount) {
    EXPECT_TRUE(HasText(fmt::format("600_SkillName/SkillName/{:03}", index)));
    for (int card = 0; card < cardCount; ++card) {
        EXPECT_TRUE(HasText(fmt::format("610_SkillLevelup/SkillLevelUp/{:03}{:02}", index, card)));
    }
}

TEST(SkillContent, EverySkillHasItsLevelsAndItsEvolution) {
    for (const SO_SkillParameter& skill : Skills().skills) {
        ROW("skill {}", skill.skillIndex);
        EXPECT_EQ(skill.maxLevel, kLevels);
        EXPECT_EQ(skill.LevelParameter.Count(), kLevels);
        int level = 0;
        // Together with the count above, this demands levels 1 to kLevels in order, with no gap or
        // repeat.
        for (const skillLevelParameter& row : skill.LevelParameter) EXPECT_EQ(row.level, ++level);
        EXPECT_TRUE(skill.EvolveData);
        EXPECT_TRUE(IsDrawn(skill.skillSprite));
        EXPECT_TRUE(IsDrawn(skill.skillSprite_Evo));
        CheckCardTexts(skill.skillIndex, kLevels + 1);
        EXPECT_TRUE(HasText(fmt::format("600_SkillName/SkillName/{:03}evo", skill.skillIndex)));
    }
}

TEST(SkillContent, LevelsSuitTheirWeapons) {
    constexpr int kBurstWeapon = 1;
    constexpr int kShortestBurstRest = 143;
    constexpr int kTwoObjectWeapon = 3;
    constexpr int kStandingWeapon = 4;
    for (const skillLevelParameter& row : Skills().levelRows) {
        ROW("SkillLevelParameter {}, level {}", row.skillId, row.level);
        const SO_SkillParameter* skill = Skills().GetSkillData(row.skillId);
        ASSERT_TRUE(skill);
        EXPECT_GT(row.duration_generatingRestTime, 0);
        if (row.skillId == kBurstWeapon) EXPECT_GT(row.duration_generatingRestTime, kShortestBurstRest);
        if (row.skillId == kTwoObjectWeapon) EXPECT_NE(skill->pf_attackObject_sub, "");
        if (row.skillId == kStandingWeapon) EXPECT_EQ(row.moveSpeed, 0);
    }
}

TEST(SkillContent, EachPowerUpEvolvesOneSkillOrTheWeapons) {
    // Equip-only skills share one requirement, so a set folds them into one entry. The others go
    // into a multiset, where a requirement used twice stays visible.
    std::set<int> weaponNeeds;
    std::multiset<int> needs;
    for (const SO_SkillParameter& skill : Skills().skills) {
        if (skill.isEquipOnly) weaponNeeds.insert(skill.requiredEvolveSkillID);
        if (!skill.isEquipOnly) needs.insert(skill.requiredEvolveSkillID);
    }
    ASSERT_EQ(weaponNeeds.size(), 1u);
    needs.insert(*weaponNeeds.begin());
    for (const SO_PowerUp& powerUp : Shipped().mSO_DB_PowerUp.SO_PowerUps) {
        // erase returns how many entries it removed: 0 means that no skill needs this power-up, 2
        // that two skills claim it.
        EXPECT_EQ(needs.erase(powerUp.index()), 1u) << "power-up " << powerUp.index();
    }
    // What no power-up has claimed is the pair of skills 20 and 21, which need each other to
    // evolve.
    EXPECT_EQ(needs, (std::multiset{20, 21}));
    EXPECT_EQ(Skills().GetSkillData_RequiredIDatEvolve(20).at(0)->skillIndex, 21);
    EXPECT_EQ(Skills().GetSkillData_RequiredIDatEvolve(21).at(0)->skillIndex, 20);
}

TEST(SkillContent, EveryPowerUpHasItsCards) {
    const SO_DB_PowerUp& table = Shipped().mSO_DB_PowerUp;
    for (int index = SO_PowerUp::kFirstIndex; index <= table.Get_Index(PowerUpType::CoinUp); ++index) {
        ROW("power-up {}", index);
        const SO_PowerUp* powerUp = table.Get_PowerUpDate_Index(index);
        ASSERT_TRUE(powerUp);
        EXPECT_EQ(powerUp->maxLevel_ingame, kLevels);
        EXPECT_TRUE(IsDrawn(powerUp->spriteIcon));
        CheckCardTexts(index, kLevels);
    }
    EXPECT_TRUE(IsDrawn(table.SO_curePortion.spriteIcon));
}

TEST(SkillContent, AllCoolDownReductionsTogetherLeaveAWait) {
    constexpr int kCoolDownBuff = 8;
    const SO_PowerUp* powerUp =
        Shipped().mSO_DB_PowerUp.SO_PowerUps.First(&SO_PowerUp::type, PowerUpType::coolTimeDown);
    const auto* buff = Shipped().mSO_StageData.Get_DailyChallengeData(DailyChallengeData::kBuff, kCoolDownBuff);
    ASSERT_TRUE(powerUp && buff);
    // Reductions are fractions of the wait, added up as magnitudes, so a value stored as negative
    // counts the same.
    float reduction = std::abs(powerUp->levelUpValue_ingame) * kLevels + std::abs(buff->value);
    for (int part = 0; part < kEquipPartCount; ++part) {
        std::map<int, float> byKind;
        float best = 0;
        for (const EquipRaritySkill& skill : Shipped().mSO_EquipRaritySkill.EquipRaritySkills) {
            if (skill.partId != part || skill.skillType != EquipRaritySkill::SkillType::coolTimeDown) continue;
            // Rows of one index add up, and only the best index of a part counts. With a maxCount
            // of 0, taken as 1, rows of 0.02 and 0.03 under one index give 0.05 and beat a single
            // 0.04 under another.
            best = std::max(best, byKind[skill.index] += skill.value * std::max(skill.maxCount, 1));
        }
        reduction += best;
    }
    // A sum of 1 would take away the whole wait.
    EXPECT_LT(reduction, 1);
}

}  // namespace
}  // namespace duskrun
