/*
 * Defines the cheats that the console lists and carries them out on the save. Members ties each
 * name to an action or to a getter and setter; gifts pass through the Grant helpers, which show
 * the rewards and in most cases rebuild the home screens. The equipment builder keeps an id, a
 * level and a rarity between calls, and its setters hold the id to existing equipment and the
 * level to its maximum.
 */
#include "devtools/cheats/debug_options.h"

#include "data/data_base.h"
#include "persistence/save_loader.h"
#include "persistence/stored_dates.h"
#include "ui/outgame/ui_get_items.h"
#include "ui/outgame/ui_out_game_manager.h"
#include "ui/outgame/unlock_manager.h"

namespace duskrun {
namespace {

using Rewards = std::vector<ItemElementData>;

constexpr int kFortune = 999999;
constexpr int kManyBlueprints = 500;
constexpr int kSomeBlueprints = 100;
constexpr int kStaminaGift = 30;
constexpr int kPieceCount = 20;

SaveLoader& Save() { return *SaveLoader::Inst; }

ItemElementData Reward(int id, int amount) {
    ItemElementData reward;
    reward.Init(id, amount);
    return reward;
}

ItemElementData PlainPiece(const EquipItemData& row) {
    ItemElementData piece;
    piece.Init(row, 1, Rarity::normal);
    return piece;
}

// Appends to the list it is given, so a caller can start with currencies or with an empty list.
Rewards WithEveryBlueprint(Rewards rewards, int amount) {
    for (const ItemData* row : DataBase::Inst->mSO_ItemData.GetAllRandomBluePrintList()) {
        rewards.emplace_back().Init(*row, amount);
    }
    return rewards;
}

void GrantAndList(Rewards rewards) {
    // Every reward has to be obtained before the list is moved into the popup below, because
    // nothing can be read from it afterwards.
    Save().SaveTogether([&] {
        for (ItemElementData& reward : rewards) reward.ObtainSave();
    });
    UI_GetItems::Inst->InitDoShow(std::move(rewards), false);
    Save().Save();
    // The home screens are rebuilt last, when the new holdings are already saved.
    UIOutGameManager::Inst->ReInitialize();
}

// Makes no ObtainSave call of its own, unlike GrantAndList: the popup is handed the reward to
// obtain, save and show.
void GrantOne(const ItemElementData& reward) { UI_GetItems::Inst->InitObtainSaveShow({reward}, false); }

void GrantKey(int id) {
    GrantOne(Reward(id, 1));
    UIOutGameManager::Inst->ReInitialize();
}

}  // namespace

std::vector<ConsoleMember> DebugOptions::Members() {
    using Number = ConsoleMember::Number;
    const char* const home = OutGame_Category;
    const char* const builder = SelectEquipGet_Category;
    // Names must be unique, since the console keeps one refresher for each. The number before the
    // control is the sort order, so "AddEquip" with 1 comes after the builder's other entries with
    // 0. A Number gives its getter, setter, minimum and maximum; without a maximum, as for "Coin",
    // the limit is that of int. The lambdas hold this object, so the list must not outlive it.
    return {
        {"Obtain50000Gold", "50000円獲得", home, 0, Obtain50000Gold},
        {"Obtain10000Gem", "10000GEM獲得", home, 0, Obtain10000Gem},
        {"ObtainManyItems", "大量アイテム一式追加", home, 0, ObtainManyItems},
        {"LockAll", "機能を全てロックする", home, 0, LockAll},
        {"UnLockAll", "機能を全てアンロックする", home, 0, UnLockAll},
        {"RankUp", "次のランクに必要な経験値を獲得", home, 0, RankUp},
        {"ObtainImportantEvolveItem", "重要進化アイテム1つ付与", home, 0, ObtainImportantEvolveItem},
        {"ObtainGachaItem", "ガチャ鍵アイテム1つ付与", home, 0, ObtainGachaItem},
        {"ObtainRareGachaItem", "レアガチャ鍵アイテム1つ付与", home, 0, ObtainRareGachaItem},
        {"AddDay7DayCarnival", "7日間カーニバル1日経過", home, 1, AddDay7DayCarnival},
        {"AddRandomNormalEquip", "大量にノーマル装備を得る(20個)", home, 1, AddRandomNormalEquip},
        {"AddMaterial", "素材大量獲得(100個ずつ)", home, 1, AddMaterial},
        {"Coin", "コイン", home, 1, Number{Coin, SetCoin, 0}},
        {"Gem", "ジェム", home, 1, Number{Gem, SetGem, 0}},
        {"Stamina", "スタミナ", home, 1, Number{Stamina, SetStamina, 0}},
        {"AddEquip", "任意の装備を得る", builder, 1, [this] { AddEquip(); }},
        {"id", "アイテムID", builder, 0, Number{[this] { return itemId; }, [this](int v) { SetId(v); }, 0, 9999}},
        {"ItemLevel", "レベル", builder, 0,
         Number{[this] { return itemLv; }, [this](int v) { SetItemLevel(v); }, 1, 999}},
        {"Rare", "レアリティ", builder, 0, Number{[this] { return itemRarity; }, [this](int v) { SetRare(v); }, 0, 5}},
        {"ItemName", "対象アイテム名", builder, 0,
         ConsoleMember::Words{[this] { return ItemName(); }, [this](std::string v) { itemName = std::move(v); }}},
        {"GetItem", "指定装備獲得", builder, 0, [this] { GetItem(); }},
    };
}

void DebugOptions::Obtain50000Gold() { Save().Save_CoinChange(50000, true); }
void DebugOptions::Obtain10000Gem() { Save().Save_FreeGemChange(10000, true); }

void DebugOptions::ObtainManyItems() {
    SetStamina(Stamina() + kStaminaGift);
    GrantAndList(
        WithEveryBlueprint({Reward(DataBase::COIN_ID, kFortune), Reward(DataBase::GEM_ID, kFortune)}, kManyBlueprints));
}

void DebugOptions::LockAll() { UnlockManager::Inst->LockAll(); }
void DebugOptions::UnLockAll() { UnlockManager::Inst->UnLockAll(); }

void DebugOptions::RankUp() {
    // Adds the whole requirement of the current rank as a change, on top of the experience already
    // gathered.
    Save().Save_RankExpChange(DataBase::Inst->mSO_RankExpList.GetRequireRankExp(Save().Player().rank), true);
}

void DebugOptions::ObtainImportantEvolveItem() { GrantOne(Reward(DataBase::EVOLUTION_ID, 1)); }
void DebugOptions::ObtainGachaItem() { GrantKey(DataBase::NORMAL_KEY_ID); }
void DebugOptions::ObtainRareGachaItem() { GrantKey(DataBase::RARE_KEY_ID); }

void DebugOptions::AddDay7DayCarnival() {
    // A reference into the player's save, so assigning to it edits the save itself. Moving the
    // start one day back makes the event one day older.
    std::string& start = Save().Player().startDash7DayCarnivalData.startTime;
    start = ToDateText(FromDateText(start).AddDays(-1));
    Save().Save();
    UIOutGameManager::Inst->ReInitialize();
}

void DebugOptions::AddRandomNormalEquip() {
    Rewards pieces;
    for (int i = 0; i < kPieceCount; ++i) {
        // A draw that finds no row is skipped, so fewer than twenty pieces may be granted.
        if (const auto* row = DataBase::Inst->mSO_EquipItemData.Get_RandomEquipItem())
            pieces.push_back(PlainPiece(*row));
    }
    GrantAndList(std::move(pieces));
}

void DebugOptions::AddMaterial() { GrantAndList(WithEveryBlueprint({}, kSomeBlueprints)); }

int DebugOptions::Coin() { return Save().Get_CoinData(); }
int DebugOptions::Gem() { return Save().Get_FreeGemData(); }
int DebugOptions::Stamina() { return Save().Get_StaminaData(); }
// The save takes a change, not a total, so the difference is passed: going from 500 coins to 200
// sends -300. Gems and stamina are set the same way.
void DebugOptions::SetCoin(int value) { Save().Save_CoinChange(value - Coin(), true); }
void DebugOptions::SetGem(int value) { Save().Save_FreeGemChange(value - Gem(), true); }
void DebugOptions::SetStamina(int value) { Save().Save_StaminaChange(value - Stamina(), true); }

std::string DebugOptions::AddEquip() const {
    if (const auto* row = DataBase::Inst->mSO_EquipItemData.Get_EquipItemData(itemId)) {
        // The count and the value make twenty copies of one piece; when no row has the chosen id,
        // nothing is granted.
        GrantAndList(Rewards(kPieceCount, PlainPiece(*row)));
    }
    return {};
}

void DebugOptions::SetId(int value) {
    // Compared before itemId is reset, since the direction depends on the old id. An equal value
    // counts as falling and finds the same row again.
    const bool rising = value > itemId;
    itemId = 0;
    for (const EquipItemData& row : DataBase::Inst->mSO_EquipItemData.EquipItemDatas) {
        // Relies on rows in ascending order of id. Rising stops at the first id not below the
        // value; falling runs on and keeps the last id not above it. With ids 1, 2 and 5, going
        // from 2 to 3 gives 5, and from 5 to 4 gives 2. If no row fits, the id stays 0.
        if (rising ? row.id < value : row.id > value) continue;
        itemId = row.id;
        if (rising) break;
    }
    // These names have to match entries in Members, because the console looks up its refreshers by
    // them.
    OnPropertyChanged.Raise("id");
    OnPropertyChanged.Raise("ItemLevel");
}

void DebugOptions::SetItemLevel(int value) {
    // Stays 0 when no equipment has the chosen id.
    itemLv = 0;
    if (const auto* row = DataBase::Inst->mSO_EquipItemData.Get_EquipItemData(itemId)) {
        const S_EquipItemData piece{.part = row->part, .rarity = static_cast<Rarity>(itemRarity)};
        // The maximum depends on the piece's part and rarity: asking for 50 where the maximum is
        // 30 gives 30.
        itemLv = std::min(value, DataBase::Inst->mSO_EquipItemParameter.Get_MaxLevel(piece));
    }
    OnPropertyChanged.Raise("ItemLevel");
}

void DebugOptions::SetRare(int value) {
    itemRarity = value;
    // Runs the level through its limit again, since a lower rarity may allow less. A level cut
    // from 30 to 20 this way stays 20 when the rarity goes up again.
    SetItemLevel(itemLv);
}

std::string DebugOptions::ItemName() const {
    return fmt::format("{0} Lv.{1} Rarity{2}", DataBase::Inst->GetItemName(itemId), itemLv, itemRarity);
}

void DebugOptions::GetItem() const {
    // Grants a single piece with the chosen level and rarity, where AddEquip ignores both.
    GrantOne({.rarity = static_cast<Rarity>(itemRarity), .lvAmount = itemLv, .itemId = itemId});
}

}  // namespace duskrun
