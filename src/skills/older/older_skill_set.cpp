/*
 * Swaps a manager over to the older attacks: the running ones are stopped, the older controllers
 * are built under a node of their own, and the manager is initialised again with that node, the
 * older table and an unlearned entry for each skill in it.
 */
#include "skills/older/older_skill_set.h"

#include "data/table_loading.h"
#include "engine/core/paths.h"
#include "skills/player_attack_manager.h"

namespace duskrun {

OlderSkillSet& OlderSkillSet::Arm(Player_AttackManager& manager) {
    SO_DB_Skill table = LoadSkillTable(Paths::Content() / "tables" / "older");
    manager.GameOver_AttackStop();

    Node& parent = manager.GetNode().AddChild("OlderAttackControllers");
    auto& set = parent.Add<OlderSkillSet>();
    set.table = std::move(table);
    for (const auto add : {AddOlderVolleys, AddOlderCrosses, AddOlderTurningShots, AddOlderGuards, AddOlderZones,
                           AddOlderFloatingUnit}) {
        add(parent);
    }

    StagePlayingData unlearned;
    for (const SO_SkillParameter& skill : set.table.skills) {
        unlearned.list_attackUnitSetting.push_back({.skillIndex = skill.skillIndex});
    }
    manager.trans_contParent = parent;
    // This points into the component's own table, so the component must outlive the manager's use
    // of it.
    manager.skillTable = &set.table;
    manager.Initialize({}, &unlearned);
    manager.LevelUp_ParaModifyCallBack();
    return set;
}

}  // namespace duskrun
