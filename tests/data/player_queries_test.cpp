/*
 * Sets up its own table rows and save fields through Tables() and Player(), then checks what the
 * tables work out from them: patrol rates, the talent bonus and seven-day mission progress. The
 * last test goes the other way: it grants a pack, reads the stored save back and catches the list
 * of items announced for display.
 */
#include "persistence/records/player_save_data.h"
#include "support/save_test.h"

namespace duskrun {
namespace {

using testing::FieldsAre;

using PlayerQueries = SaveTest;

TEST_F(PlayerQueries, PatrolRatesTakeBothPassesInSinglePrecision) {
    const PatrolReward patrol{.rateCoin = 100, .rateExp = 120, .enhanceItemCount = 2};
    // Every expected value is 1.15 times its input: 100 becomes 115, 120 becomes 138 and 2 becomes
    // 2.3. In double, 100 * 1.15 lands just below 115 and loses a whole coin when cut to an
    // integer; in float it rounds to exactly 115.
    EXPECT_EQ(patrol.GetRateCoin(), 115) << "double precision would give 114";
    EXPECT_EQ(patrol.GetRateExp(), 138);
    EXPECT_EQ(patrol.GetEnhanceItemCount(), 2.3f);
}

TEST_F(PlayerQueries, TheTalentBonusFollowsTheStepsBought) {
    Tables().mSO_TalentData.talentDatas.Replace({{.enhanceValue = 3}, {.enhanceValue = 4}});
    // With one step bought the bonus is the first row's 3, neither the second row's 4 nor their
    // sum of 7.
    Player().talentLevel = 1;
    EXPECT_EQ(Tables().mSO_TalentData.Get_TalentEnhanceData().attack, 3);
}

TEST_F(PlayerQueries, SevenDayProgressGoesByTheLastRowOfItsDayAndKind) {
    SO_StartDashMission& event = Tables().mSO_StartDashMission;
    event.missionDatas.Replace({{.day = 1, .nameId = "level", .require = 2},
                                {.day = 1, .nameId = "level", .require = 8},
                                {.day = 2, .nameId = "level", .require = 9},
                                {.day = 1, .nameId = "equipRarity", .requireRarity = Rarity::epic},
                                {.day = 1, .nameId = "unknown", .require = 5}});
    Player().rank = 4;
    // Day 1 has two "level" rows and the later one sets the target of 8; the 9 belongs to day 2.
    // Rank 4 is then 4 of 8, a rate of 0.5.
    EXPECT_THAT(event.GetNowPointProgressData(1, "level"), FieldsAre(4, 8));
    EXPECT_EQ(event.GetNowPointRate(1, "level"), 0.5f);

    EXPECT_THAT(event.GetNowPointProgressData(1, "equipRarity"), FieldsAre(0, 5));
    Player().startDash7DayCarnivalData.bestEquipMaxRarity = static_cast<int>(Rarity::epic);
    EXPECT_TRUE(event.JudgeClearMission(1, "equipRarity"));

    // A kind that the query does not know counts as complete, even though its row asks for 5.
    EXPECT_TRUE(event.JudgeClearMission(1, "unknown"));
    EXPECT_EQ(event.GetNowPointRate(1, "unknown"), 1);
}

TEST_F(PlayerQueries, AChapterPackIsGrantedRecordedAndShown) {
    std::vector<ItemElementData> shown;
    Tables().chapterPackObtained.Add([&](const std::vector<ItemElementData>& items) { shown = items; });

    ChapterPackItemData{.productCode = "pack", .coin = 500, .blueprint = 7, .rareKey = 2}.ObtainItem();

    const PlayerSaveData stored = Stored();
    // Sums stacks over a range of ids, because the seven blueprints may fall on any of the ids
    // 1200 to 1205 and only their total is fixed.
    const auto count = [&](int firstId, int lastId) {
        int sum = 0;
        for (const auto& stack : stored.S_ItemDatas) {
            if (stack->itemId >= firstId && stack->itemId <= lastId) sum += stack->count;
        }
        return sum;
    };
    EXPECT_EQ(count(DataBase::COIN_ID, DataBase::COIN_ID), 500);
    EXPECT_EQ(count(DataBase::RARE_KEY_ID, DataBase::RARE_KEY_ID), 2);
    EXPECT_EQ(count(1200, 1205), 7);
    EXPECT_THAT(stored.shopBuyChapterPack, testing::ElementsAre("pack"));
    // Must stop the test on failure, since back() on an empty list is undefined.
    ASSERT_EQ(shown.size(), 8u) << "six blueprints, coins and keys";
    EXPECT_EQ(shown.back().itemId, DataBase::RARE_KEY_ID);
}

}  // namespace
}  // namespace duskrun
