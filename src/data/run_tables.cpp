/*
 * Finds rows of a run's tables by key, or by the first limit that reaches a value, which needs
 * those rows in ascending order of their limit.
 */
#include "data/run_tables.h"

#include <algorithm>

#include "data/lookup.h"

namespace duskrun {

const SO_ItemSetting* SO_DB_Item::GetItemData(int itemIndex) const {
    return LogMiss(items.First(&SO_ItemSetting::itemIndex, itemIndex), "ItemData not exist");
}

std::vector<const SO_ItemSetting*> SO_DB_Item::GetItemData_DropFieldBox() const {
    return items.Where(&SO_ItemSetting::dropFromFieldBox, true);
}

const ExpDropRateData* SO_ItemExpDropRate::Get_ExpDropData(float timeRate) const {
    // Beyond its end a stage counts as 1, so a `timeRate` of 1.3 still finds a last row whose
    // `timerRate` is 1.
    const float progress = std::min(timeRate, 1.0f);
    return LogMiss(ExpDropRateDatas.First([&](const ExpDropRateData& row) { return row.timerRate >= progress; }),
                   "dropData is none ... timeRate:{0}", progress);
}

int SO_ItemExpDropRate::Get_ExpDropRate_count(int counter) const {
    constexpr int kAlways = 100;
    // With limits of 10 and 20, a counter of 10 takes the first row, 11 the second and 21 neither.
    const ExpDropRateData_Count* found =
        ExpDropRateDatas_Counts.First([&](const ExpDropRateData_Count& row) { return row.maxCount >= counter; });
    return found ? found->dropRate : kAlways;
}

const DEBUG_PlayerParameter* SO_DEBUG_PlayerParameter::Get_PlayerParameter(int stageNum) const {
    return LogMiss(DEBUG_PlayerParameters.First(&DEBUG_PlayerParameter::stage, stageNum),
                   "PlayerParameterData is none... Stage:{0}", stageNum);
}

}  // namespace duskrun
