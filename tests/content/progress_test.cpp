/*
 * Checks the tables behind long-term progress: player ranks, patrols, talents, daily and weekly
 * missions, achievements and the seven-day event. Most of the checks walk a table in row order
 * with a running value, so they test the order of the rows as well as their content. Others add up
 * points to show that the last chest can be reached, or collect the ids of rewards to show that
 * certain items are given somewhere. The tests share only the tables, which they do not change.
 */
#include <set>

#include "persistence/records/inventory_records.h"
#include "shipped_content.h"

namespace duskrun {
namespace {

const SO_TalentData& Talents() { return Shipped().mSO_TalentData; }
const SO_Mission& Missions() { return Shipped().mSO_Mission; }
const SO_StartDashMission& Event() { return Shipped().mSO_StartDashMission; }

TEST(ProgressContent, RanksAndPatrolsLeaveNoGap) {
    int rank = 1;
    for (const RankExp& row : Shipped().mSO_RankExpList.rankExps) {
        // The first row must be rank 2, as rank 1 has no row of its own; from there the ranks go
        // up by one.
        EXPECT_EQ(row.rank, ++rank);
        EXPECT_GT(row.requiredExp, 0) << "RankExp " << row.rank;
    }
    // Row 0 must exist besides those of the chapters.
    EXPECT_TRUE(Shipped().mSO_PatrolReward.Get_PatrolRewardData(0));
    for (const StageData* stage : PlayableStages()) {
        if (stage->stageType != StageType::Normal) continue;
        EXPECT_TRUE(Shipped().mSO_PatrolReward.Get_PatrolRewardData(stage->stage)) << "chapter " << stage->stage;
    }
}

TEST(ProgressContent, TalentStepsRunInOrderOfRank) {
    int level = 0;
    int rank = 0;
    for (const TalentData& step : Talents().talentDatas) {
        ROW("TalentData {}", step.level);
        EXPECT_EQ(step.level, ++level);
        EXPECT_GE(step.requiredPlayerRank, rank);
        // levelCheck marks the first step of each new rank: steps at ranks 1, 1, 2 need 1, 0, 1.
        // The comparison needs the previous step's rank, so it has to stand before the assignment
        // below.
        EXPECT_EQ(step.levelCheck == 1, step.requiredPlayerRank != rank);
        rank = step.requiredPlayerRank;
        const TalentType* type = Talents().Get_TalentType(step.talentType);
        ASSERT_TRUE(type);
        EXPECT_TRUE(IsDrawn(type->sprite));
        EXPECT_TRUE(HasText(fmt::format("400_Talent/TalentName/{:03}", type->id)));
        EXPECT_TRUE(HasText(fmt::format("400_Talent/TalentDescription/{:03}", type->id)));
    }
    // The rank rows start at 2, so N rows reach rank N + 1, and the last step may not ask for
    // more.
    EXPECT_LE(rank, Shipped().mSO_RankExpList.rankExps.Count() + 1);
}

TEST(ProgressContent, SpTalentsSitOnTheTrackAndThoseWithAnEffectComeFirst) {
    // Each name is erased when its row is met, and until the set is empty every row must erase
    // one. The twelve names therefore fill the first twelve rows in any order, without repeats,
    // and later rows may have any name.
    std::set<std::string> withEffect = {"FirstSkillGet",    "SkillRefleash",    "CureUp",     "Drop_Equip",
                                        "DarknessDown",     "Drop_Cure",        "Invincible", "Drop_Coin",
                                        "Cure20_AtLevelUp", "Drop_EnhanceItem", "CriticalUp", "Damage1000"};
    int level = 0;
    int rank = 0;
    for (const SPTalentData& talent : Talents().spTalentDatas) {
        ROW("SPTalentData {}", talent.level);
        EXPECT_EQ(talent.level, ++level);
        // Also stores this talent's rank, which the next line looks up among the normal steps; the
        // two lines cannot be swapped.
        EXPECT_GT(talent.requiredPlayerRank, std::exchange(rank, talent.requiredPlayerRank));
        EXPECT_TRUE(Talents().talentDatas.First(&TalentData::requiredPlayerRank, rank));
        EXPECT_TRUE(withEffect.empty() || withEffect.erase(talent.talentName));
        EXPECT_TRUE(IsDrawn(fmt::format("icons/talent/sp_{}", talent.level)));
        EXPECT_TRUE(HasText(fmt::format("400_Talent/TalentNameSP/{:03}", talent.level)));
        EXPECT_TRUE(HasText(fmt::format("400_Talent/TalentDescriptionSP/{:03}", talent.level)));
    }
    // level equals the number of rows here, so adding or removing a talent means changing this
    // number.
    EXPECT_EQ(level, 19);
}

TEST(MissionContent, EveryCountedKeyHasAMission) {
    using Keys = MissionKeys;
    for (const char* key :
         {Keys::DAILYMISSION_LOGIN, Keys::DAILYMISSION_PLAYNORMALSTAGE, Keys::DAILYMISSION_PLAYDAILYSTAGE,
          Keys::DAILYMISSION_PURCHASEDAILYSHOP, Keys::DAILYMISSION_OPENCHEST, Keys::DAILYMISSION_PATROL,
          Keys::DAILYMISSION_QUICKPATROL, Keys::DAILYMISSION_RECOVERYENERGY, Keys::DAILYMISSION_ENHANCEEQUIP,
          Keys::DAILYMISSION_CHARGE, Keys::WEEKLYMISSION_SYNTHESIZE, Keys::WEEKLYMISSION_OPENCHEST,
          Keys::WEEKLYMISSION_DEFEATMONSTERS, Keys::WEEKLYMISSION_DEFEATBOSS, Keys::WEEKLYMISSION_DAILYSHOP,
          Keys::WEEKLYMISSION_DAILYCHALLENGE}) {
        ROW("Mission {}", key);
        const MissionData* mission = Missions().Get_MissionData(key);
        ASSERT_TRUE(mission);
        // Compares two truths: a daily mission must have the "day_" prefix, and a mission of
        // another type must not.
        EXPECT_EQ(mission->missionType == MissionType::Mission_Daily, mission->missionId.starts_with("day_"));
        EXPECT_TRUE(HasText(fmt::format("710_D/W Mission/routine_mission/{}", mission->id)));
    }
}

// Holds for one gauge, daily or weekly: the missions must give enough points to fill it, and the
// chests must stand in rising order with the last one exactly at the full gauge.
void CheckGauge(const std::vector<const MissionData*>& missions, const std::vector<const MissionReward*>& chests) {
    constexpr int kFullGauge = 100;
    int reachable = 0;
    for (const MissionData* mission : missions) {
        // The points of these two are left out, so the gauge must fill without them.
        const bool neverCounted = mission->missionId == MissionKeys::DAILYMISSION_PLAYDAILYSTAGE ||
                                  mission->missionId == MissionKeys::WEEKLYMISSION_DAILYCHALLENGE;
        if (!neverCounted) reachable += mission->getPoint;
    }
    EXPECT_GE(reachable, kFullGauge);
    int points = 0;
    for (const MissionReward* chest : chests) {
        ROW("MissionReward {}", chest->id);
        // Chests at 20, 60, 100 pass; two chests at the same points, or a first one at 0, fail.
        EXPECT_GT(chest->requiredPoint, std::exchange(points, chest->requiredPoint));
        for (const S_ItemData& item : Missions().Get_MissionRewardItemData(chest->id)) {
            EXPECT_TRUE(IsGrantable(item.itemId,
                                    {ItemIds::PATROLCOIN_ID, ItemIds::RANDOMBLUEPRINT_ID, ItemIds::EQUIP_RANDOM_ID}));
            EXPECT_GT(item.count, 0);
        }
    }
    EXPECT_EQ(points, kFullGauge) << "MissionReward " << chests.at(chests.size() - 1)->id;
}

TEST(MissionContent, EveryChestOfBothGaugesCanBeReached) {
    CheckGauge(Missions().Get_MissionData_Daily(), Missions().Get_MissionReward_Daily());
    CheckGauge(Missions().Get_MissionData_Weekly(), Missions().Get_MissionReward_Weekly());
}

TEST(MissionContent, SomeRewardGivesWhatCannotBeBought) {
    // Gathers the item ids from mission chests, stage rewards and the event's chests. Only
    // presence matters, so a set is enough.
    std::set<int> given;
    for (const MissionReward& chest : Missions().missionRewards) {
        given.insert({chest.itemID_1, chest.itemID_2, chest.itemID_3});
    }
    for (const StageRewardData& reward : Shipped().mSO_StageData.StageRewardDatas) given.insert(reward.itemID);
    for (const StartDashMissionReward& chest : Event().missionRewardDatas) {
        for (const ItemElementData& item : chest.rewardItems) given.insert(item.itemId);
    }
    EXPECT_TRUE(given.contains(ItemIds::EVOLUTION_ID));
    EXPECT_TRUE(given.contains(ItemIds::REVIVAL_COIN_ID));
    for (const EquipItemData& kind : Shipped().mSO_EquipItemData.EquipItemDatas) {
        if (kind.isSClass) EXPECT_TRUE(given.contains(kind.id)) << "S-class " << kind.id << " is never drawn";
    }
}

TEST(MissionContent, EveryAchievementCanBeEarned) {
    for (const AchieveData& row : Shipped().mSO_Achieve.AchieveDatas) {
        ROW("Achieve {}", row.id);
        EXPECT_EQ(Shipped().mSO_Achieve.Get_AchieveData(row.id), &row) << "the id is taken";
        // Relies on the order of the enum: DailyChallenge and whatever follows it is refused, so a
        // type placed before it would be accepted here.
        EXPECT_LT(row.achieveType, AchieveType::DailyChallenge) << "nothing counts it";
        EXPECT_TRUE(HasText(fmt::format("720_Achieve/Achieve/{}", row.id)));
    }
}

TEST(MissionContent, TheSevenDayEventCanBeCompleted) {
    // The kinds of mission that may appear in nameId; a row with another word fails.
    const std::set<std::string> measured = {
        "login",     "clearMain",   "level",      "evolve",        "importantEvolve", "defeatEnemy",   "openChest",
        "totalCoin", "totalGetGem", "equipLevel", "equipAllLevel", "equipRarity",     "equipAllRarity"};
    std::set<std::pair<int, std::string>> daysAndKinds;
    std::set<int> ids;
    int reachable = 0;
    for (const StartDashMissionData& mission : Event().missionDatas) {
        ROW("7DayCarnivalMission {}", mission.id);
        EXPECT_TRUE(ids.insert(mission.id).second);
        EXPECT_TRUE(mission.day >= 1 && mission.day <= 7);
        EXPECT_TRUE(measured.contains(mission.nameId));
        // One kind may return on another day but not twice on the same one: "level" on days 1 and
        // 2 passes, twice on day 1 fails.
        EXPECT_TRUE(daysAndKinds.emplace(mission.day, mission.nameId).second);
        EXPECT_TRUE(HasText(fmt::format("700_7DaysCarnival/7days/{}", mission.id)));
        reachable += mission.getPoint;
    }
    int id = 0;
    int points = 0;
    for (const StartDashMissionReward& chest : Event().missionRewardDatas) {
        ROW("7DayCarnivalMissionReward {}", chest.id);
        // Chest ids count up from 1 without a gap, in row order.
        EXPECT_EQ(chest.id, ++id);
        EXPECT_GT(chest.requirePoint, std::exchange(points, chest.requirePoint));
        EXPECT_FALSE(chest.rewardItems.empty());
        for (const ItemElementData& item : chest.rewardItems) {
            EXPECT_TRUE(IsGrantable(item.itemId, {ItemIds::PATROLCOIN_ID}));
            // A piece of equipment needs a rarity to be handed out with; other items may leave it
            // at none.
            if (ItemIds::GetIsEquipment(item.itemId)) EXPECT_NE(item.rarity, Rarity::none);
        }
    }
    // points holds the requirement of the last and dearest chest, so all missions together must
    // give at least that much.
    EXPECT_LE(points, reachable);
}

}  // namespace
}  // namespace duskrun
