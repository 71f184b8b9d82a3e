/*
 * Checks how stage results, chests, missions and equipment are saved. Save() makes the changes,
 * Player() gives the live data, Stored() the saved form, and Launch() starts the game anew on it.
 * Tests replace table rows first, so the results do not hang on the shipped tables. Some save
 * calls go through Finish, which gives their result; others are complete when they return.
 */
#include "persistence/item_element_data.h"
#include "persistence/save_mission.h"
#include "support/save_test.h"

namespace duskrun {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using StageProgressTest = SaveTest;

TEST_F(StageProgressTest, FailuresOnlyImproveTheBestsAndAClearReplacesThem) {
    struct Run {
        bool isClear;
        int level, timer, floor, progress;
        int clearLevel, bestTime, bestFloor, bestProgress;
    };
    // A failed run raises each best by itself: 500 beats 300 as a time, while floor 2 leaves floor
    // 3 in place, and so its progress of 90 does not count either. A clear overwrites time, floor
    // and progress even with lower values, but the clear level never drops: 3 stays after a clear
    // at 2.
    for (const Run& run : std::vector<Run>{{false, 0, 300, 3, 40, -1, 300, 3, 40},
                                           {false, 0, 200, 3, 25, -1, 300, 3, 40},
                                           {false, 0, 500, 2, 90, -1, 500, 3, 40},
                                           {true, 3, 450, 3, 10, 3, 450, 3, 10},
                                           {true, 2, 400, 2, 5, 3, 400, 2, 5}}) {
        Save().Save_StageData(run.isClear, 2, run.level, run.timer, run.floor, run.progress);
        // The records are in stage order, so stage 2 is at index 1.
        EXPECT_THAT(*Stored().S_StageDatas.at(1),
                    FieldsAre(2, run.clearLevel, run.bestTime, run.bestFloor, run.bestProgress, 0));
    }
    Save().Save_StageClear(101, 0);  // an event stage
    for (StageData& row : Tables().mSO_StageData.stageDatas) {
        if (row.stage == 3) row.isActive = 0;
    }
    Save().Save_StageClear(3, 0);  // not open yet, whatever the shipped tables say
    // Neither the event stage nor the closed stage 3 counts, so stage 2 remains the highest.
    EXPECT_EQ(Save().GetMaxStageClearData(), 2);
}

TEST_F(StageProgressTest, ChapterChestsAreReachedByFloorAndOpenedOnce) {
    // The first two rows belong to the same chest, which therefore holds two rewards but gets a
    // single record.
    Tables().mSO_StageData.StageRewardDatas.Replace(
        {{1, 0, 1, 1, 1100, 70}, {1, 0, 1, 1, 2, 3}, {1, 0, 2, 2, 1101, 5}, {1, 0, 3, 3, 1101, 5}});
    // Failing on floor 2 reaches the first chest alone. The clear at level 1 adds none, because
    // all the rows are for level 0; the clear at level 0 brings the other two.
    Save().Save_StageData(false, 1, 0, 100, 2, 0);
    Save().Save_StageData(true, 1, 1, 100, 3, 0);
    EXPECT_EQ(Player().S_StageRewardGetDatas.size(), 1u);
    Save().Save_StageData(true, 1, 0, 100, 3, 0);
    EXPECT_EQ(Player().S_StageRewardGetDatas.size(), 3u);

    Save().Save_StageRewardData(1, 0, 1, Tables().mSO_StageData.Get_StageRewardData(1, 0, 1));
    // A chest without rewards at another level is still recorded as opened, and must not turn up
    // in the level 0 lookups below.
    Save().Save_StageRewardData(1, 2, 1, {});
    EXPECT_EQ(Save().Get_CoinData(), 70);
    EXPECT_EQ(Player().S_EquipItemDatas.back()->rarity, Rarity::excellent);
    Launch();
    // After the restart the next chest to open at level 0 is the second, and the last one opened
    // is the first.
    EXPECT_EQ(Save().Get_StageRewardGetData_Level0Ready()->stageRewardNum, 102);
    EXPECT_EQ(Save().Get_StageRewardGetData_Level0AlreadyGetLast()->stageRewardNum, 101);
    EXPECT_EQ(Save().Get_StageRewardGetData(1, 2, 1)->getState, S_StageRewardGetData::kOpened);
}

TEST_F(StageProgressTest, AGameKilledRightAfterAChestIsOpenedDoesNotPayItAgain) {
    Tables().mSO_StageData.StageRewardDatas.Replace({{1, 0, 1, 1, 1100, 70}});
    Save().Save_StageData(true, 1, 0, 100, 3, 0);
    // Nothing is awaited after this call, so the coins and the opened mark both have to be saved
    // by the time it returns. Coins without the mark would let the chest pay 70 again.
    Save().Save_StageRewardData(1, 0, 1, Tables().mSO_StageData.Get_StageRewardData(1, 0, 1));

    Launch();  // not a frame later
    EXPECT_EQ(Save().Get_CoinData(), 70);
    EXPECT_EQ(Save().Get_StageRewardGetData_Level0Ready(), nullptr);
    EXPECT_EQ(Save().Get_StageRewardGetData(1, 0, 1)->getState, S_StageRewardGetData::kOpened);
}

class MissionTest : public SaveTest {
protected:
    void SetUp() override {
        Launch();
        Tables().mSO_Mission.missionDatas.Replace(
            {{.missionType = MissionType::Mission_Daily,
              .missionId = "day_OpenChest",
              .getPoint = 20,
              .requiredCount = 3},
             {.missionType = MissionType::Mission_Weekly, .missionId = "week_OpenChest", .requiredCount = 9}});
        Tables().mSO_Mission.missionRewards.Replace({{1, 20}, {2, 40}, {101, 20}});
        // Created last, so that the new save is made against the replaced rows.
        Save().Save(SaveLoader::Create_NewPlayerSaveData());
    }
};

TEST_F(MissionTest, CountingClearsAClaimGivesPointsAndPointsOpenChests) {
    // The record is shared with the save: later counts show through this pointer without another
    // lookup.
    const auto mission = Save().Get_MissionStateData("day_OpenChest");
    EXPECT_FALSE(Finish(Save().Save_ClaimMissionGetPoint(*mission)));
    for (int chest = 0; chest < 4; ++chest) SaveMission::SaveMissionCountUp_OpenChest();
    // The daily mission stops at its required 3 although four chests were opened, while the weekly
    // one, which needs 9, goes on to 4.
    EXPECT_THAT(*mission, FieldsAre(3, "day_OpenChest", MissionStateType::Clear));
    EXPECT_EQ(Stored().S_missionDatas.at(1)->missionCount, 4);

    EXPECT_TRUE(Finish(Save().Save_ClaimMissionGetPoint(*mission)));
    // A second claim is refused, so the daily points stay at 20.
    EXPECT_FALSE(Finish(Save().Save_ClaimMissionGetPoint(*mission)));
    EXPECT_EQ(Save().Get_MissionData_DailyPoint(), 20);
    EXPECT_EQ(Save().Get_MissionData_WeeklyPoint(), 0);

    EXPECT_TRUE(Finish(Save().Save_MissionRewardGet({.rewardId = 1})));
    // Reward 1 is already taken, 2 needs 40 points, 101 draws on the weekly points, which are
    // still 0, and 555 has no row.
    for (const int notReady : {1, 2, 101, 555}) EXPECT_FALSE(Finish(Save().Save_MissionRewardGet({notReady})));
}

TEST_F(MissionTest, SettingACountCountsTwiceOnlyOnAnExistingRecord) {
    Save().Save_MissionSetCount("week_OpenChest", 2);
    EXPECT_EQ(Save().Get_MissionStateData("week_OpenChest")->missionCount, 4);
    // With the record gone, the call makes a new one holding exactly the given count instead of
    // doubling it.
    Player().S_missionDatas.clear();
    Save().Save_MissionSetCount("week_OpenChest", 2);
    EXPECT_EQ(Save().Get_MissionStateData("week_OpenChest")->missionCount, 2);
}

TEST_F(MissionTest, AMissionWithoutARowSurvivesResetsAndGivesNoPoints) {
    Save().Save_MissionCount("retired", 1);
    // Claimed by hand: the points come from the table row, and without one the mission adds
    // nothing.
    Save().Get_MissionStateData("retired")->missionState = MissionStateType::ClearClaim;
    EXPECT_EQ(Save().Get_MissionData_DailyPoint() + Save().Get_MissionData_WeeklyPoint(), 0);
    Save().Save_DayDataInitialze();
    Save().Save_WeeklyDataInitialze();
    // The resets drop the records of the daily and weekly rows, and the one without a row is kept.
    // This has to hold before index 0 is read.
    ASSERT_EQ(Stored().S_missionDatas.size(), 1u);
    EXPECT_EQ(Stored().S_missionDatas[0]->missionId, "retired");
}

TEST_F(MissionTest, AnAchievementPaysItsGems) {
    Tables().mSO_Achieve.AchieveDatas.Replace({{.id = 4, .reward = 25}});
    Finish(Save().Save_ClaimAchieveGetPoint(4));
    // An achievement without a row is still marked as obtained but pays nothing, so the gems stay
    // at 25.
    Finish(Save().Save_ClaimAchieveGetPoint(99));
    EXPECT_TRUE(Save().GetAchieveRewardObtained(4) && Save().GetAchieveRewardObtained(99));
    EXPECT_EQ(Save().Get_FreeGemData(), 25);
}

TEST_F(MissionTest, SevenDayMissionsClearWhateverTheirDayAndPayOnClaim) {
    Tables().mSO_StartDashMission.missionDatas.Replace(
        {{.id = 8, .day = 5, .nameId = "defeatEnemy", .getPoint = 20, .getGem = 30, .require = 100},
         {.id = 9, .day = 1, .nameId = "totalGetGem", .require = 30}});
    int gemsShown = 0;
    Save().itemObtainedQuietly.Add([&](const ItemElementData& item) { gemsShown += item.lvAmount; });

    SaveMission::Save7DayMissionCountUp_DefeatMonster(99);
    Save().Save_ClaimStartDash7DayMission(8);
    // One defeat short of 100 the claim does nothing, and the lookup answers with id -1 for a
    // mission that has no record.
    EXPECT_EQ(Save().Get_StartDash7DayCarnivalClearState(8)->id, -1);

    SaveMission::Save7DayMissionCountUp_DefeatMonster(1);
    Save().Save_ClaimStartDash7DayMission(8);
    EXPECT_EQ(gemsShown, 30);
    EXPECT_EQ(Save().Get_StartDash7DayMissionTotalPoint(), 20);
    // The 30 gems paid for mission 8 also meet mission 9, which asks for 30 gems in all. It is
    // therefore cleared but not yet claimed.
    EXPECT_THAT(Stored().startDash7DayCarnivalStateData.stateDatas,
                ElementsAre(testing::Pointee(FieldsAre(8, true, true)), testing::Pointee(FieldsAre(9, true, false))));
}

class EquipmentTest : public SaveTest {
protected:
    static std::vector<int> Ids(const PlayerSaveData& player) {
        std::vector<int> ids;
        for (const auto& piece : player.S_EquipItemDatas) ids.push_back(piece->id);
        return ids;
    }
};

TEST_F(EquipmentTest, ANewPieceTakesTheNextIdAndHeldPiecesStayValid) {
    AddRecord(Player().S_EquipItemDatas, {.id = 7});
    const auto held = AddRecord(Player().S_EquipItemDatas, {.id = 3});
    // New ids go on from the highest one held, 7, which gives 8, 9 and 10 in this order. The
    // position in the list does not follow the id.
    for (const Rarity rarity : {Rarity::legend, Rarity::better, Rarity::none})
        Save().Save_GetEquipItem(1, rarity, 1, 0);
    EXPECT_THAT(Ids(Stored()), ElementsAre(9, 8, 7, 3, 0, 10));
    // Counts the three pieces obtained through the save, not the two records added by hand.
    EXPECT_EQ(Stored().achieveStatistics.equipObtainTotal, 3);
    EXPECT_EQ(Stored().achieveStatistics.excellentEquipTotal, 1);
    EXPECT_THROW(Save().Save_GetEquipItem(987, Rarity::good, 1, 0), std::out_of_range);

    // The pointer was taken before three pieces were added and the list changed its order; it must
    // still lead to the same record, now at index 3.
    held->isEquiped = true;
    Save().Save_EquipItem(Player().S_EquipItemDatas);
    EXPECT_TRUE(Stored().S_EquipItemDatas.at(3)->isEquiped);
}

TEST_F(EquipmentTest, ALevelUpIsChargedOnlyForAnOwnedPiece) {
    const EquipEnhanceCost cost{.requiredCoin = 40, .requiredItem = 2};
    Save().Save_GetItem(std::vector<S_ItemData>{{1100, 100}, {1200, 5}});
    // Nobody owns piece 77, so the result is null and nothing may be charged. The amounts after
    // the restart show one payment: 100 - 40 and 5 - 2.
    EXPECT_EQ(Finish(Save().Save_EquipEnhance_Level({.id = 77}, 10, cost)), nullptr);
    EXPECT_EQ(Finish(Save().Save_EquipEnhance_Level({.id = 0}, 10, cost))->level, 2);

    Launch();
    EXPECT_EQ(Save().Get_CoinData(), 60);
    EXPECT_EQ(Save().Get_EnhanceItemdata(0), 3);
    // This call can also lower a level: 2 goes back to 1.
    EXPECT_EQ(Save().Save_EquipEnhance({.id = 0}, 1)->level, 1);
}

TEST_F(EquipmentTest, AMergeReachesTheFileWhole) {
    Save().Save_GetEquipItem(0, Rarity::normal, 1, 0);
    Finish(Save().Save_EquipMerge_MaterialDelete({Player().S_EquipItemDatas.back()}));
    // The material is still in the stored list here. The removal is stored together with the new
    // piece, so a stop between the two calls cannot lose the material for nothing.
    EXPECT_THAT(Ids(Stored()), ElementsAre(0, 1));
    Finish(Save().Save_EquipMerge_CreatedNewItem({.id = 0}, {.rarity = Rarity::epic, .level = 9, .starLevel = 1}));
    // Rarity and stars come from the new piece, while id, level 1 and the equipped mark stay those
    // of the held one; the level 9 passed in is ignored.
    EXPECT_THAT(Stored().S_EquipItemDatas, ElementsAre(testing::Pointee(FieldsAre(0, 0, 0, Rarity::epic, 1, 1, true))));
}

TEST_F(EquipmentTest, TheLowestValuesCountOnlyWithEveryPartEquippedAndBestsNeverFall) {
    SharedList<S_EquipItemData>& pieces = Player().S_EquipItemDatas;
    pieces.clear();
    for (int part = 0; part < 6; ++part) {
        // Checked before each addition, that is with none to five pieces equipped; a single empty
        // part keeps both minimums at their lowest.
        EXPECT_EQ(Save().GetEquipMinRarity(), Rarity::none);
        EXPECT_EQ(Save().GetEquipMinLv(), 0);
        // The rarities run 1, 1, 2, 2, 3, 3 and the levels 4 to 9, which gives the pairs 1 and 3,
        // and 4 and 9, expected below.
        AddRecord(pieces, {.id = part, .rarity = Rarity(1 + part / 2), .level = 4 + part, .isEquiped = true});
    }
    SaveMission::Save7DayMissionEquip();
    for (const auto& piece : pieces) piece->isEquiped = false;
    // With everything taken off the current values fall, but the stored bests must not.
    SaveMission::Save7DayMissionEquip();

    const StartDash7DayCarnival event = Stored().startDash7DayCarnivalData;
    EXPECT_EQ(std::tuple(event.bestEquipAllRarity, event.bestEquipMaxRarity), std::tuple(1, 3));
    EXPECT_EQ(std::tuple(event.bestEquipAllMaxLevel, event.bestEquipMaxLevel), std::tuple(4, 9));
}

TEST_F(EquipmentTest, TheAttackSentToAnalyticsCountsTheBagToo) {
    const int withOne = Save().Get_PlayerATK();
    Save().Save_GetEquipItem(0, Rarity::normal, 1, 0);
    EXPECT_GT(withOne, 10);
    // The base attack is 10. If one piece adds a, the total goes from 10 + a to 10 + 2a with an
    // equal piece in the bag, so the gain equals withOne - 10.
    EXPECT_EQ(Save().Get_PlayerATK() - withOne, withOne - 10);
    EXPECT_EQ(Save().Get_PlayerHP(), 100);
}

}  // namespace
}  // namespace duskrun
