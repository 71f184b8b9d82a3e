/*
 * Switches every tile set off, then starts the one whose number the stage names, along with the
 * item manager on the same node.
 */
#include "battle/field/field_manager.h"

#include "battle/field/field_item_manager.h"
#include "battle/field/field_tile_manager.h"
#include "data/stage_tables.h"

namespace duskrun {

void FieldManager::Initialize(const StageData& stageData) {
    // Only the address is kept, so the stage data must outlive its use here.
    selectedStageData = &stageData;
    for (const Ref<FieldTileManager>& tileSet : fieldTileManagers) tileSet->NotActivate();

    const auto chosen = std::ranges::find(fieldTileManagers, stageData.fieldNum, &FieldTileManager::FieldTileNum);
    // Without a match all grounds stay off and `mFieldItemManager` is not changed.
    if (chosen == fieldTileManagers.end()) return LogError("FieldMapData is None.. mapNum:{}", stageData.fieldNum);
    (*chosen)->Initialize(stageData);
    mFieldItemManager = (*chosen)->GetComponent<FieldItemManager>();
    mFieldItemManager->Initialize(stageData);
}

}  // namespace duskrun
