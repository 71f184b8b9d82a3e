#pragma once

#include <string>
#include <vector>

namespace duskrun {

enum class Rarity : int;
struct EquipItemData;
struct ItemData;
struct S_EquipItemData;
struct S_ItemData;

/// A reward: an item with its count, or a piece of equipment with its level. Shop entries, chests and popup lines
/// all travel in this form. Widgets write into the record they show, so screens hold it by `std::shared_ptr`.
struct ItemElementData {
    static constexpr int kNoPart = -1;

    Rarity rarity{};
    int lvAmount = 0;  ///< The level of a piece, the count of an item.
    int itemId = 0;
    int starLv = 0;
    int equipPart = kNoPart;

    // Each of these sets only what its source knows; the other fields keep their values.
    void Init(const S_EquipItemData& piece);
    void Init(const S_ItemData& stack);
    void Init(int id, int amount);
    void Init(const ItemData& row, int amount);
    void Init(const EquipItemData& row, int level, Rarity pieceRarity);

    /// Grants the reward to the player's save. Hours of patrol coins turn this record into the coins they are worth.
    void ObtainSave();

    /// Deals a blueprint bundle out at random: one record for each random blueprint, empty ones included.
    /// Nothing is granted.
    std::vector<ItemElementData> GetRandomBluePrints() const;

    std::string GetItemName() const;
    std::string GetItemRarityName() const;
};

/// What so many hours of patrol pay the player now.
int PatrolCoinsFor(int hours);

}  // namespace duskrun
