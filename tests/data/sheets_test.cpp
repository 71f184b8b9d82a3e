/*
 * Feeds sheet text to ApplySheet and checks the rows that arrive in MasterTables. The tests cover
 * how cells are split and converted, how headers find their fields, and what an import leaves
 * alone: icons, skills without rows, and all tables when the sheet is bad. Within a test the
 * tables carry over from one Apply to the next, and several checks depend on what an earlier
 * import left behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/master_tables.h"
#include "data/table_loading.h"

namespace duskrun {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The test framework builds a new fixture for each test, so no rows leak from one test into
// another.
class Sheets : public testing::Test {
protected:
    void Apply(std::string_view sheet, std::string_view text) { ApplySheet(tables, sheet, text); }

    MasterTables tables;
};

TEST_F(Sheets, QuotedCellsHoldCommasQuotesAndLineBreaks) {
    // One text mixes the awkward cases: a byte order mark that must not become part of the first
    // header, rows ended by \r\n, \r and \n, and a last row with no line end. Inside quotes, a
    // doubled quote and a backslash quote both give one quote; outside them, a written \n becomes
    // a real line break.
    Apply("StageData",
          "\xEF\xBB\xBF\"stageName\",stage\r\n"
          "\"a, \"\"b\"\" \\\"c\\\"\",1\r"
          "\"two\nlines\",2\n"
          "escaped\\nbreak,\"3\"");
    const Rows<StageData>& rows = tables.mSO_StageData.stageDatas;
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows[0].stageName, R"(a, "b" "c")");
    EXPECT_EQ(rows[1].stageName, "two\nlines");
    EXPECT_EQ(rows[2].stageName, "escaped\nbreak");
    EXPECT_EQ(rows[2].stage, 3);
}

TEST_F(Sheets, ColumnsGoByFieldNameAndEmptyCellsKeepDefaults) {
    // "In-dex" still finds index because the hyphen is ignored, and the "note" column is skipped
    // as it fits no field. Enum cells may hold a name (Elite) or a number (2 for StopAndGo), and
    // the space before the 4 does no harm.
    Apply("EnemyData",
          "note,In-dex,hp rate,EType,MType,ignoreWall,timeGrowRateHP,moveSpeed\n"
          "x,7,9,Elite,2,TRUE,1.5e-1, 4\n"
          ",8,,,\n");
    const Rows<EnemyData>& rows = tables.mSO_DB_Enemy.allEnemyDatas;
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows[0].index, 7);
    EXPECT_EQ(rows[0].hpRate, 0) << "a loose header only matches a field that is all lower case";
    EXPECT_EQ(rows[0].EType, EnemyData::EnemyType::Elite);
    EXPECT_EQ(rows[0].MType, EnemyData::MovingType::StopAndGo);
    EXPECT_TRUE(rows[0].ignoreWall);
    EXPECT_EQ(rows[0].timeGrowRateHP, 0.15f);
    EXPECT_EQ(rows[0].moveSpeed, 4);
    EXPECT_EQ(rows[1].EType, EnemyData::EnemyType::Normal);

    // A header without rows is a valid sheet and empties the table. The reference taken earlier
    // sees this, so it follows the table and not one import.
    Apply("EnemyData", "index\n");
    EXPECT_TRUE(rows.empty());
}

TEST_F(Sheets, ABadSheetSaysWhereAndChangesNothing) {
    // These good rows are what must still be there after each failed import below.
    Apply("EnemyData", "index\n1\n");
    Apply("Mission", "id,type\n1,daily\n");
    const struct {
        const char* sheet;
        const char* text;
        const char* message;
    } cases[] = {
        {"EnemyData", "index\n2\n3x\n", "line 3, column index: expected a whole number, found \"3x\""},
        {"EnemyData", "index\n2147483648\n", "2147483648"},
        {"EnemyData", "name,timeGrowRateHP\n\"a\nb\",1\nc,\"1,5\"\n", "line 4, column timeGrowRateHP"},
        {"EnemyData", "timeGrowRateHP\nnan\n", "expected a number"},
        {"EnemyData", "EType\nelite\n", "found \"elite\""},
        {"EnemyData", "ignoreWall\nyes\n", "true or false"},
        {"EnemyData", "name\n\"open\n", "line 2: a quote is never closed"},
        {"Mission", "id,type\n2,daily\nx,daily\n", "line 3, column id"},
        {"Mission", "id,mission\n2,\"a,b\"\n", "line 2: 3 cells under 2 columns"},
        {"Missions", "", "no sheet \"Missions\""},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Apply(bad.sheet, bad.text); }, ThrowsMessage<TableError>(HasSubstr(bad.message)));
        EXPECT_EQ(tables.mSO_DB_Enemy.allEnemyDatas[0].index, 1);
        EXPECT_EQ(tables.mSO_Mission.missionDatas[0].id, 1);
    }
}

TEST_F(Sheets, OldRowsOutliveTheirReplacementAndIconsStayWithTheirIds) {
    const Sprite coin("icons/item/coin");
    const Sprite gem("icons/item/gem");
    // The sheets below have no icon column, so these sprites can only survive by being carried
    // over by id. Talent type 1 appears twice, to show which of its icons is kept.
    tables.mSO_ItemData.ItemDatas.Replace({{.id = 1100, .itemName = "Old coins", .sprite = coin}});
    tables.mSO_TalentData.talentTypes.Replace({{.talentType = 1, .sprite = coin}, {.talentType = 1, .sprite = gem}});
    // Taken before ten imports and read after them, so replaced rows must stay in memory for
    // holders of old pointers.
    const ItemData* old = tables.mSO_ItemData.Get_ItemData(1100);

    for (int i = 0; i < 10; ++i) Apply("ItemData", "id,itemName,rarity\n1101,Gems,Epic\n1100,\"Coins\",epic\n");
    Apply("TalentType", "talentType\n0\n1\n");

    EXPECT_EQ(old->itemName, "Old coins");
    EXPECT_EQ(tables.GetItemName(1100), "Coins");
    EXPECT_EQ(tables.GetItemSprite(1100), coin);
    EXPECT_FALSE(tables.GetItemSprite(1101));
    EXPECT_EQ(tables.GetItemRarity(1100), Rarity::epic);
    EXPECT_EQ(tables.GetItemRarity(1101), Rarity::normal) << "words are case-sensitive";
    const std::vector<ItemSpriteData>& kept = tables.mSO_ItemData.spriteDatas;  // the rows before the last import
    // The last import started from the rows of the ninth, so the list has both ids in sheet order.
    // Item 1101 never had an icon and stays without one, while 1100 keeps its coin from before the
    // first import.
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].itemId, 1101);
    EXPECT_FALSE(kept[0].sprite);
    EXPECT_EQ(kept[1].itemId, 1100);
    EXPECT_EQ(kept[1].sprite, coin);
    // Type 0 is new and gets no icon; type 1 takes the gem of the later of its two old rows.
    EXPECT_FALSE(tables.mSO_TalentData.Get_TalentType(0)->sprite);
    EXPECT_EQ(tables.mSO_TalentData.Get_TalentType(1)->sprite, gem);
}

TEST_F(Sheets, LevelRowsAreDealtToTheirSkills) {
    std::vector<SO_SkillParameter> skills(2);
    skills[1].skillIndex = 10;
    tables.mSO_DB_Skill.skills.Replace(std::move(skills));
    Apply("SkillLevelParameter", "skillId,level,lifeTime\n0,1,1\n0,7,2\n0,10,3\n0,10,4\n0,2,5\n10,1,6\n10,10,7\n");
    const SO_SkillParameter& weapon = *tables.mSO_DB_Skill.GetSkillData(0);
    // Skill 0 has five rows but ends up with two normal levels, and the level 2 row comes second
    // although it is last in the sheet. Of the two level 10 rows, the first becomes EvolveData,
    // hence 3 and not 4.
    ASSERT_EQ(weapon.LevelParameter.Count(), 2);
    EXPECT_EQ(weapon.LevelParameter[1].lifeTime, 5);
    EXPECT_EQ(weapon.EvolveData->lifeTime, 3);

    // Skill 0 is dealt again without a level 10 row and so loses its EvolveData; skill 10 is not
    // in the sheet and is left as it was.
    Apply("SkillLevelParameter", "skillId,level\n0,1\n");
    EXPECT_EQ(weapon.EvolveData, nullptr);
    EXPECT_EQ(tables.mSO_DB_Skill.GetSkillData(10)->EvolveData->lifeTime, 7) << "a skill without rows keeps its own";
}

TEST_F(Sheets, ABlankLineIsARowOfDefaultsExceptAmongMissions) {
    Apply("InGameMissionData", "必要数,note,stage,floor\n30,x,2,1\n\n40\n");
    const Rows<InGameMissionData>& rows = tables.mSO_InGameMissionData.inGameMissionDatas;
    // The blank line is a row of its own, with the default requireCount of 100. The line "40" is
    // shorter than the header, and its absent cells keep their defaults too, such as a floor of
    // 100. The final line break adds no row.
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(tables.mSO_InGameMissionData.GetInGameMissionData(2, 1)->requireCount, 30);
    EXPECT_EQ(rows[1].requireCount, 100);
    EXPECT_EQ(rows[2].floor, 100);

    Apply("Mission", "id,type\n1,weekly\n\n2,Daily\n3,monthly\n");
    // Four lines leave two missions. The capitalised "Daily" does not count as daily, so that
    // query finds nothing.
    EXPECT_EQ(tables.mSO_Mission.missionDatas.Count(), 2);
    EXPECT_EQ(tables.mSO_Mission.Get_MissionData_Weekly().size(), 1u);
    EXPECT_TRUE(tables.mSO_Mission.Get_MissionData_Daily().empty());
}

TEST_F(Sheets, RepeatedColumnsCountOnlyInWholeGroups) {
    Apply("RandomShopItem",
          "priceType,posType,amount,amountrate,amount,amountrate,amount,amountrate\n"
          "Gem,Equip,,5,1,70,3,\n"
          "gem,,2,,4,30,6,10\n");
    const Rows<RandomShop_ItemData>& goods = tables.so_Shop_ItemList.shopItems;
    EXPECT_EQ(goods[0].purchasePosType, ShopPlaceOfSale::ShopPlaceOfSaleType_Equip);
    EXPECT_EQ(goods[0].purchaseItemType, ShopPurchaseItemType::PurchaseType_Gem);
    EXPECT_EQ(goods[1].purchaseItemType, ShopPurchaseItemType::PurchaseType_Coin);
    // The three amount and amountrate pairs are read together. In the first row only 1 with 70 has
    // both cells filled; in the second, 2 has no rate and is dropped, while 4 with 30 and 6 with
    // 10 stay.
    EXPECT_THAT(goods[0].spawnAmountsData, testing::ElementsAre(testing::FieldsAre(1, 70)));
    EXPECT_THAT(goods[1].spawnAmountsData, testing::ElementsAre(testing::FieldsAre(4, 30), testing::FieldsAre(6, 10)));

    Apply("7DayCarnivalMissionReward",
          "id,requiredPoint,itemID,itemCount,other,itemID,itemCount,other,itemID,itemCount,other\n"
          "3,50,1100,2000,,5,1,epic,1101,30,none\n"
          "4,90,-1,0,none,1101,30,none\n");
    const Rows<StartDashMissionReward>& chests = tables.mSO_StartDashMission.missionRewardDatas;
    // Groups of three work alike: 1100 has an empty third cell and is left out, while 5 and 1101
    // are whole. The next row may stop short of the header, and its leading id of -1 leaves the
    // chest empty although a filled group for 1101 follows.
    EXPECT_THAT(chests[0].rewardItems, testing::ElementsAre(testing::FieldsAre(Rarity::epic, 1, 5, 0, -1),
                                                            testing::FieldsAre(Rarity::none, 30, 1101, 0, -1)));
    EXPECT_EQ(chests[1].requirePoint, 90);
    EXPECT_TRUE(chests[1].rewardItems.empty());
}

}  // namespace
}  // namespace duskrun
