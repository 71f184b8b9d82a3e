// The sheets whose columns are not named after their rows' fields. They are in the plain dialect, and a word that a
// column does not know keeps the field's default.

#include <functional>
#include <map>
#include <optional>

#include "data/item_ids.h"
#include "data/item_tables.h"
#include "data/mission_tables.h"
#include "data/sheets/sheet.h"
#include "data/shop_tables.h"
#include "data/stage_tables.h"

namespace duskrun {

namespace {

/// How the cells of one column go into a row.
template <class Row>
struct Column {
    // The constructors are implicit, so an entry such as `{"stage", &Row::stage}` picks its way of
    // reading from the type of the field.
    Column(int Row::* field) : read([field](const Cell& cell, Row& row) { row.*field = cell.Int(); }) {}
    Column(std::string Row::* field) : read([field](const Cell& cell, Row& row) { row.*field = cell.text; }) {}
    Column(Rarity Row::* field)
        : read([field](const Cell& cell, Row& row) { row.*field = RarityFromName(cell.text, row.*field); }) {}

    /// A column of words, each standing for a value.
    template <class Value>
    Column(Value Row::* field, std::type_identity_t<std::map<std::string, Value>> words)
        : read([field, words](const Cell& cell, Row& row) {
              // A word outside the map leaves the field alone: with "Ad", "Coin" and "Gem" listed,
              // a cell "Gold" changes nothing. The map is captured by value, as the reader
              // outlives the constructor's arguments.
              if (words.contains(cell.text)) row.*field = words.at(cell.text);
          }) {}

