/*
 * Keeps the player's equipment and talent levels, and derives the figures that other code reads
 * from them. Equipment changes look a stored piece up by id in the live record, change it in
 * memory and then save, so a piece passed in by a caller mostly serves to name the stored one. A
 * merge spans two calls: the materials are removed in memory first, and the write comes with the
 * call that upgrades the base piece. The getters compute their answers from the record on each
 * call and cache nothing.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "data/data_base.h"
#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "persistence/save_loader.h"
#include "services/analytics/publisher_analytics.h"

namespace duskrun {
namespace {

// With fewer equipped pieces than this, the lowest rarity reads as none and the lowest level as 0.
constexpr size_t kPartCount = 6;
constexpr int kBaseAttack = 10;
constexpr int kBaseHp = 100;
constexpr int kMergeStepMs = 10;

std::shared_ptr<S_EquipItemData> FindPiece(const PlayerSaveData& player, int id) {
    return FindRecord(player.S_EquipItemDatas, &S_EquipItemData::id, id);
}

// For callers that can't go on without the piece. The reference points into the player's list, so
// it must not be kept once the piece is removed or the list is replaced.
S_EquipItemData& RequirePiece(const PlayerSaveData& player, int id) {
    const auto piece = FindPiece(player, id);
    if (!piece) throw std::out_of_range(fmt::format("the player owns no piece of equipment with id {}", id));
    return *piece;
}

/// Answers the stored piece, or null when it is not owned.
std::shared_ptr<S_EquipItemData> RaiseLevel(const PlayerSaveData& player, int id, int maxLevel) {
    const auto piece = FindPiece(player, id);
    if (piece) {
        // The cap holds at the top: with a maximum of 30, level 29 becomes 30 and level 30 stays
        // 30.
        piece->level = std::min(piece->level + 1, maxLevel);
    } else {
        Log("EquipItem Enahce MISS !");
    }
    return piece;
}

/// One field of every equipped piece, lowest first.
template <class Field>
std::vector<Field> SortedEquipped(const PlayerSaveData& player, Field S_EquipItemData::* field) {
    std::vector<Field> values;
    for (const auto& piece : player.S_EquipItemDatas) {
        if (piece->isEquiped) values.push_back((*piece).*field);
    }
    std::ranges::sort(values);
    return values;
}

// Each piece contributes one type and value, which counts only when the type is the one asked for.
int StatOfAllPieces(const PlayerSaveData& player, EnhanceType stat) {
    int total = 0;
    for (const auto& piece : player.S_EquipItemDatas) {
        const auto [type, value] = DataBase::Inst->mSO_EquipItemParameter.GetEnhanceData(*piece);
        if (type == stat) total += value;
    }
    return total;
}

}  // namespace

std::shared_ptr<S_EquipItemData> SaveLoader::AddPiece(S_EquipItemData piece) {
    const EquipItemData* row = DataBase::Inst->mSO_EquipItemData.Get_EquipItemData(piece.itemId);
    // Thrown before the record is touched, so an unknown item leaves no trace.
    if (!row) throw std::out_of_range(fmt::format("there is no equipment with id {}", piece.itemId));

    SharedList<S_EquipItemData>& pieces = Player().S_EquipItemDatas;
    // Highest id first, so the front piece gives the next free id: owned ids 4, 7 and 2 make the
    // new piece 8. The stored list itself is reordered.
    std::ranges::sort(pieces, std::greater(), &S_EquipItemData::id);
    piece.id = pieces.empty() ? 0 : pieces.front()->id + 1;
    // The part comes from the item table and a new piece starts unequipped, whatever the caller
    // filled in.
    piece.part = row->part;
    piece.isEquiped = false;
    const auto added = AddRecord(pieces, piece);

    // Counted in memory before the save, so that the piece and the achievement count go out in the
    // same write.
    SaveAchieve_EquipObtainTotal(piece.rarity != Rarity::none && piece.rarity > Rarity::better);
    Save();
    return added;
}

void SaveLoader::Save_GetEquipItem(const S_EquipItemData& itm) { AddPiece(itm); }

void SaveLoader::Save_GetEquipItem(int equipItemId, Rarity rarity, int level, int starLevel) {
    const auto piece = AddPiece({.itemId = equipItemId, .rarity = rarity, .level = level, .starLevel = starLevel});
    Log("New EquipData add /// id:{0}, itemId:{1}, rarity:{2}, level:{3}, star:{4}", piece->id, equipItemId,
        RarityName(rarity), level, starLevel);
}

void SaveLoader::Save_EquipItem(SharedList<S_EquipItemData> saveEquipData) {
    CheckPointAnalytics(CheckpointEnum::first_equipment_equip);
    // Replaces the whole list, so a piece left out of the argument is no longer owned.
    Player().S_EquipItemDatas = std::move(saveEquipData);
    Save();
}

std::shared_ptr<S_EquipItemData> SaveLoader::Save_EquipEnhance(const S_EquipItemData& data, int maxLevel) {
    const auto piece = RaiseLevel(Player(), data.id, maxLevel);
    Save();
    return piece;
}

Task<std::shared_ptr<S_EquipItemData>> SaveLoader::Save_EquipEnhance_Level(S_EquipItemData data, int maxLevel,
                                                                           EquipEnhanceCost costData) {
    const auto piece = RaiseLevel(Player(), data.id, maxLevel);
    if (piece) {
        // Neither the coins nor the material is saved on its own; the level and its cost go out
        // together below. A piece that isn't owned costs nothing.
        co_await Save_CoinChange(-costData.requiredCoin, false);
        AddToStack(DataBase::ENHANCEITEM_BASEID + data.part, -costData.requiredItem);
    }
    co_await SaveAndWait();
    co_return piece;
}

Task<> SaveLoader::Save_OverrideEquipData(S_EquipItemData data) {
    // Overwrites every field, including level and equipped state; the id stays, as it was the one
    // matched.
    RequirePiece(Player(), data.id) = data;
    co_await SaveAndWait();
}

Task<> SaveLoader::Save_EquipMerge_MaterialDelete(SharedList<S_EquipItemData> datas) {
    for (const auto& material : datas) {
        const auto stored = FindPiece(Player(), material->id);
        if (std::erase(Player().S_EquipItemDatas, stored) == 0) Log("EquipSaveData in NONE! ");
    }
    co_await Delay(kMergeStepMs);
}

Task<> SaveLoader::Save_EquipMerge_CreatedNewItem(S_EquipItemData baseData, S_EquipItemData newData) {
    // The base piece must not be among the deleted materials, or this throws. It keeps its id,
    // level and equipped state, and takes only rarity and stars from the new data.
    S_EquipItemData& piece = RequirePiece(Player(), baseData.id);
    piece.rarity = newData.rarity;
    piece.starLevel = newData.starLevel;
    co_await SaveAndWait();
}

int SaveLoader::Get_EnhanceItemdata(int part) { return Get_ItemCount(DataBase::ENHANCEITEM_BASEID + part); }

Rarity SaveLoader::GetEquipMinRarity() {
    const auto rarities = SortedEquipped(Player(), &S_EquipItemData::rarity);
    return rarities.size() < kPartCount ? Rarity::none : rarities.front();
}

Rarity SaveLoader::GetEquipMaxRarity() {
    const auto rarities = SortedEquipped(Player(), &S_EquipItemData::rarity);
    return rarities.empty() ? Rarity::none : rarities.back();
}

int SaveLoader::GetEquipMinLv() {
    const auto levels = SortedEquipped(Player(), &S_EquipItemData::level);
    return levels.size() < kPartCount ? 0 : levels.front();
}

int SaveLoader::GetEquipMaxLv() {
    const auto levels = SortedEquipped(Player(), &S_EquipItemData::level);
    return levels.empty() ? 0 : levels.back();
}

int SaveLoader::Get_PlayerATK() {
    const int equipment = StatOfAllPieces(Player(), EnhanceType::attack);
    // For example, pieces giving 5 and 8 attack with 4 from talents make 10 + 13 + 4 = 27.
    return kBaseAttack + equipment + DataBase::Inst->mSO_TalentData.Get_TalentEnhanceData().attack;
}

int SaveLoader::Get_PlayerHP() {
    const int equipment = StatOfAllPieces(Player(), EnhanceType::hp);
    return kBaseHp + equipment + DataBase::Inst->mSO_TalentData.Get_TalentEnhanceData().hp;
}

int SaveLoader::Get_TalentLevel(bool isNormalTalent) {
    return isNormalTalent ? Player().talentLevel : Player().SPTalentLevel;
}

// Stores the level as given rather than adding to the current one.
void SaveLoader::Save_TalentLevelUp(int level, bool isNormalTalent) {
    (isNormalTalent ? Player().talentLevel : Player().SPTalentLevel) = level;
    PublisherAnalytics::ItemUpgraded(PublisherAnalytics::UpgradeType::Upgrade, isNormalTalent ? "Normal" : "Special",
                                     level);
    CheckPointAnalytics(CheckpointEnum::first_talent_upgrade);
    Save();
}

}  // namespace duskrun
