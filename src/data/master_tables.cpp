#include "data/master_tables.h"

#include "engine/ui/localization.h"

namespace duskrun {

Sprite MasterTables::GetItemSprite(int id) const {
    if (const auto* equipment = mSO_EquipItemData.EquipItemDatas.First(&EquipItemData::id, id))
        return equipment->sprite;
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
    const std::string& localName = Localization::Translate(fmt::format("item_name_{}", id));
    if (!localName.empty()) return localName;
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
        default: return "";
    }
}

std::string MasterTables::GetRarityLocText(Rarity rarity) {
    const std::string& localName =
        Localization::Translate(fmt::format("210_EquipReality/EquipReality/{}", static_cast<int>(rarity)));
    return localName.empty() ? GetRarityText(rarity) : localName;
}

}  // namespace duskrun
