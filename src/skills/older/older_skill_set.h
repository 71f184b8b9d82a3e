#pragma once

#include "data/skill_tables.h"
#include "engine/scene/node.h"

namespace duskrun {

class Player_AttackManager;

/// The eleven attacks that the game had before its weapons. They answer to the indexes 0 to 10, as the weapons and the
/// first skill do, so a hero has either these or those, and the battle gives him those. The cards and the icon bar do
/// not know this set: raise its members with `SkillLevelUp`.
class OlderSkillSet : public Component {
public:
    SO_DB_Skill table;

    /// Stops the manager's attacks, and gives it this set in their place, with every member at level 0.
    static OlderSkillSet& Arm(Player_AttackManager& manager);
};

// Each of these puts its controllers on new children of `parent`, and registers the templates that they fire.
void AddOlderVolleys(Node& parent);
void AddOlderCrosses(Node& parent);
void AddOlderTurningShots(Node& parent);
void AddOlderGuards(Node& parent);
void AddOlderZones(Node& parent);
void AddOlderFloatingUnit(Node& parent);

}  // namespace duskrun
