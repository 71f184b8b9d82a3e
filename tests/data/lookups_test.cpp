/*
 * Pins down the lookups and random draws of the master tables on small rows written in the tests.
 * Each test starts from a fresh MasterTables, fills the tables it needs with Replace and then asks
 * for a row, a number or a draw. Repeated draws go through Tally, which counts the results, so a
 * test can tell what is possible from what is excluded and, in one case, check the weights.
 */
#include <map>

#include "data/master_tables.h"
#include "engine/core/log.h"
#include "persistence/records/inventory_records.h"
#include "support/engine_test.h"

namespace duskrun {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Key;

class Lookups : public EngineTest {
protected:
    /// How often each result comes in many draws.
    template <class Draw>
    static std::map<int, int> Tally(Draw draw) {
        std::map<int, int> counts;
        // With 4000 draws, a result with a chance of one in four is in practice sure to turn up,
        // so an absent key means that it cannot be drawn.
        for (int i = 0; i < 4000; ++i) ++counts[draw()];
        return counts;
    }

    MasterTables tables;
};

TEST_F(Lookups, MissesGiveTheirDefaultsAndTheirLines) {
    std::vector<std::string> lines;
    // Declared after lines so that it is destroyed first and cannot write to a vector that is
    // gone.
    const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    tables.so_Shop_ItemList.monthlyPassItem.monthlyPassItemDatas.Replace({{.productCode = "first"}});

    EXPECT_EQ(tables.mSO_RankExpList.GetRequireRankExp(40), 1000000);
    EXPECT_EQ(tables.mSO_ItemExpDropRate.Get_ExpDropRate_count(1), 100);
    EXPECT_EQ(tables.mSO_DB_Enemy.Get_EnemyData_RandomEliete(), nullptr);
    EXPECT_EQ(tables.so_Shop_ItemList.GetShopItems(ShopPlaceOfSale::ShopPlaceOfSaleType_Equip), nullptr);
    EXPECT_FALSE(tables.so_ShopChapterPack_ItemList.GetChapterPackSprite(1));
    EXPECT_THROW(tables.mSO_ItemData.Get_RandomBluePrindID(), std::exception);
    // The misses above are ordinary and stay silent; the five lookups below are to leave five
    // lines. Index 3 is therefore the merge cost, the fourth of them.
    EXPECT_TRUE(lines.empty());

    EXPECT_EQ(tables.mSO_StageData.Get_EnemyBaseHp(9), 10);
    EXPECT_EQ(tables.mSO_StageData.Get_StageClearTimer(9), 900);
    EXPECT_EQ(tables.mSO_EquipItemParameter.Get_EnhanceType(7), EnhanceType::hp);
    EXPECT_EQ(tables.mSO_EquipMergeCost.Get_MergeCostData(Rarity::excellent, 4), nullptr);
    EXPECT_EQ(tables.so_Shop_ItemList.monthlyPassItem.GetMonthlyPassItemData("x")->productCode, "first");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "MergeCostData is NONE!! // Input-Rarity:excellent, starLevel:4");
}

TEST_F(Lookups, RowsMatchInTableOrder) {
    tables.mSO_StageData.stageDatas.Replace({{.stage = 1, .baseHp = 5}, {.stage = 1, .baseHp = 6}});
    EXPECT_EQ(tables.mSO_StageData.Get_EnemyBaseHp(1), 5);

    Rows<AttackUnitData>& units = tables.mSO_DB_Enemy.allAttackUnitDatas;
    units.Replace({{.index = 7, .stage = -1}, {.index = 7, .stage = 4}, {.index = 8, .stage = 3}, {7, 3}});
    // A stage of -1 matches stage 3 as well, while the rows with stage 4 and with index 8 drop
    // out. The results are addresses of rows in the table, not copies.
    EXPECT_THAT(tables.mSO_DB_Enemy.Get_AttackUnitAllDatas(7, 3), ElementsAre(&units[0], &units[3]));

    tables.mSO_ItemExpDropRate.ExpDropRateDatas.Replace({{0.5f}, {1.0f}});
    EXPECT_EQ(tables.mSO_ItemExpDropRate.Get_ExpDropData(0.5f)->timerRate, 0.5f);
    EXPECT_EQ(tables.mSO_ItemExpDropRate.Get_ExpDropData(1.7f)->timerRate, 1.0f);

    // After its first two numbers the row holds pairs of item and amount: 1100 x 500, then -1 for
    // no item, then 1101 x 20. The pair with -1 is dropped, not returned as an empty entry.
    tables.mSO_Mission.missionRewards.Replace({{99, 20, 1100, 500, -1, 0, 1101, 20}, {100}});
    EXPECT_EQ(tables.mSO_Mission.Get_MissionReward_Daily().size(), 1u);
    EXPECT_THAT(tables.mSO_Mission.Get_MissionRewardItemData(99),
                ElementsAre(FieldsAre(1100, 500), FieldsAre(1101, 20)));
}

