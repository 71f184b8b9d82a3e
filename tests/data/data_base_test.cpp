/*
 * Runs the DataBase component on nodes of the test engine: its place as the sole instance, asset
 * loading over steps, lookups in the shipped tables, and the refusal to start on bad ones. The
 * last test passes a temporary copy of the tables with one file changed, while the others add the
 * component without a folder. Instance, templates and language are reached through classes, not
 * through the DataBase object, so a test has to mind what it leaves behind.
 */
#include "data/data_base.h"

#include <unistd.h>

#include "data/table_error.h"
#include "engine/core/files.h"
#include "engine/core/paths.h"
#include "engine/ui/localization.h"
#include "persistence/item_element_data.h"
#include "persistence/records/inventory_records.h"
#include "support/engine_test.h"

namespace duskrun {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

using Registry = EngineTest;

TEST_F(Registry, ASecondOneRemovesItselfButNotItsObject) {
    const Ref<DataBase> first = &Node::Create("First").Add<DataBase>();
    const Ref<Node> other = &Node::Create("Second");
    other->Add<DataBase>();
    // The checks wait for a Step because the removal of the second component need not be done when
    // Add returns.
    Step();
    EXPECT_EQ(DataBase::Inst, first);
    EXPECT_TRUE(first->SurvivesLoads());
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->GetComponent<DataBase>());
}

TEST_F(Registry, AssetsArriveAfterTheCallersStepAndAMissIsNoFault) {
    DataBase& data = Node::Create("DataBase").Add<DataBase>();
    Templates::Register("known", [](Node&) {});
    std::vector<bool> found;
    // The lambda has a name because its coroutine goes on after the call and reaches found and
    // data through the lambda's captures; a temporary lambda would be gone by then.
    const auto load = [&]() -> Task<> {
        found.push_back(co_await data.LoadAsset("known") != nullptr);
        found.push_back(co_await data.LoadAsset("unknown") != nullptr);
        found.push_back(static_cast<bool>(co_await data.LoadAsset_sprite("icons/item/coin")));
        found.push_back(static_cast<bool>(co_await data.LoadAsset_sprite("unknown")));
    };
    load();
    // Even the registered template is not there when the call returns, so a caller cannot count on
    // a result in the same step.
    EXPECT_TRUE(found.empty());
    Step(4);
    EXPECT_THAT(found, testing::ElementsAre(true, false, true, false));
}

TEST_F(Registry, TextsAndStatsComeFromTheShippedContent) {
    const DataBase& data = Node::Create("DataBase").Add<DataBase>();
    // The stat follows the kind's part, whatever the piece claims.
    const S_EquipItemData piece{.itemId = 0, .part = 3, .rarity = Rarity::good, .level = 1};
    EXPECT_EQ(data.mSO_EquipItemParameter.GetEnhanceData(piece).first, EnhanceType::attack);
    EXPECT_EQ(data.GetItemName(0), Localization::Translate("200_EquipName/EquipName/0000"));
    EXPECT_THAT(data.mSO_TalentData.Get_TalentType(0)->GetLocDescription(12), HasSubstr("+12"));
    for (const std::string& text :
         {data.mSO_EquipItemData.Get_RarityText(piece), data.mSO_EquipItemData.EquipItemDatas[0].GetLocDescription(),
          data.mSO_TalentData.talentTypes[0].GetLocNameTitle(), data.mSO_TalentData.spTalentDatas[0].GetLocNameTitle(),
          data.mSO_TalentData.spTalentDatas[0].GetLocDesc(), data.mSO_Mission.missionDatas[0].GetLocDesc(),
          data.mSO_Achieve.AchieveDatas[0].LocDescription(), data.mSO_StartDashMission.missionDatas[0].GetLocDesc()}) {
        EXPECT_NE(text, "");
    }
    EXPECT_EQ(data.mSO_UI_RarityColor.Get_ButtonColor(Rarity::good), Color::Hex(0x5FD068));
    // Rarity::none has no colour of its own and falls back to the normal one.
    EXPECT_EQ(data.mSO_UI_RarityColor.Get_ButtonColor(Rarity::none), data.mSO_UI_RarityColor.color_normal);
}

