#pragma once

#include "data/skill_tables.h"
#include "engine/scene/node.h"
#include "persistence/records/stage_playing_data.h"

namespace duskrun {

/// How far one power-up has grown in this run.
struct PowerUp_element_Load : StoredPowerUp {
    const SO_PowerUp* mSO_PowerUp = nullptr;
};

/// The hero's power-ups: the passive upgrades that share the card choice with his attacks.
class Player_PowerManager : public Component {
public:
    /// A record for each row of the table, owned or not.
    std::vector<PowerUp_element_Load> list_powerUpElementData_Load;
    /// After every change of a level, and once at the start of play. Listeners read the values they use again.
    Event<> event_PowerLevelUp;
    /// How many different power-ups he may own.
    int skillMaxCount = 6;

    void Initialize(const StagePlayingData* playingData);
    float Get_PowerUpParameter(PowerUpType type) const;
    /// The power-ups that can gain a level. For a chest: owned ones only, each once for every level that it lacks.
    std::vector<int> Get_EnhancableIDs(bool forTresure) const;
    /// Null for an index without a record.
    const PowerUp_element_Load* Get_PowerUpSkillData(int id) const;
    /// Ignores the index of an attack.
    void PowerLevelUp_Ingame(int skillIndex);
    bool EvolveSkillContainCheck(int requireSkillID) const;

    void Set_SkillMaxCount(int maxCount) { skillMaxCount = maxCount; }
    void DEBUG_PowerUp(int skillID);
};

}  // namespace duskrun