TEST_F(Lookups, TheDailyDrawAvoidsTheExcludedDebuffAndEndsForAnyTable) {
    SO_StageData& stages = tables.mSO_StageData;
    const DailyChallengeData buff{.type = 0, .isActive = 1, .notSelectIndex = 2};
    // Index 2 is shut out by the buff's notSelectIndex and 6 is not active, which leaves 5 and 7.
    stages.dailyChallengeDatas.Replace({buff, {2, 1, 1}, {5, 1, 1}, {6, 1, 0}, {7, 1, 1}});
    EXPECT_THAT(Tally([&] { return stages.Get_RandomBuffDebuffData().second->index; }), ElementsAre(Key(5), Key(7)));

    stages.dailyChallengeDatas.Replace({buff, {2, 1, 1}});
    // The one debuff is excluded, so the draw must give up with null; drawing again until another
    // came would not end.
    EXPECT_THAT(stages.Get_RandomBuffDebuffData(), testing::Pair(testing::NotNull(), nullptr));
    stages.dailyChallengeDatas.Replace({});
    EXPECT_THAT(stages.Get_RandomBuffDebuffData(), testing::Pair(nullptr, nullptr));
}

TEST_F(Lookups, DrawsFollowTheWeightsAndSkipTheSClass) {
    SO_Shop_ItemList& shop = tables.so_Shop_ItemList;
    const auto drawRow = [&] { return shop.GetShopItems(ShopPlaceOfSale::ShopPlaceOfSaleType_FreeGem)->id; };
    shop.shopItems.Replace({{.id = 1}, {.id = 2, .spawnRate = 3}, {.id = 3, .spawnRate = 1}});
    std::map<int, int> counts = Tally(drawRow);
    EXPECT_THAT(counts, ElementsAre(Key(2), Key(3)));
    // Weights 3 and 1 give row 3 a quarter of the 4000 draws, 1000. The standard deviation is
    // about 27, so a margin of 120 almost never fails by chance.
    EXPECT_NEAR(counts[3], 1000, 120);

    shop.shopItems.Replace({{.id = 4, .spawnAmountsData = {{5, 0}}}, {.id = 5, .spawnAmountsData = {{5, 0}, {10, 1}}}});
    // Where no row has a rate, the first is drawn. For amounts the fallback is different: with all
    // weights 0 the result is 1, not the listed 5.
    EXPECT_EQ(drawRow(), 4);
    EXPECT_EQ(shop.shopItems[0].GetRandomAmount(), 1);
    EXPECT_EQ(shop.shopItems[1].GetRandomAmount(), 10);

    tables.mSO_EquipItemData.EquipItemDatas.Replace({{.id = 1}, {.id = 2, .isSClass = 1}, {.id = 3}});
    EXPECT_THAT(Tally([&] { return tables.mSO_EquipItemData.Get_RandomEquipItem()->id; }), ElementsAre(Key(1), Key(3)));
}

TEST_F(Lookups, StatsTruncateTwiceAndStarsOnlyRaiseALegendsLevelCap) {
    const EquipItemParameter stats{.good_base = 20,
                                   .good_delta = 3,
                                   .excellent_base = 33,
                                   .excellent_delta = 4,
                                   .excellent_levelUpRate_base = 0.5f,
                                   .excellent_levelUpValue_delta = 2,
                                   .legend_base = 100,
                                   .legend_delta = 10,
                                   .baseupRate_SRank = 1.5f,
                                   .maxLevel_good = 20,
                                   .maxLevel_excellent = 40,
                                   .maxLevel_legend = 80,
                                   .maxLevel_delta = 5};
    tables.mSO_EquipItemParameter.EquipItemParameters.Replace({stats});
    // In the second case 33 x 1.5 is 49.5, cut to 49, and half of that is 24.5, cut to 24, which
    // makes 73; cutting once at the end would give 74. The S-class rate and the star leave the
    // good piece at 20 + 3 = 23. A star adds 5 to the cap of the excellent and legend pieces: 40
    // becomes 45, and 80 becomes 90 with two.
    const struct {
        Rarity rarity;
        int level, stars;
        bool isSClass;
        int stat, maxLevel;
    } cases[] = {
        {Rarity::good, 2, 1, true, 23, 20},       {Rarity::excellent, 1, 1, true, 73, 45},
        {Rarity::excellent, 3, 1, false, 61, 45}, {Rarity::legend, 3, 2, true, 170, 90},
        {Rarity::none, 9, 0, false, 0, -1},
    };
    for (const auto& expected : cases) {
        const S_EquipItemData piece{.rarity = expected.rarity, .level = expected.level, .starLevel = expected.stars};
        EXPECT_EQ(stats.StatOf(piece, expected.isSClass), expected.stat);
        EXPECT_EQ(tables.mSO_EquipItemParameter.Get_MaxLevel(piece), expected.maxLevel);
    }
}

TEST_F(Lookups, TheTalentBonusSumsTheFirstRowsWhateverTheirLevel) {
    SO_TalentData& talents = tables.mSO_TalentData;
    talents.talentDatas.Replace({{.level = 9, .talentType = 1, .enhanceValue = 10},
                                 {.level = 1, .talentType = 0, .enhanceValue = 2},
                                 {.level = 2, .talentType = 7, .enhanceValue = 5},
                                 {.level = 3, .talentType = 3, .enhanceValue = 4}});
    // The argument counts rows from the top: 1 takes the first row alone, though its level is 9.
    // -1 gives nothing, and 99 stops at the end of the table. The row of type 7 has no place in
    // the bonus and is passed over.
    EXPECT_EQ(talents.BonusOfFirstSteps(-1), TalentBonus{});
    EXPECT_EQ(talents.BonusOfFirstSteps(1), (TalentBonus{0, 10, 0, 0}));
    EXPECT_EQ(talents.BonusOfFirstSteps(99), (TalentBonus{2, 10, 0, 4}));
}

}  // namespace
}  // namespace duskrun
