#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/rarity.h"
#include "data/rows.h"
#include "engine/render/sprite.h"

namespace duskrun {

/// A kind of item that stacks: a currency, a key, a blueprint.
struct ItemData {
    int id = 0;
    std::string itemName;  ///< Shown as it is, in every language.
    std::string description;
    std::string imagePath;
    Sprite sprite;
    int firstCount = 0;             ///< In a new save.
    int randomBlueprintReward = 0;  ///< 1 when random blueprints may be this item.
    Rarity rarity = Rarity::normal;
};

/// The icon of an item or of a kind of equipment.
struct ItemSpriteData {
    int itemId = 0;
    Sprite sprite;
};

struct SO_ItemData {
    Rows<ItemData> ItemDatas;
    /// The icons that the rows had before the last import.
    std::vector<ItemSpriteData> spriteDatas;

    const ItemData* Get_ItemData(int itemId) const;
    /// The id of one of the random blueprints. Throws when there is none.
    int Get_RandomBluePrindID() const;
    std::vector<const ItemData*> GetAllRandomBluePrint() const;
    std::vector<const ItemData*> GetAllRandomBluePrintList() const { return GetAllRandomBluePrint(); }

    /// Replaces the rows; an id that was there before keeps its icon.
    void OverrideItemData(std::vector<ItemData> rows);
    static std::vector<ItemData> ApplyCsvItemData(std::string_view text);
};

}  // namespace duskrun
