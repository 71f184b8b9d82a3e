/*
 * Looks up skills and power-ups by index and deals the rows of the level sheet out to their
 * skills.
 */
#include "data/skill_tables.h"

#include "data/lookup.h"

namespace duskrun {

const SO_SkillParameter* SO_DB_Skill::GetSkillData(int skillIndex) const {
    return LogMiss(skills.First(&SO_SkillParameter::skillIndex, skillIndex), "SkillData not exist // skill index : {0}",
                   skillIndex);
}

std::vector<const SO_SkillParameter*> SO_DB_Skill::GetSkillData_RequiredIDatEvolve(int requiredIDatEvelove) const {
    // Skills that name no requirement hold 0, so asking for 0 returns those.
    return skills.Where(&SO_SkillParameter::requiredEvolveSkillID, requiredIDatEvelove);
}

void SO_DB_Skill::OverrideLevels(std::vector<skillLevelParameter> rows) {
    levelRows.Replace(std::move(rows));
    for (SO_SkillParameter& skill : skills) {
        const auto own = levelRows.Where(&skillLevelParameter::skillId, skill.skillIndex);
        if (own.empty()) {
            Log("SkillID:{0} MasterData is NONE!", skill.skillIndex);
            continue;
        }
        std::vector<skillLevelParameter> levels;
        // Cleared first because the loop only sets it while it is null; a pointer from an earlier
        // load would otherwise block the new row.
        skill.EvolveData = nullptr;
        for (const skillLevelParameter* row : own) {
            // Levels 1 to 5 are copied into the skill's own list in the order found, without
            // sorting, so the sheet must list level 1 first. Level 10 becomes `EvolveData`, the
            // first such row winning, and levels 6 to 9 are dropped.
            if (row->level <= skillLevelParameter::kHighestLevel) levels.push_back(*row);
            // Points into `levelRows` rather than at a copy, so it holds only until those rows are
            // replaced.
            if (row->level == skillLevelParameter::kEvolvedLevel && !skill.EvolveData) skill.EvolveData = row;
        }
        skill.LevelParameter.Replace(std::move(levels));
    }
}

const SO_PowerUp* SO_DB_PowerUp::Get_PowerUpDate_Index(int index) const {
    // The index is computed from the type, not stored, hence the lambda: 103 finds the row of type
    // `cureHP`, 3 + 100. `SO_curePortion` lies outside this list and is not searched.
    return LogMiss(SO_PowerUps.First([&](const SO_PowerUp& powerUp) { return powerUp.index() == index; }),
                   "PowerUpData not exist! index:{0}", index);
}

}  // namespace duskrun
