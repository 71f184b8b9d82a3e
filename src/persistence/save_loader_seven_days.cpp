/*
 * Tracks the missions of a seven-day event, from cleared to received, and the chests opened with
 * it. The clear check walks the event table and records newly met missions by row id; claiming one
 * marks it received and grants its gems. The point total is derived from the received states, so
 * it is not stored separately.
 */
#include "data/data_base.h"
#include "engine/core/log.h"
#include "persistence/item_element_data.h"
#include "persistence/save_loader.h"

namespace duskrun {
namespace {

using ClearState = StartDash7DayCarnivalClearState;

const SO_StartDashMission& EventTable() { return DataBase::Inst->mSO_StartDashMission; }

SharedList<ClearState>& States(PlayerSaveData& player) { return player.startDash7DayCarnivalStateData.stateDatas; }

}  // namespace

void SaveLoader::Save_StartDash7DayMission(const StartDash7DayCarnival& startDash) {
    SaveTogether([&] {
        // The new event data goes in before the check, so the missions are judged with it in
        // place.
        Player().startDash7DayCarnivalData = startDash;
        Save_StartDash7DayMissionClearCheck();
        Save();
    });
}

void SaveLoader::Save_StartDash7DayMissionClearCheck() {
    bool anyAdded = false;
    for (const StartDashMissionData& row : EventTable().missionDatas) {
        if (!EventTable().JudgeClearMission(row.day, row.nameId)) continue;
        if (const auto state = FindRecord(States(Player()), &ClearState::id, row.id)) {
            // A mission already received is left untouched by later checks.
            if (!state->isReceived) state->isClear = true;
            continue;
        }
        AddRecord(States(Player()), {.id = row.id, .isClear = true});
        Log("7日間カーニバルミッション達成 day:{0} NameId:{1} Id:{2}", row.day, row.nameId, row.id);
        anyAdded = true;
    }
    if (anyAdded) Save();
}

// Without a stored state the caller gets a default one that does not carry the id and is not part
// of the player data.
std::shared_ptr<ClearState> SaveLoader::Get_StartDash7DayCarnivalClearState(int id) {
    const auto state = FindRecord(States(Player()), &ClearState::id, id);
    return state ? state : std::make_shared<ClearState>();
}

int SaveLoader::Get_StartDash7DayMissionTotalPoint() {
    int points = 0;
    for (const auto& state : States(Player())) {
        if (state->isReceived) points += EventTable().GetPointAmount(state->id);
    }
    return points;
}

void SaveLoader::Save_ClaimStartDash7DayMission(int getId) {
    const auto state = FindRecord(States(Player()), &ClearState::id, getId);
    if (!state) return;
    // The received mark and the gems go into one save, so a crash cannot keep one without the
    // other.
    SaveTogether([&] {
        state->isClear = true;
        state->isReceived = true;
        ItemElementData gems{.lvAmount = EventTable().GetGemAmount(getId), .itemId = DataBase::GEM_ID};
        gems.ObtainSave();
        itemObtainedQuietly.Raise(gems);
        Save();
    });
}

bool SaveLoader::Get_ClaimStartDashChestGetState(int chestId) {
    return ListHolds(Player().startDash7DayCarnivalTreasureOpenId, chestId);
}

void SaveLoader::Save_ClaimStartDashChest(int chestId) {
    // The id is added only once, so repeating the call does not lengthen the list.
    if (!Get_ClaimStartDashChestGetState(chestId)) Player().startDash7DayCarnivalTreasureOpenId.push_back(chestId);
    Save();
}

}  // namespace duskrun
