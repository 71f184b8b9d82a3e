/*
 * Answers questions about an id that may belong to equipment or to an item. Sprite and name are
 * looked for among the equipment first, so an id found in both tables is shown as equipment.
 */
#include "data/master_tables.h"

namespace duskrun {

Sprite MasterTables::GetItemSprite(int id) const {
    if (const auto* equipment = mSO_EquipItemData.EquipItemDatas.First(&EquipItemData::id, id))
        return equipment->sprite;
    // Reached only when no equipment has the id: an equipment row with an empty sprite does not
    // fall through to the items.
    const ItemData* item = mSO_ItemData.ItemDatas.First(&ItemData::id, id);
    return item ? item->sprite : Sprite();
}

Rarity MasterTables::GetItemRarity(int id) const {
    const ItemData* item = mSO_ItemData.ItemDatas.First(&ItemData::id, id);
    return item ? item->rarity : Rarity::normal;
}

std::string MasterTables::GetItemName(int id) const {
    if (const auto* equipment = mSO_EquipItemData.EquipItemDatas.First(&EquipItemData::id, id)) {
        return equipment->GetLocName();
    }
    const ItemData* item = mSO_ItemData.ItemDatas.First(&ItemData::id, id);
    return item ? item->itemName : "";
}

std::string MasterTables::GetRarityText(Rarity rarity) {
    switch (rarity) {
        case Rarity::normal: return "Normal";
        case Rarity::good: return "Good";
        case Rarity::better: return "Better";
        case Rarity::excellent: return "Excellent";
        case Rarity::epic: return "Epic";
        case Rarity::legend: return "Legend";
        // Also takes none, and numbers cast to a rarity that are no member.
        default: return "";
    }
}

}  // namespace duskrun
