/*
 * Exercises the player's balances (coins, gems, stamina, rank experience, item stacks and run
 * loot) from a change made through Save() to what listeners, analytics and the stored record then
 * show. A test typically sets up tables or opens Home, makes changes, drives frames with Step or
 * Finish, and compares the live getters with Stored(). Time matters in the stamina cases, where
 * clock.Jump moves the clock between frames. Launch plays the part of quitting and starting again,
 * so whatever is read after it must have survived in the save.
 */
#include "persistence/item_element_data.h"
#include "persistence/save_mission.h"
#include "persistence/stamina_manager.h"
#include "services/clock/ntp_date.h"
#include "support/save_test.h"

namespace duskrun {
namespace {

using testing::ElementsAre;

class WalletTest : public SaveTest {
protected:
    // Tests that read StaminaManager::Inst call this first, because the manager is added here
    // together with the Home node.
    static Node& OpenHome() {
        Node& home = Node::Create("Home");
        home.Add<SaveMission>();
        home.Add<StaminaManager>();
        return home;
    }
};

TEST_F(WalletTest, CoinsTellTheHeaderTheEventAndAnalytics) {
    std::vector<std::pair<int, int>> gained, spent;
    Save().coinsGained.Add([&](int balance, int delta) { gained.emplace_back(balance, delta); });
    Save().coinsSpent.Add([&](int balance, int delta) { spent.emplace_back(balance, delta); });
    OpenHome();
    // The balance runs 500, then -100, then -100 again: a spend may take coins below zero, and a
    // change of zero is announced through coinsSpent, not coinsGained.
    for (const int delta : {500, -600, 0}) Finish(Save().Save_CoinChange(delta, true));

    EXPECT_THAT(gained, ElementsAre(std::pair(500, 500)));
    EXPECT_THAT(spent, ElementsAre(std::pair(-100, -600), std::pair(-100, 0)));
    EXPECT_EQ(Stored().startDash7DayCarnivalData.totalGetCoinCount, 500);
    // Index 1 is the second flow event, the spend of 600. Its amount is written without a sign,
    // while the balance keeps its minus.
    EXPECT_THAT(events->Named("resource_flow").at(1),
                testing::StartsWith("flow=sink currency=Coin amount=600 balance=-100"));
}

TEST_F(WalletTest, AStackStopsAtTheLargestCountInsteadOfWrapping) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    const std::pair<int, std::function<void(int)>> stacks[] = {
        {DataBase::COIN_ID, [&](int delta) { Finish(Save().Save_CoinChange(delta, true)); }},
        {DataBase::GEM_ID, [](int delta) { Save().Save_FreeGemChange(delta, true); }},
        {DataBase::REVIVAL_COIN_ID, [](int delta) { Save().Save_RevivalCoinChange(delta); }},
        {DataBase::STAMINA_ID, [&](int delta) { Finish(Save().Save_StaminaChange(delta, true)); }},
    };
    for (const auto& [itemId, add] : stacks) {
        // Fills the stack exactly to the limit whatever it held before, so both additions that
        // follow would overflow an int.
        add(kLargest - Save().Get_ItemCount(itemId));
        for (const int delta : {1, kLargest}) {
            add(delta);
            EXPECT_EQ(Save().Get_ItemCount(itemId), kLargest) << itemId;
        }
        EXPECT_EQ(FindRecord(Stored().S_ItemDatas, &S_ItemData::itemId, itemId)->count, kLargest) << itemId;
        add(-kLargest);
        EXPECT_EQ(Save().Get_ItemCount(itemId), 0) << itemId;
    }
    EXPECT_EQ(Player().startDash7DayCarnivalData.totalGetGemCount, kLargest);  // the seven-day total of what was gained
}

TEST_F(WalletTest, OnlyGemsSpentAtHomeCountForTheAchievement) {
    Node& header = Node::Create("Header");
    // The callback is empty because only the subscription counts: while the header node listens,
    // the 30 gems enter gemSpendTotal, and after it is destroyed the 50 do not. The balance falls
    // either way, 100 - 30 - 50 = 20.
    Save().gemsSpent.Add(&header, [](int, int) {});
    Save().Save_FreeGemChange(100, true);
    Save().Save_FreeGemChange(-30, true);
    header.Destroy();
    Step();
    Save().Save_FreeGemChange(-50, true);

    EXPECT_EQ(Save().Get_FreeGemData(), 20);
    EXPECT_EQ(Stored().achieveStatistics.gemSpendTotal, 30);
    EXPECT_EQ(Stored().startDash7DayCarnivalData.totalGetGemCount, 100);
}

TEST_F(WalletTest, TheRankRisesOneStepAtATime) {
    Tables().mSO_RankExpList.rankExps.Replace({{2, 1000}, {3, 1000}});
    std::vector<int> ranksLeft;
    Save().rankedUp.Add([&](int rank) { ranksLeft.push_back(rank); });
    // One call climbs one rank at most: 2500 pays 1000 for rank 2 and leaves 1500. That still
    // exceeds the next 1000, so the rate is capped at 1 instead of showing 1.5.
    Save().Save_RankExpChange(2500, true);
    EXPECT_EQ(Stored().rank, 2);
    EXPECT_EQ(Save().Get_RankExp(), 1500);
    EXPECT_EQ(Save().Get_RankExpRate(), 1);

    Save().Save_RankExpChange(0, true);
    // These two calls bring only one more step, from 2 to 3, however much experience is left,
    // since the table has no row after rank 3. The listener receives the rank being left, hence 1
    // and 2.
    Save().Save_RankExpChange(5000, true);
    EXPECT_THAT(ranksLeft, ElementsAre(1, 2));
}

TEST_F(WalletTest, AStackThatDoesNotExistCountsZeroAndIsCreatedByAGrant) {
    Player().S_ItemDatas.clear();
    EXPECT_EQ(Save().Get_CoinData() + Save().Get_RareGachaKeyData() + Save().Get_EnhanceItemdata(3), 0);
    // Both entries share an id, so they merge into a single new record of 2 + 1 = 3, and the
    // second event reports that total, not the 1 just added.
    Save().Save_GetItem(std::vector<S_ItemData>{{1105, 2}, {1105, 1}});
    Step(2);
    EXPECT_EQ(Stored().S_ItemDatas.at(0)->count, 3);
    EXPECT_THAT(events->Named("item_obtained").at(1), testing::StartsWith("item_id=1105 count=3"));
}

TEST_F(WalletTest, StaminaSpentAfterALongFullSpellIsNotRefunded) {
    OpenHome();
    Step();
    // Five hours hold fifteen twenty-minute intervals. If the recovery start stayed at its old
    // time, the 5 points spent next would come straight back; the spend has to move the start to
    // now.
    clock.Jump(TimeSpan::FromHours(5));
    Save().Save_StaminaChange(-5, true);
    EXPECT_EQ(Stored().staminaRecoveryStartTime, NetworkNowDateText());
    EXPECT_EQ(StaminaManager::Inst->GetStaminaNextRecoveryText(), "20:01");
    Step(5);
    EXPECT_EQ(Save().Get_StaminaData(), 45);
}

TEST_F(WalletTest, APointNeedsMoreThanItsTwentyMinutesAndASecondSpendDoesNotRestartThem) {
    OpenHome();
    Step();
    // Frames no longer advance the clock, so only the jumps count and the limit can be tested to
    // the millisecond.
    clock.frameSeconds = 0;
    Save().Save_StaminaChange(-5, true);
    clock.Jump(TimeSpan::FromMinutes(10));
    Save().Save_StaminaChange(-5, true);
    clock.Jump(TimeSpan::FromMinutes(10));
    Step();
    // Exactly twenty minutes after the first spend nothing has been added: 50 - 5 - 5 = 40. The
    // timer shows one second more than the time left, hence 00:01 here and 20:01 at a fresh start.
    EXPECT_EQ(Save().Get_StaminaData(), 40);
    EXPECT_EQ(StaminaManager::Inst->GetStaminaNextRecoveryText(), "00:01");

    clock.Jump(TimeSpan::FromMilliseconds(1));
    Step();
    EXPECT_EQ(Save().Get_StaminaData(), 41);
}

// The record may hold a start far ahead: kept as up to a month ahead, or read before the time server has answered,
// when the rule that brings it back cannot run yet. The timer counts down to it in whole minutes all the same.
TEST_F(WalletTest, TheStaminaTimerCountsToAStartOfAnyDate) {
    OpenHome();
    Step();
    Save().Save_StaminaChange(-5, true);
    clock.frameSeconds = 0;
    const std::pair<TimeSpan, const char*> ahead[] = {
        {TimeSpan::FromDays(29), "41780:01"},
        {TimeSpan::FromDays(36500), "52560020:01"},
        {TimeSpan::FromDays(2'900'000), "4176000020:01"},  // in the year 9966
    };
    for (const auto& [span, text] : ahead) {
        StaminaManager::Inst->recoveryStartTime = NtpDate::Now() + span;
        SCOPED_TRACE(ToDateText(StaminaManager::Inst->recoveryStartTime));
        Step();
        EXPECT_EQ(StaminaManager::Inst->GetStaminaNextRecoveryText(), text);
        EXPECT_EQ(Save().Get_StaminaData(), 45) << "nothing is due before the start";
    }
}

TEST_F(WalletTest, StaminaCatchesUpOnTimeAwayAndStopsAtTheMaximum) {
    Save().Save_StaminaChange(-2, true);
    const DateTime spentAt = FromDateText(Save().Get_StaminaRecoveryStartTime());
    clock.Jump(TimeSpan::FromHours(3));
    Launch();
    OpenHome();
    Step();
    EXPECT_EQ(Save().Get_StaminaData(), 50);
    // Three hours would cover nine points, but only two were missing, so the start moves by 2 * 20
    // = 40 minutes. At the maximum the timer text is empty.
    EXPECT_EQ(FromDateText(Stored().staminaRecoveryStartTime), spentAt.AddMinutes(40));
    EXPECT_EQ(StaminaManager::Inst->GetStaminaNextRecoveryText(), "");
}

TEST_F(WalletTest, ARewardBecomesAPieceAStackOrCoins) {
    ItemElementData{.lvAmount = 0, .itemId = 1}.ObtainSave();
    ItemElementData{.rarity = Rarity::better, .lvAmount = 3, .itemId = 1, .starLv = 1}.ObtainSave();
    ASSERT_EQ(Stored().S_EquipItemDatas.size(), 2u);
    const S_EquipItemData piece = *Stored().S_EquipItemDatas[1];
    // FieldsAre matches by position and needs one matcher per member, so adding or reordering
    // fields in S_EquipItemData means updating this line.
    EXPECT_THAT(piece, testing::FieldsAre(1, 1, 0, Rarity::better, 3, 1, false));

    Tables().mSO_PatrolReward.patrolRewardDatas.Replace({{.chapterLevel = 0, .rateCoin = 100}});
    // Kept in a variable because ObtainSave rewrites the element itself: the patrol id becomes the
    // coin id and the four hours become the coins paid.
    ItemElementData hours{.lvAmount = 4, .itemId = DataBase::PATROLCOIN_ID};
    hours.ObtainSave();
    EXPECT_EQ(hours.itemId, DataBase::COIN_ID);
    EXPECT_EQ(hours.lvAmount, 460);

    Tables().mSO_PatrolReward.patrolRewardDatas.Replace({});
    ItemElementData{.lvAmount = 4, .itemId = DataBase::PATROLCOIN_ID}.ObtainSave();
    // With no patrol row the same four hours still pay, 2000 coins on top of the earlier 460.
    EXPECT_EQ(Save().Get_CoinData(), 2460);
}

TEST_F(WalletTest, ABundleIsDealtOverEveryBlueprint) {
    const auto dealt = ItemElementData{.lvAmount = 600, .itemId = DataBase::RANDOMBLUEPRINT_ID}.GetRandomBluePrints();
    ASSERT_EQ(dealt.size(), 6u);
    int total = 0;
    for (const ItemElementData& blueprint : dealt) {
        // The split is random, so only its bounds are checked: each of the six gets more than 50,
        // and the shares add up to exactly 600 with nothing lost to rounding.
        EXPECT_GT(blueprint.lvAmount, 50);
        total += blueprint.lvAmount;
    }
    EXPECT_EQ(total, 600);
}

TEST_F(WalletTest, ARunsLootSurvivesQuittingAndIsPaidExactlyOnce) {
    // The two stacks of 1100 merge into 350, which is why two entries, not three, come back after
    // the relaunch.
    for (const S_ItemData stack : {S_ItemData{1100, 300}, {1200, 2}, {1100, 50}}) Save().StageClearItemList_Add(stack);
    Save().Save_StageClearItemList();
    Launch();
    EXPECT_EQ(Save().Get_ItemData_IngameGet().size(), 2u);

    // Deliberately not passed to Finish: the loop below steps only until the coins arrive, so the
    // relaunch cuts in right after the grant.
    Save().Save_ItemData_IngameGet_SaveAndInitialize();
    while (Save().Get_CoinData() == 0) Step();
    Launch();  // quit in the very frame of the grant
    Finish(Save().Save_ItemData_IngameGet_SaveAndInitialize());
    // A second payout would make this 700. The grant and the emptying of the loot list therefore
    // have to reach the save together.
    EXPECT_EQ(Save().Get_CoinData(), 350);
    EXPECT_EQ(Save().Get_EnhanceItemdata(0), 2);
}

}  // namespace
}  // namespace duskrun
