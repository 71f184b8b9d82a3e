/*
 * Keeps one record for each power-up in the database, holding its levels and present value. A
 * level gained in play changes the record and then raises event_PowerLevelUp, on which the hero's
 * parts reread their rates through Get_PowerUpParameter. The same records supply the choices for
 * cards and chests, and go into the run snapshot.
 */
#include "battle/hero/player_power_manager.h"

#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "services/analytics/publisher_analytics.h"
#include "ui/battle/ui_manager.h"
#include "ui/battle/ui_skill_icon.h"

namespace duskrun {
namespace {

/// A chest lists a power-up once for each level that it is below this.
constexpr int kChestWeightLevel = 5;

auto* FindByIndex(auto& records, int index) {
    const auto found = std::ranges::find(records, index, &StoredPowerUp::index);
    return found == records.end() ? nullptr : &*found;
}

bool IsOwned(const StoredPowerUp& record) { return record.ingameLevel > 0; }

}  // namespace

// The database rows lead: a row without a stored record starts fresh, and a stored record without
// a row is dropped.
void Player_PowerManager::Initialize(const StagePlayingData* playingData) {
    list_powerUpElementData_Load.clear();
    for (const SO_PowerUp& row : DataBase::Inst->mSO_DB_PowerUp.SO_PowerUps) {
        const StoredPowerUp* stored = playingData ? FindByIndex(playingData->list_powerUpData, row.index()) : nullptr;
        const StoredPowerUp growth = stored ? *stored : StoredPowerUp{.index = row.index(), .isEnhancable = true};
        list_powerUpElementData_Load.push_back({growth, &row});
        if (IsOwned(growth)) UI_Manager::Inst->mUI_Skillicon->SKillIcon_Set(growth.index);
    }
}

// An unknown type gives 0, which leaves a rate of the form 1 + value unchanged.
float Player_PowerManager::Get_PowerUpParameter(PowerUpType type) const {
    const auto* record = FindByIndex(list_powerUpElementData_Load, SO_DB_PowerUp::Get_Index(type));
    return record ? record->upValue : 0;
}

// Once skillMaxCount power-ups are owned, no new ones are offered; chests never offer new ones.
// For a chest, level 2 is listed three times and level 5 not at all, so low levels are likelier in
// an even draw.
std::vector<int> Player_PowerManager::Get_EnhancableIDs(bool forTresure) const {
    const bool ownedOnly = forTresure || std::ranges::count_if(list_powerUpElementData_Load, IsOwned) >= skillMaxCount;
    std::vector<int> ids;
    for (const PowerUp_element_Load& record : list_powerUpElementData_Load) {
        if (!record.isEnhancable || (ownedOnly && !IsOwned(record))) continue;
        const int copies = forTresure ? std::max(kChestWeightLevel - record.ingameLevel, 0) : 1;
        ids.insert(ids.end(), static_cast<size_t>(copies), record.index);
    }
    return ids;
}

const PowerUp_element_Load* Player_PowerManager::Get_PowerUpSkillData(int id) const {
    const auto* record = FindByIndex(list_powerUpElementData_Load, id);
    if (!record) Log("SupportSKillData is None! ID:{0}", id);
    return record;
}

void Player_PowerManager::PowerLevelUp_Ingame(int skillIndex) {
    PowerUp_element_Load* record = FindByIndex(list_powerUpElementData_Load, skillIndex);
    if (!record) return;
    const SO_PowerUp& row = *record->mSO_PowerUp;
    const int next = record->ingameLevel + 1;
    record->ingameLevel = std::min(next, row.maxLevel_ingame);
    // Worked out afresh from both levels, not added to the old value: 0.02 * 3 + 0.1 * 2 = 0.26.
    record->upValue = row.levelUpValue * static_cast<float>(record->commonLevel) +
                      row.levelUpValue_ingame * static_cast<float>(record->ingameLevel);
    // With a maximum of 5, the step from 4 to 5 closes the record to further offers.
    if (next >= row.maxLevel_ingame) record->isEnhancable = false;
    // Raised after the record is complete, since listeners read the new value from it.
    event_PowerLevelUp.Raise();

    Log("SKillIndex:{0} // level:{1} // value:{2}", skillIndex, record->ingameLevel, record->upValue);
    PublisherAnalytics::DesignEvent("rogue_lv_up", {std::to_string(skillIndex), std::to_string(record->ingameLevel),
                                                    GameWatcher::Inst->AnalyticsMissionId()});
}

bool Player_PowerManager::EvolveSkillContainCheck(int requireSkillID) const {
    const auto* record = FindByIndex(list_powerUpElementData_Load, requireSkillID);
    return record && IsOwned(*record);
}

void Player_PowerManager::DEBUG_PowerUp(int skillID) {
    // Keeps to the card rules, so a finished power-up, or a new one when the slots are full, is
    // refused.
    if (std::ranges::count(Get_EnhancableIDs(false), skillID) == 0) return;
    PowerLevelUp_Ingame(skillID);
    UI_Manager::Inst->mUI_Skillicon->SKillIcon_Set(skillID);
}

}  // namespace duskrun