TEST_F(Registry, ItemAndRarityNamesStayAsTheTablesHaveThemInJapanese) {
    const DataBase& data = Node::Create("DataBase").Add<DataBase>();
    Localization::SetLanguage(Localization::kJapanese);
    for (const ItemData& item : data.mSO_ItemData.ItemDatas) EXPECT_EQ(data.GetItemName(item.id), item.itemName);
    const EquipItemData& kind = data.mSO_EquipItemData.EquipItemDatas[0];
    EXPECT_EQ(data.GetItemName(kind.id),
              Localization::Translate(fmt::format("200_EquipName/EquipName/{:04}", kind.id)));
    // The check above would also hold if both sides fell back to English; this one rules that out.
    EXPECT_NE(data.GetItemName(kind.id),
              Localization::Translate(fmt::format("200_EquipName/EquipName/{:04}", kind.id), Localization::kEnglish));
    EXPECT_EQ(data.GetItemName(1299), "");

    // The last three numbers have no name to show, and a rarity cast from them must give an empty
    // text.
    const std::pair<int, const char*> rarities[] = {{0, "Normal"},    {1, "Good"}, {2, "Better"},
                                                    {3, "Excellent"}, {4, "Epic"}, {5, "Legend"},
                                                    {6, ""},          {-1, ""},    {999, ""}};
    for (const auto& [rarity, text] : rarities) {
        ItemElementData reward;
        reward.rarity = static_cast<Rarity>(rarity);
        EXPECT_EQ(reward.GetItemRarityName(), text) << rarity;
    }

    // The kind's own texts, by the rarity that each names.
    EXPECT_EQ(kind.name(), kind.GetLocName());
    EXPECT_EQ(kind.description(), kind.GetLocDescription());
    const std::pair<std::string, Rarity> bonuses[] = {
        {kind.normalRarityText(), Rarity::normal}, {kind.goodRarityText(), Rarity::good},
        {kind.betterRarityText(), Rarity::better}, {kind.excellentRarityText(), Rarity::excellent},
        {kind.epicRarityText(), Rarity::epic},     {kind.legendRarityText(), Rarity::legend}};
    for (const auto& [text, rarity] : bonuses) {
        EXPECT_EQ(text, Localization::Translate(fmt::format("230_EquipRealitySkill/EquipRealitySkill/{:04}/{}", kind.id,
                                                            static_cast<int>(rarity))));
    }
    // The loop would also pass if two rarities shared one text, so one pair is compared directly.
    EXPECT_NE(kind.legendRarityText(), kind.epicRarityText());
    // The language is held by Localization, not by this test, so it is reset once the last lookup
    // is done.
    Localization::Reset();
}

TEST_F(Registry, ABrokenFileStopsTheStartAndIsNamed) {
    // The process id keeps runs that go on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / fmt::format("duskrun-tables-{}", getpid());
    const struct {
        const char* file;
        const char* text;
        const char* message;
    } cases[] = {
        {"RankExp.csv", nullptr, "No such file"},
        {"RankExp.csv", "rank\n2\nthree\n", "line 3, column rank: expected a whole number, found \"three\""},
        {"balance.json", "{\n\"expScale\": 1,\n}", "line 3"},
        {"balance.json", R"({"expScal": 1})", "unknown key \"expScal\""},
        {"gacha.json", R"({"gachaDatas": [{}, {"gachaItems": [{"rarity": "rare"}]}]})",
         "gachaDatas[1].gachaItems[0].rarity: expected a member of the enumeration, found \"rare\""},
        {"spawner.json", R"({"maxEnemyCount": 3000000000})", "3000000000"},
        {"rarity_colors.json", R"({"color_good": "#12345"})", "color_good: expected a colour"},
        // Rows that read well but that play could not run with.
        {"GenerateSettingNormal.csv",
         "stage,index,endTimer,enemyId_0,rate_0,duration_generate,generateCount,radius\n"
         "1,0,30,1,100,1000,1,38\n1,1,60,1,100,1000,2000000000,38\n",
         "row 2, column generateCount: expected 0 to 300 (maxEnemyCount), found 2000000000"},
        {"spawner.json", R"({"maxEnemyCount": 2000000000})", "maxEnemyCount: expected 0 to 2000, found 2000000000"},
        {"balance.json", R"({"enemyGenerateCountScale": 1e10})", "enemyGenerateCountScale: expected 0 to 2000"},
        {"balance.json", R"({"enemyGenerateCountScale": -1})", "enemyGenerateCountScale: expected 0 to 2000"},
        {"SkillLevelParameter.csv", "skillId,level\n", "column level: skillId"},
        {"SkillLevelParameter.csv", "skillId,level\n0,1\n0,2\n0,4\n",
         "skillId 0 needs rows of level 1 to 5, in order, and level 3 is not there"},
        // A stage's number keys its chests in the save, stage x 100 + level x 10 + chest.
        {"StageData.csv", "stage,stageType\n1,Normal\n2147483647,Normal\n",
         "row 2, column stage: expected 1 to 21474835, found 2147483647"},
        {"StageData.csv", "stage,stageType\n1,Normal\n21474836,daily_Coin\n", "row 2, column stage"},
        {"StageData.csv", "stage,stageType\n0,Normal\n", "row 1, column stage: expected 1 to"},
        // The stage list has nothing to show without a Normal stage.
        {"StageData.csv", "stage,stageType\n1,daily_Coin\n2,daily_Challenge\n",
         "column stageType: expected a row of a Normal stage, found none"},
        {"StageData.csv", "stage,stageType,isActive\n",
         "column stageType: expected a row of a Normal stage, found no rows"},
    };
    for (const auto& broken : cases) {
        // A full copy with one file changed leaves that file as the one cause of the error.
        // Without further options, copy fails on files that exist already, so the folder has to be
        // removed at the end of each round.
        fs::copy(Paths::Content() / "tables", folder);
        fs::remove(folder / broken.file);
        if (broken.text) WriteFileAtomically(folder / broken.file, broken.text);
        // The message has to name the file as well as the place in it, since the same fault could
        // be in many tables.
        EXPECT_THAT([&] { Node::Create("DataBase").Add<DataBase>(folder); },
                    testing::ThrowsMessage<TableError>(AllOf(HasSubstr(broken.file), HasSubstr(broken.message))));
        // A constructor that throws must not leave itself registered, or Inst would refer to an
        // object that never came to be.
        EXPECT_FALSE(DataBase::Inst);
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace duskrun
