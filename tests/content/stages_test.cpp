/*
 * Checks that the stage tables agree with each other: stages with their icons and texts, floors
 * with their missions, challenge levels with their rows, and rewards with what can be granted.
 * Some tests walk the whole table, while others take only the playable stages. Main stages carry
 * more than daily ones, namely challenge levels and chests, so several tests branch on the stage
 * type.
 */
#include <set>

#include "drive/run_setup.h"
#include "shipped_content.h"

namespace duskrun {
namespace {

constexpr int kChallengeLevels = 3;
// Also the number of the last chest, as chests count from 1.
constexpr int kChapterChests = 3;

const SO_StageData& Stages() { return Shipped().mSO_StageData; }
bool IsFlag(int value) { return value == 0 || value == 1; }

TEST(StageContent, MainStagesAreNumberedInOrderAndHaveAnIcon) {
    int number = 0;
    for (const StageData* stage : Stages().Get_StageDataAll_StageType(StageType::Normal)) {
        ROW("StageData {}", stage->stage);
        EXPECT_EQ(stage->stage, ++number);
        const StageIconSetting* icon = Stages().Get_StageIconData(stage->stage);
        ASSERT_TRUE(icon);
        EXPECT_TRUE(IsDrawn(icon->sprite_stageIcon));
    }
    // Without this, a table with no main stage would pass, since the loop would not run.
    EXPECT_GT(number, 0);
}

TEST(StageContent, EveryStageIsOneThatTheRunCanPlay) {
    // Inactive stages are checked too, so a stage can be switched on without its ground or names
    // missing.
    for (const StageData& stage : Stages().stageDatas) {
        ROW("StageData {}", stage.stage);
        EXPECT_TRUE(IsFlag(stage.isActive));
        EXPECT_TRUE(IsFlag(stage.BGM_normal));
        EXPECT_EQ(stage.BGM_boss, 0);
        EXPECT_NE(stage.scrollType, ScrollType::MoveOnlyX) << "it has no item boxes, and its arena lies at the origin";
        EXPECT_TRUE(IsDrawn(fmt::format("ground/field_{}", stage.fieldNum)));
        EXPECT_TRUE(HasText(fmt::format("500_Stage/StageName/{:03}", stage.stage)));
        EXPECT_TRUE(HasText(fmt::format("500_Stage/StageName/info/{:03}", stage.stage)));
    }
}

TEST(StageContent, TheBotHasParGearForEveryPlayableMainStage) {
    for (const StageData* stage : PlayableStages()) {
        if (stage->stageType != StageType::Normal) continue;
        ROW("StageData {}", stage->stage);
        EXPECT_TRUE(HasParGear(stage->stage)) << "work it out as docs/balance.md does, and add it to kPar";
    }
}

TEST(StageContent, FloorsFollowEachOtherAndTheirMissionsFitInThem) {
    for (const StageData* stage : PlayableStages()) {
        const auto floors = FloorsOf(*stage);
        int number = 0;
        int start = 0;
        for (const FloorData* floor : floors) {
            ROW("FloorData {}-{}", floor->stage, floor->floor);
            EXPECT_EQ(floor->floor, ++number);
            // Compares pointers into the same list, so the flag must be set on the final floor and
            // on no other.
            EXPECT_EQ(floor->isLastFloor, floor == floors.back());
            const auto* mission = Shipped().mSO_InGameMissionData.GetInGameMissionData(floor->stage, floor->floor);
            ASSERT_TRUE(mission);
            // clearSkipTime is a time on the stage timer, like floorUpTime, whereas timeLimit
            // counts from the start of the floor.
            EXPECT_EQ(mission->clearSkipTime, floor->floorUpTime);
            // Leaves more than 2 seconds between the time limit and the end of the floor. A floor
            // from 300 to 600 allows a limit of at most 297.
            EXPECT_LT(mission->timeLimit, floor->floorUpTime - start - 2);
            start = floor->floorUpTime;
        }
        // The last floor must end exactly when the stage counts as cleared.
        EXPECT_EQ(start, stage->clearTimeCount) << "stage " << stage->stage;
    }
}

TEST(StageContent, TheFirstStageIsLongEnoughToUnlockTheShop) {
    const auto floors = FloorsOf(*PlayableStages().at(0));
    // Reads the end of the floor before the last, which is when the last floor begins. With a
    // single floor the index wraps around and at() throws instead of reading outside the list.
    EXPECT_GE(floors.at(floors.size() - 2)->floorUpTime, 360);
}

TEST(StageContent, ChallengeLevelsHaveTheirRowsAndRewards) {
    for (const StageData* stage : PlayableStages()) {
        // Level 0 is the plain stage and needs a row everywhere. Levels 1 to 3 are asked only of
        // main stages.
        const int highest = stage->stageType == StageType::Normal ? kChallengeLevels : 0;
        for (int level = 0; level <= highest; ++level) {
            ROW("ChallengeLevel {} of stage {}", level, stage->stage);
            const ChallengeLevelData* row = Stages().Get_ChallengeLevelData(stage->stage, level);
            ASSERT_TRUE(row);
            EXPECT_TRUE(IsFlag(row->doubleBoss));
            // The rewards of level 0 are the chests, which have their own test below.
            if (level > 0) EXPECT_FALSE(Stages().Get_StageRewardData(stage->stage, level, 1).empty());
        }
    }
}

TEST(StageContent, OnlyMainStagesHaveChestsAndTheLastNeedsAClear) {
    for (const StageData* stage : PlayableStages()) {
        ROW("StageReward of stage {}", stage->stage);
        const int lastFloor = static_cast<int>(FloorsOf(*stage).size());
        std::set<int> chests;
        for (const StageRewardData* reward : Stages().Get_StageRewardData_AtlevelAll(stage->stage, 0)) {
            chests.insert(reward->rewardNum);
            // checkTime holds a floor number here, not seconds. For the last chest the two bounds
            // meet, so it must equal the number of floors.
            EXPECT_GE(reward->checkTime, reward->rewardNum == kChapterChests ? lastFloor : 1);
            EXPECT_LE(reward->checkTime, lastFloor);
        }
        // A chest may have several reward rows, which the set folds into one. Stages of other
        // types must have none.
        EXPECT_EQ(chests, (stage->stageType == StageType::Normal ? std::set{1, 2, 3} : std::set<int>{}));
    }
}

TEST(StageContent, RewardsCanBeGranted) {
    for (const StageRewardData& reward : Stages().StageRewardDatas) {
        ROW("StageReward {} of stage {}, level {}", reward.rewardNum, reward.stage, reward.level);
        EXPECT_TRUE(IsGrantable(reward.itemID));
        if (ItemIds::GetIsEquipment(reward.itemID)) {
            EXPECT_EQ(reward.level, 0) << "challenge rewards are items only";
            // For equipment, count holds the rarity instead of an amount, so it must be a value
            // that has a rarity text.
            EXPECT_NE(MasterTables::GetRarityText(static_cast<Rarity>(reward.count)), "");
        } else {
            EXPECT_GT(reward.count, 0);
        }
    }
}

TEST(StageContent, EveryDailyBuffCanBePairedAndDescribed) {
    constexpr int kHighestModifier = 10;
    constexpr int kBuffWithoutEffect = 2;
    const Rows<DailyChallengeData>& modifiers = Stages().dailyChallengeDatas;
    // A new save holds buff 0 and debuff 0.
    EXPECT_TRUE(Stages().Get_DailyChallengeData(DailyChallengeData::kBuff, 0));
    EXPECT_TRUE(Stages().Get_DailyChallengeData(DailyChallengeData::kDebuff, 0));
    for (const DailyChallengeData& row : modifiers) {
        const bool isBuff = row.type == DailyChallengeData::kBuff;
        const char* kind = isBuff ? "Buff" : "Debuff";
        ROW("DailyChallenge {} {}", kind, row.index);
        EXPECT_TRUE(IsFlag(row.type));
        EXPECT_TRUE(row.index >= 0 && row.index <= kHighestModifier);
        for (const char* text : {"Title", "Description"}) {
            // The index is padded to two digits, so buff 3 asks for the texts ending in
            // Title/Buff/03 and Description/Buff/03.
            EXPECT_TRUE(
                HasText(fmt::format("520_DailyChallengeInfo/DailyChallenge/{}/{}/{:02}", text, kind, row.index)));
        }
        // Debuffs and inactive rows need only their texts. The rest concerns buffs that can be
        // drawn.
        if (!isBuff || row.isActive != 1) continue;
        EXPECT_NE(row.index, kBuffWithoutEffect);
        // An active buff needs at least one active debuff other than the one it excludes. If
        // notSelectIndex is 4 and debuff 4 is the only active one, the buff has no partner and
        // this fails.
        EXPECT_TRUE(modifiers.First([&](const DailyChallengeData& other) {
            return other.type == DailyChallengeData::kDebuff && other.isActive == 1 &&
                   other.index != row.notSelectIndex;
        }));
    }
}

}  // namespace
}  // namespace duskrun
