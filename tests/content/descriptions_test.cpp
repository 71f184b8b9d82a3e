/*
 * Reads the numbers out of the translated texts and compares them with numbers worked out from the
 * data rows. Level-up cards of skills are parsed line by line into changes and must match exactly,
 * while the other texts are only searched for the figures they have to contain. Japanese is
 * checked by its figures alone, since only the English wording of the skill cards is parsed.
 * Percentages are rounded to whole numbers on the way, so a text has to give the rounded value.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>

#include "engine/ui/localization.h"
#include "shipped_content.h"

// The figures on the level-up cards and in the rarity skills are those of the rows, in both languages.

namespace duskrun {
namespace {

using Skill = EquipRaritySkill;

std::string English(const std::string& term) { return Localization::Translate(term, Localization::kEnglish); }
std::string Japanese(const std::string& term) { return Localization::Translate(term, Localization::kJapanese); }

/// The numbers of a text in their order, each with the percent sign that follows it.
std::vector<std::string> Figures(const std::string& text) {
    // A decimal stays one figure and signs fall away: "-12.5% for 3" gives "12.5%" and "3".
    static const std::regex number(R"(\d+(\.\d+)?%?)");
    std::vector<std::string> figures;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        figures.push_back(it->str());
    }
    return figures;
}

// Drops plain numbers, so a text may also mention seconds or counts without upsetting an exact
// comparison of its shares.
std::vector<std::string> Percents(const std::string& text) {
    std::vector<std::string> percents = Figures(text);
    std::erase_if(percents, [](const std::string& figure) { return !figure.ends_with('%'); });
    return percents;
}

// Halves round away from zero: a share of 0.125 becomes "13%".
std::string Percent(double share) { return fmt::format("{}%", std::lround(share * 100)); }

/// What one level adds, as its card words it: a change in percent by label, and "count" for more objects.
std::map<std::string, long> Changes(const skillLevelParameter& from, const skillLevelParameter& to) {
    std::map<std::string, long> changes;
    const auto percent = [&](const char* label, double before, double after) {
        // The change is relative to the current level: a damage rate going from 1 to 1.2 gives 20,
        // a cooldown from 2 to 1.5 gives -25. An unchanged value gets no entry, so a card that
        // names it fails. A value that changes must not start from 0, as it is the divisor.
        if (before != after) changes[label] = std::lround((after / before - 1) * 100);
    };
    percent("Damage", from.damageRate, to.damageRate);
    percent("Cooldown", from.duration_generatingRestTime, to.duration_generatingRestTime);
    percent("Size", from.objectScale, to.objectScale);
    percent("Speed", from.moveSpeed, to.moveSpeed);
    percent("Duration", from.lifeTime, to.lifeTime);
    percent("Delay", from.duration_objCreate, to.duration_objCreate);
    // More objects are given as a plain difference, not in percent.
    if (from.createCount != to.createCount) changes["count"] = to.createCount - from.createCount;
    return changes;
}

std::map<std::string, long> Written(const std::string& card) {
    // Takes a label, a space and a signed whole number: "Damage +20%" splits into "Damage", "+20"
    // and "%".
    static const std::regex line(R"((.+) ([+-]\d+)(%?))");
    std::map<std::string, long> written;
    std::istringstream lines(card);
    for (std::string text; std::getline(lines, text);) {
        std::smatch match;
        // The whole line has to fit the pattern. One that does not fails the test, but the rest of
        // the card is still read.
        if (!std::regex_match(text, match, line)) {
            ADD_FAILURE() << "not a change: " << text;
            continue;
        }
        // A number without a percent sign is filed under "count" whatever its label says, to meet
        // the key that Changes uses. If a label came twice, the later line would win.
        written[match[3].length() > 0 ? match[1].str() : "count"] = std::stol(match[2]);
    }
    return written;
}

TEST(DescriptionContent, SkillCardsSayWhatTheNextLevelChanges) {
    for (const SO_SkillParameter& skill : Shipped().mSO_DB_Skill.skills) {
        // Stops one short of the highest level, which has no next level to describe.
        for (int level = 1; level < skillLevelParameter::kHighestLevel; ++level) {
            ROW("skill {} at level {}", skill.skillIndex, level);
            // Skill 7 at level 3 has the key ending in 00703.
            const std::string term = fmt::format("610_SkillLevelup/SkillLevelUp/{:03}{:02}", skill.skillIndex, level);
            // Levels count from 1 but the array from 0, so [level - 1] is the current level and
            // [level] the next.
            EXPECT_EQ(Written(English(term)), Changes(skill.LevelParameter[level - 1], skill.LevelParameter[level]));
            // The figures have to agree in their order as well, so the Japanese card must list the
            // changes in the same sequence.
            EXPECT_EQ(Figures(Japanese(term)), Figures(English(term)));
        }
    }
}

TEST(DescriptionContent, PowerUpCardsGiveTheNextAndTheCurrentShare) {
    const SO_DB_PowerUp& table = Shipped().mSO_DB_PowerUp;
    for (const SO_PowerUp& powerUp : table.SO_PowerUps) {
        // Power-ups start from level 0, not yet owned, unlike the skills, which start from 1.
        for (int level = 0; level < powerUp.maxLevel_ingame; ++level) {
            ROW("power-up {} at level {}", powerUp.index(), level);
            const std::string term = fmt::format("610_SkillLevelup/SkillLevelUp/{:03}{:02}", powerUp.index(), level);
            // The next share comes first. With 0.1 per level, the card at level 2 gives 30% and
            // then 20%; the one at level 0 has only 10%, as there is no current share.
            std::vector<std::string> shares{Percent((level + 1) * powerUp.levelUpValue_ingame)};
            if (level > 0) shares.push_back(Percent(level * powerUp.levelUpValue_ingame));
            EXPECT_EQ(Percents(English(term)), shares);
            EXPECT_EQ(Percents(Japanese(term)), shares);
        }
    }
}

/// The figures that a rarity skill's text must give.
std::vector<std::string> FiguresOf(const Skill& row) {
    using enum Skill::SkillType;
    std::vector<std::string> figures;
    // Zones and blasts are described by their damage rate, not by their value. Revivals and
    // barriers owe no figure here, and every other effect owes its value as a share.
    switch (row.skillType) {
        case createCircle:
        case createExplode:
            if (row.damageRate > 0) figures.push_back(Percent(row.damageRate));
            break;
        case revival50:
        case revival100:
        case barrier: break;
        default: figures.push_back(Percent(row.value));
    }
    // A duration is owed when the effect ends by time, when it is the interval of a regeneration,
    // or when a circle has a lifetime.
    const bool timed = row.endType == Skill::EndType::waitTime || row.skillType == regen ||
                       (row.skillType == createCircle && row.lifeTime > 0);
    // Whole seconds by integer division: 3000 gives "3", and 2500 would give "2".
    if (timed) figures.push_back(std::to_string(row.lifeTime / 1000));
    if (row.checkType == Skill::CheckType::at30sec) figures.emplace_back("30");
    if (row.checkType == Skill::CheckType::at60sec) figures.emplace_back("60");
    if (row.checkType == Skill::CheckType::atDestroyEnemy_200times) figures.emplace_back("200");
    // These effects do not build up a rate, so their texts owe no limit even if the row has a
    // maxCount.
    const bool stacks = row.skillType != createCircle && row.skillType != createExplode && row.skillType != cureHp &&
                        row.skillType != barrier;
    // A limit of 1 means no stacking and needs no mention. A stackable rate of 0.05 for 3000
    // milliseconds with a maxCount of 5 owes "5%", "3" and "5".
    if (row.stackable == 1 && stacks && row.maxCount > 1) figures.push_back(std::to_string(row.maxCount));
    return figures;
}

TEST(DescriptionContent, RaritySkillsGiveTheirRowsFigures) {
    for (const Skill& row : Shipped().mSO_EquipRaritySkill.EquipRaritySkills) {
        ROW("EquipRaritySkill {} {}", row.index, static_cast<int>(row.rarity));
        // The index is padded to four digits, so row 101 of rarity 2 is found under 0101/2.
        const std::string term =
            fmt::format("230_EquipRealitySkill/EquipRealitySkill/{:04}/{}", row.index, static_cast<int>(row.rarity));
        for (const std::string& text : {English(term), Japanese(term)}) {
            const std::vector<std::string> written = Figures(text);
            for (const std::string& figure : FiguresOf(row)) {
                // Figures are compared whole, so "5%" does not stand for a missing "5". Additional
                // numbers in a text are allowed, and one occurrence satisfies two equal figures.
                EXPECT_TRUE(std::ranges::count(written, figure) > 0) << figure << " is missing from: " << text;
            }
        }
    }
}

TEST(DescriptionContent, SpTalentsGiveTheirShares) {
    // The talents are named one by one because the check reads their value as a share.
    for (const char* name : {"CureUp", "DarknessDown", "Cure20_AtLevelUp", "CriticalUp", "Damage1000"}) {
        const SPTalentData* talent = Shipped().mSO_TalentData.spTalentDatas.First(&SPTalentData::talentName, name);
        // Has to stop the test at a missing talent, since the next line reads through the pointer.
        ASSERT_TRUE(talent) << name;
        // The row is looked up by name, but its text is keyed by the talent's level, padded to
        // three digits.
        const std::string term = fmt::format("400_Talent/TalentDescriptionSP/{:03}", talent->level);
        for (const std::string& text : {English(term), Japanese(term)}) {
            EXPECT_TRUE(std::ranges::count(Figures(text), Percent(talent->value)) > 0) << name << ": " << text;
        }
    }
}

}  // namespace
}  // namespace duskrun
