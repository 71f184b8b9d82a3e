#include "data/item_tables.h"

#include "data/lookup.h"
#include "data/table_error.h"

namespace duskrun {

const ItemData* SO_ItemData::Get_ItemData(int itemId) const {
    return LogMiss(ItemDatas.First(&ItemData::id, itemId), "ItemMasterData NONE!! itemID:{0}", itemId);
}

int SO_ItemData::Get_RandomBluePrindID() const {
    const ItemData* blueprint = PickEvenly(GetAllRandomBluePrint());
    // No id could stand for "none": every id outside the items is equipment, and would be granted as such.
    if (!blueprint) throw TableError("ItemData has no random blueprint");
    return blueprint->id;
}

std::vector<const ItemData*> SO_ItemData::GetAllRandomBluePrint() const {
    return ItemDatas.Where(&ItemData::randomBlueprintReward, 1);
}

void SO_ItemData::OverrideItemData(std::vector<ItemData> rows) {
    ReplaceKeepingSprites(ItemDatas, std::move(rows), &ItemData::id, spriteDatas);
}

}  // namespace duskrun
