/*
 * Picks rows out of the tables of missions, chests and achievements, and reckons how far the
 * player is with the seven-day event. The event's two questions, whether a mission is cleared and
 * how full its gauge is, both rest on GetNowPointProgressData. That reads the player's save at
 * each call, so SaveLoader::Inst has to be in place first.
 */
#include "data/mission_tables.h"

#include <fmt/format.h>

#include "engine/ui/localization.h"
#include "persistence/records/inventory_records.h"

namespace duskrun {

std::string MissionData::GetLocDesc() const {
    // The text goes by the number in id, not by missionId.
    return Localization::Translate(fmt::format("710_D/W Mission/routine_mission/{}", id));
}

const MissionData* SO_Mission::Get_MissionData(std::string_view missionId) const {
    return missionDatas.First(&MissionData::missionId, missionId);
}

std::vector<const MissionData*> SO_Mission::Get_MissionData_Daily() const {
    return missionDatas.Where(&MissionData::missionType, MissionType::Mission_Daily);
}

std::vector<const MissionData*> SO_Mission::Get_MissionData_Weekly() const {
    return missionDatas.Where(&MissionData::missionType, MissionType::Mission_Weekly);
}

std::vector<const MissionReward*> SO_Mission::Get_MissionReward_Daily() const {
    // The id alone decides: 99 is still daily, 100 is already weekly.
    return missionRewards.Where([](const MissionReward& chest) { return chest.id < idBorderNum; });
}

std::vector<const MissionReward*> SO_Mission::Get_MissionReward_Weekly() const {
    return missionRewards.Where([](const MissionReward& chest) { return chest.id >= idBorderNum; });
}

std::vector<S_ItemData> SO_Mission::Get_MissionRewardItemData(int id) const {
    constexpr int kEmptySlot = -1;
    const MissionReward* chest = missionRewards.First(&MissionReward::id, id);
    if (!chest) return {};
    std::vector<S_ItemData> items = {{chest->itemID_1, chest->itemCount_1},
                                     {chest->itemID_2, chest->itemCount_2},
                                     {chest->itemID_3, chest->itemCount_3}};
    // Only the id marks a slot as empty, and the rest keep their order: ids 5, -1 and 7 give two
    // items, 5 then 7. A count of 0 is not dropped.
    std::erase_if(items, [](const S_ItemData& item) { return item.itemId == kEmptySlot; });
    return items;
}

std::string AchieveData::LocDescription() const {
    return Localization::Translate(fmt::format("720_Achieve/Achieve/{}", id));
}

const AchieveData* SO_AchieveData::Get_AchieveData(int id) const { return AchieveDatas.First(&AchieveData::id, id); }

std::string StartDashMissionData::GetLocDesc() const {
    return Localization::Translate(fmt::format("700_7DaysCarnival/7days/{}", id));
}

bool SO_StartDashMission::JudgeClearMission(int day, std::string_view nameId) const {
    const NowMissionProgressData progress = GetNowPointProgressData(day, nameId);
    return progress.now >= progress.require;
}

float SO_StartDashMission::GetNowPointRate(int day, std::string_view nameId) const {
    const NowMissionProgressData progress = GetNowPointProgressData(day, nameId);
    // The check avoids a division by zero and agrees with JudgeClearMission, for which 0 of 0 is
    // cleared. The rate is not capped: 15 of 10 gives 1.5.
    return progress.require == 0 ? 1.0f : static_cast<float>(progress.now) / static_cast<float>(progress.require);
}

int SO_StartDashMission::GetGemAmount(int id) const {
    const StartDashMissionData* mission = missionDatas.First(&StartDashMissionData::id, id);
    return mission ? mission->getGem : 0;
}

int SO_StartDashMission::GetPointAmount(int id) const {
    const StartDashMissionData* mission = missionDatas.First(&StartDashMissionData::id, id);
    return mission ? mission->getPoint : 0;
}

}  // namespace duskrun
