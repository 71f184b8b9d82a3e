#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "persistence/records/inventory_records.h"

namespace duskrun {

class UI_EquipItemDetail;
class UI_ItemElement;

/// Asks whether a piece should go back to level 1, and then gives back all that its levels cost.
class UI_EquipLevelDown : public Component {
public:
    Ref<UI_ItemElement> ui_selectEquipItem;
    /// The piece at level 1, the coins and the blueprints. Further cells are hidden.
    std::vector<Ref<UI_ItemElement>> ui_returnItems;

    void InitializeActivate_LevelDown(const S_EquipItemData& piece, UI_EquipItemDetail& detail);
    Task<> OnClicKCallBack_LevelDown();

private:
    Ref<UI_EquipItemDetail> manager_detail;
    /// From the confirmation until the next opening, so that a refund is paid once.
    bool isSaving = false;
    S_EquipItemData retrunEquipData;
    std::vector<S_ItemData> retrunItemDatas;
};

}  // namespace duskrun
