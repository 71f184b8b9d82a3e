/*
 * Fills reward records from their various sources and pays them into the save. A record is filled
 * by one of the `Init` overloads, then `ObtainSave` sends equipment, patrol hours and plain items
 * down separate branches. Granting goes through the `DataBase` and `SaveLoader` singletons, so
 * both must exist by then.
 */
#include "persistence/item_element_data.h"

#include "data/data_base.h"
#include "engine/core/log.h"
#include "framework/random.h"
#include "persistence/save_loader.h"

namespace duskrun {
namespace {

/// What hours of patrol coins are worth, however many, when the patrol table has no row for the player's chapter.
constexpr int kFlatPatrolCoins = 2000;

}  // namespace

int PatrolCoinsFor(int hours) {
    const int chapter = SaveLoader::Inst->GetMaxStageClearData();
    const PatrolReward* row = DataBase::Inst->mSO_PatrolReward.Get_PatrolRewardData(chapter);
    return row ? hours * row->GetRateCoin() : kFlatPatrolCoins;
}

void ItemElementData::Init(const S_EquipItemData& piece) {
    rarity = piece.rarity;
    lvAmount = piece.level;
    itemId = piece.itemId;
    starLv = piece.starLevel;
    equipPart = piece.part;
}

void ItemElementData::Init(const S_ItemData& stack) {
    itemId = stack.itemId;
    lvAmount = stack.count;
}

void ItemElementData::Init(int id, int amount) {
    itemId = id;
    lvAmount = amount;
    // A bare id says nothing of rarity, so a reused record drops its old one here, while `starLv`
    // and `equipPart` stay.
    rarity = Rarity::normal;
}

void ItemElementData::Init(const ItemData& row, int amount) {
    Init(row.id, amount);
    // Must follow the call above, which resets the rarity to normal.
    rarity = row.rarity;
}

void ItemElementData::Init(const EquipItemData& row, int level, Rarity pieceRarity) {
    Init(row.id, level);
    rarity = pieceRarity;
}

void ItemElementData::ObtainSave() {
    if (lvAmount < 1) return;
    if (DataBase::GetIsEquipment(itemId)) {
        SaveLoader::Inst->Save_GetEquipItem(
            {.itemId = itemId, .rarity = rarity, .level = lvAmount, .starLevel = starLv});
        return;
    }
    if (itemId == DataBase::PATROLCOIN_ID) {
        // At a rate of 500, 3 hours become 1500 coins. The id changes too, so granting the record
        // again would pay 1500 coins and not convert them a second time.
        lvAmount = PatrolCoinsFor(lvAmount);
        itemId = DataBase::COIN_ID;
        // A failure here goes to the caller unlogged, as the equipment's does.
        return SaveLoader::Inst->Save_GetItem(S_ItemData{itemId, lvAmount});
    }
    try {
        SaveLoader::Inst->Save_GetItem(S_ItemData{itemId, lvAmount});
    } catch (const std::exception&) {
        LogError("セーブに失敗しています。対象アイテムid{0} 個数:{1}", itemId, lvAmount);
        throw;
    }
}

std::vector<ItemElementData> ItemElementData::GetRandomBluePrints() const {
    std::vector<ItemElementData> blueprints;
    for (const ItemData* row : DataBase::Inst->mSO_ItemData.GetAllRandomBluePrintList()) {
        blueprints.push_back({.itemId = row->id});
    }
    for (int unit = 0; unit < lvAmount; ++unit) {
        // `at` checks the index, so an empty blueprint list throws once there is a unit to deal. A
        // positive `lvAmount` is dealt out in full: 5 units over 3 blueprints may fall as 2, 0 and
        // 3.
        blueprints.at(Random::Range(0, static_cast<int>(blueprints.size()))).lvAmount++;
    }
    return blueprints;
}

std::string ItemElementData::GetItemName() const { return DataBase::Inst->GetItemName(itemId); }

std::string ItemElementData::GetItemRarityName() const { return DataBase::GetRarityText(rarity); }

}  // namespace duskrun
