/*
 * Reads a mission's type from the mission table on each call, so the save stores none.
 */
#include "persistence/records/mission_records.h"

#include "data/data_base.h"

namespace duskrun {

MissionType S_MissionData::GetMissionType() const {
    const MissionData* row = DataBase::Inst->mSO_Mission.Get_MissionData(missionId);
    return row ? row->missionType : MissionType::Mission_None;
}

}  // namespace duskrun
