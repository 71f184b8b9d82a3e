/*
 * Checks what a run takes from the tables while it is played: field items by index and type, the
 * weights of box drops, the experience curve and the timing of a pickup. Each test stands alone
 * and only reads the shared tables.
 */
#include <map>

#include "shipped_content.h"

namespace duskrun {
namespace {

TEST(FieldContent, TheItemsThatTheRunAsksForAreThere) {
    using enum SO_ItemSetting::ItemType;
    const SO_DB_Item& table = Shipped().mSO_DB_Item;
    // Both halves count: an index that exists but has changed its type fails as well.
    const std::map<int, SO_ItemSetting::ItemType> expected = {
        {0, GetExp},      {1, GetExp},         {2, GetExp},        {3, GetExp}, {4, GetCoin},
        {6, GetCoin},     {7, GetHp},          {10, CollectExp},   {13, Bom},   {15, BossTreasure},
        {20, RandomEuip}, {21, RandomEnhance}, {25, BossTreasure},
    };
    for (const auto& [index, type] : expected) {
        const SO_ItemSetting* item = table.GetItemData(index);
        EXPECT_TRUE(item && item->Type == type) << "field item " << index;
    }
    // These two are looked up by type alone, so their index is free to change.
    EXPECT_TRUE(table.items.First(&SO_ItemSetting::Type, CollectCoin));
    EXPECT_TRUE(table.items.First(&SO_ItemSetting::Type, Treasure));
    for (const SO_ItemSetting& item : table.items)
        EXPECT_TRUE(IsDrawn(item.itemSprite)) << "field item " << item.itemIndex;
}

TEST(FieldContent, BoxWeightsArePercentages) {
    // The sum may stay below 100: weights of 30 and 50 pass, 60 and 50 do not.
    int sum = 0;
    for (const SO_ItemSetting* item : Shipped().mSO_DB_Item.GetItemData_DropFieldBox()) sum += item->dropRate;
    EXPECT_GT(sum, 0);
    EXPECT_LE(sum, 100);
}

TEST(FieldContent, ExperienceCoversAWholeRun) {
    // Six skills and six power-ups are full by level 62; after that the levels only heal.
    constexpr int kLevelBeyondReach = 99;
    for (int level = 1; level <= kLevelBeyondReach; ++level) {
        const InGameExpData* row = Shipped().mSO_InGameExpList.inGameExpDatas.First(&InGameExpData::level, level);
        EXPECT_TRUE(row && row->requiredExp > 0) << "InGameExp " << level;
    }
    float progress = 0;
    for (const ExpDropRateData& row : Shipped().mSO_ItemExpDropRate.ExpDropRateDatas) {
        // std::exchange hands back the previous rate and stores this one, so the rates must rise
        // strictly from above 0: 0.3, 0.6, 1 passes, 0.3, 0.3 fails.
        EXPECT_GT(row.timerRate, std::exchange(progress, row.timerRate));
    }
    // progress now holds the last row's rate, which must reach 1 for the rows to cover the whole
    // run.
    EXPECT_GE(progress, 1);
}

TEST(FieldContent, APickupsPauseIsFinite) {
    EXPECT_GT(Shipped().mSO_Ani_ItemGet.value_distanceClac, 0);
    EXPECT_GT(Shipped().mSO_Ani_ItemGet.maxWaitTime, 0);
}

}  // namespace
}  // namespace duskrun