    // Hides the type of the field, so that columns of numbers, texts and words fit into one map.
    std::function<void(const Cell&, Row&)> read;
};

template <class Row>
using Columns = std::map<std::string, Column<Row>>;

// Each cell brings its column's name, so the order of the columns in the sheet does not matter. A
// column that is not listed is skipped, and when a listed one occurs twice on a line, the later
// cell wins.
template <class Row>
Row ReadRow(const SheetLine& line, const Columns<Row>& columns) {
    // Fields that no cell sets keep what the row type's own initialisers give them.
    Row row;
    for (const Cell& cell : line) {
        const auto column = columns.find(cell.column);
        if (column != columns.end()) column->second.read(cell, row);
    }
    return row;
}

template <class Row>
std::vector<Row> ReadRows(std::string_view text, const Columns<Row>& columns) {
    std::vector<Row> rows;
    for (const SheetLine& line : ReadPlainSheet(text)) rows.push_back(ReadRow(line, columns));
    return rows;
}

/// The pairs of "amount" and "amountrate" on a line of the random shop. Half a pair is dropped.
std::vector<SpawnAmountData> ReadAmounts(const SheetLine& line) {
    // These columns repeat on a line, which the map of columns cannot express: it would keep the
    // last cell only. They are therefore gathered here in cell order.
    std::vector<SpawnAmountData> options;
    std::optional<int> amount;
    for (const Cell& cell : line) {
        if (cell.column == "amount") amount = cell.Int();
        if (cell.column == "amountrate" && amount) {
            options.push_back({*amount, cell.Int()});
            // A rate uses its amount up. The cells amount 5, amountrate 30, amount 10, amount 20,
            // amountrate 70 give {5, 30} and {20, 70}: the 10 is overwritten before a rate
            // follows, and a second rate in a row would find no amount.
            amount.reset();
        }
    }
    return options;
}

/// A seven-day chest. Its items come in groups of "itemID", "itemCount" and "other", and the last completes one.
StartDashMissionReward ReadEventChest(const SheetLine& line) {
    constexpr int kEndOfItems = -1;
    StartDashMissionReward chest;
    // Lives outside the loop because one item is spread over several cells.
    ItemElementData item;
    for (const Cell& cell : line) {
        if (cell.column == "id") {
            chest.id = cell.Int();
        } else if (cell.column == "requiredPoint") {
            chest.requirePoint = cell.Int();
        } else if (cell.column == "itemID") {
            // Ends the whole line, not just the items, so "id" and "requiredPoint" have to stand
            // before this cell to be read.
            if (cell.Int() == kEndOfItems) break;
            // Starts from a fresh item, so that a group without "itemCount" does not inherit the
            // count of the group before.
            item = {.itemId = cell.Int()};
        } else if (cell.column == "itemCount") {
            item.lvAmount = cell.Int();
        } else if (cell.column == "other") {
            item.rarity = SO_StartDashMission::GetRarity(cell.text);
            // Only here does an item enter the chest. The cells itemID 7, itemCount 3, other,
            // itemID -1 give one item, while a group that lacks "other" is lost.
            chest.rewardItems.push_back(item);
        }
    }
    return chest;
}

}  // namespace

const Rows<InGameMissionData>& SO_InGameMissionData::ApplyCsvData(std::string_view text) {
    using Row = InGameMissionData;
    // Headers are matched exactly, byte for byte, so one renamed in the sheet has to be renamed
    // here too; otherwise its cells are skipped without a message and the field keeps its default.
    const Columns<Row> columns = {
        {"stage", &Row::stage},
        {"floor", &Row::floor},
        {"時間制限", &Row::timeLimit},
        {"必要数", &Row::requireCount},
        {"クリア後内部的に移動する時間(秒)", &Row::clearSkipTime},
    };
    // The new rows take over as a whole and are not merged with the old ones. Pointers to old rows
    // stay valid but go on showing the old values.
    inGameMissionDatas.Replace(ReadRows(text, columns));
    return inGameMissionDatas;
}

// Hands the rows to the caller and leaves the object's own data as it is, unlike the functions
// here that replace a table.
std::vector<ItemData> SO_ItemData::ApplyCsvItemData(std::string_view text) {
    using Row = ItemData;
    const Columns<Row> columns = {
        {"id", &Row::id},
        {"itemName", &Row::itemName},
        {"description", &Row::description},
        {"imagePath", &Row::imagePath},
        {"firstCount", &Row::firstCount},
        {"randomBlueprintReward", &Row::randomBlueprintReward},
        {"rarity", &Row::rarity},
    };
    return ReadRows(text, columns);
}

void SO_Shop_ItemList::ApplyCsvRandomShopData(std::string_view text) {
    using Row = RandomShop_ItemData;
    using enum ShopPurchaseItemType;
    using enum ShopPlaceOfSale;
    // "amount" and "amountrate" are left out on purpose of this map, as `ReadAmounts` takes them
    // from the same line.
    const Columns<Row> columns = {
        {"id", &Row::id},
        {"name", &Row::itemName},
        {"description", &Row::description},
        {"itemId", &Row::itemId},
        {"numberPurchase", &Row::numberPurchase},
        {"basePrice", &Row::basePrice},
        {"spawnRate", &Row::spawnRate},
        {"other", &Row::other},
        {"priceType",
         {&Row::purchaseItemType, {{"Ad", PurchaseType_Free}, {"Coin", PurchaseType_Coin}, {"Gem", PurchaseType_Gem}}}},
        {"posType",
         {&Row::purchasePosType,
          {{"FreeGem", ShopPlaceOfSaleType_FreeGem},
           {"Blueprint", ShopPlaceOfSaleType_Blueprint},
           {"Equip", ShopPlaceOfSaleType_Equip}}}},
    };
    std::vector<Row> rows;
    for (const SheetLine& line : ReadPlainSheet(text)) {
        rows.push_back(ReadRow(line, columns));
        // Set after `ReadRow` has built the row, from a second pass over the line's cells.
        rows.back().spawnAmountsData = ReadAmounts(line);
    }
    shopItems.Replace(std::move(rows));
}

void SO_ShopChapterPack_ItemList::ApplyCsvChapterPackData(std::string_view text) {
    using Row = ChapterPackItemData;
    const Columns<Row> columns = {
        {"id", &Row::id},
        {"packName", &Row::packName},
        {"discountRate", &Row::discountRate},
        {"productCode", &Row::productCode},
        {"gem", &Row::gem},
        {"coin", &Row::coin},
        {"blueprint", &Row::blueprint},
        {"normalKey", &Row::normalKey},
        {"rareKey", &Row::rareKey},
        {"memo", &Row::memo},
    };
    chapterPackItemDatas.Replace(ReadRows(text, columns));
}

void SO_DailySale::ApplyCsvChapterPackData(std::string_view text) {
    using Row = SaleItemData;
    // The item is given as a word and stored as its id. A row with a word that is not listed is
    // still kept, with the default `itemId`.
    const Columns<Row> columns = {
        {"id", &Row::id},
        {"salesPeriod", &Row::salesPeriod},
        {"shopId", &Row::shopId},
        {"setId", &Row::setId},
        {"productCode", &Row::productCode},
        {"amount", &Row::amount},
        {"memo", &Row::memo},
        {"商品",
         {&Row::itemId,
          {{"ジェム", ItemIds::GEM_ID},
           {"コイン", ItemIds::COIN_ID},
           {"ランダム設計図", ItemIds::RANDOMBLUEPRINT_ID},
           {"高級カギ", ItemIds::RARE_KEY_ID},
           {"パトロールコイン", ItemIds::PATROLCOIN_ID}}}},
    };
    dailySaleItemDatas.Replace(ReadRows(text, columns));
}

const Rows<MissionData>& SO_Mission::ApplyCsvMissionDatas(std::string_view text) {
    using Row = MissionData;
    using enum MissionType;
    const Columns<Row> columns = {
        {"id", &Row::id},
        {"type",
         {&Row::missionType, {{"daily", Mission_Daily}, {"weekly", Mission_Weekly}, {"monthly", Mission_Monthly}}}},
        {"missionId", &Row::missionId},
        {"mission", &Row::missiondescEn},
        {"mission_JP", &Row::missiondescJp},
        {"getPoint", &Row::getPoint},
        {"requiredCount", &Row::requiredCount},
    };
    std::vector<Row> rows = ReadRows(text, columns);
    // A line whose "type" is none of the three words keeps the field's default, and a row that
    // stands at `Mission_None` is dropped. This happens before `Replace`, because `Rows` has no
    // way to remove a single row.
    std::erase_if(rows, [](const Row& row) { return row.missionType == Mission_None; });
    missionDatas.Replace(std::move(rows));
    return missionDatas;
}

const Rows<StartDashMissionData>& SO_StartDashMission::ApplyCsvMissionDatas(std::string_view text) {
    using Row = StartDashMissionData;
    const Columns<Row> columns = {
        {"id", &Row::id},
        {"day", &Row::day},
        {"nameId", &Row::nameId},
        {"getPoint", &Row::getPoint},
        {"getGem", &Row::getGem},
        {"require", &Row::require},
        {"requireRarity", &Row::requireRarity},
        {"desc", &Row::desc},
    };
    // Replaces the missions only; the chests come from a text of their own and stay as they are.
    missionDatas.Replace(ReadRows(text, columns));
    return missionDatas;
}

const Rows<StartDashMissionReward>& SO_StartDashMission::ApplyCsvMissionRewardDatas(std::string_view text) {
    std::vector<StartDashMissionReward> chests;
    // Chests do not go through `ReadRows`, since their item columns repeat along the line.
    for (const SheetLine& line : ReadPlainSheet(text)) chests.push_back(ReadEventChest(line));
    missionRewardDatas.Replace(std::move(chests));
    return missionRewardDatas;
}

}  // namespace duskrun
