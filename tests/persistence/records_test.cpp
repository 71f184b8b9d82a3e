/*
 * Checks what a new save holds, how records and dates turn into text and back, and the rules that
 * depend on the clock, such as free chests and the seven-day event. The clock of the fixture is
 * moved by hand, so limits can be tested to the second. Changes go through Save() or directly into
 * Player(), and Stored() shows what was kept.
 */
#include <nlohmann/json.hpp>

#include "data/records/json_record.h"
#include "engine/ui/localization.h"
#include "services/clock/ntp_date.h"
#include "support/save_test.h"

namespace duskrun {
namespace {

using RecordsTest = SaveTest;

TEST_F(RecordsTest, ANewSaveIsReadyToPlay) {
    const PlayerSaveData player = Stored();
    EXPECT_EQ(player.selectedChallengeLevel, 0);
    EXPECT_EQ(FromTickText(player.dayParameterInitializeDate).Date(), clock.Now().Date());
    // One record for each row of the item table, whatever its size.
    EXPECT_EQ(player.S_ItemDatas.size(), Tables().mSO_ItemData.ItemDatas.size());
    EXPECT_EQ(Save().Get_StaminaData(), 50);
    ASSERT_EQ(player.S_EquipItemDatas.size(), 1u);
    EXPECT_TRUE(player.S_EquipItemDatas[0]->isEquiped);
    EXPECT_EQ(Save().Get_MissionStateData("day_Login")->missionState, MissionStateType::Clear);
    // A clear level of -1 marks a stage that has not been cleared.
    EXPECT_EQ(Save().Get_stageData(1)->clearLevel, -1);
    EXPECT_TRUE(Save().CanOpenAdFreeNormalChest() && Save().CanOpenAdFreeRareChest());
}

TEST_F(RecordsTest, TheStoredFormHasEveryFieldAndToleratesOtherVersions) {
    // Fills a record nested several levels deep, so that the comparison of texts covers inner
    // lists too.
    AddRecord(Player().randomShopItem.shopItem, {.randomShop_ItemDatas = {.spawnAmountsData = {{3, 70}}}});
    Save().Save_PurchaseHistory("gems_1", "¥160");
    const std::string text = ToRecordText(Player());
    EXPECT_EQ(ToRecordText(Stored()), text);

    const auto json = nlohmann::ordered_json::parse(text);
    // Adding or removing a field of the save changes this count. The ordered type keeps the fields
    // as written, so the first key can be checked as well.
    EXPECT_EQ(json.size(), 50u);
    EXPECT_EQ(json.begin().key(), "installtime");
    EXPECT_EQ(json["S_EquipItemDatas"].dump(),
              R"([{"id":0,"itemId":0,"part":0,"rarity":0,"level":1,"starLevel":0,"isEquiped":true}])");

    // Unknown fields are skipped and absent ones keep their default. The challenge level is
    // therefore 1 here, although a newly created save sets it to 0.
    const auto other = FromRecordText<PlayerSaveData>(R"({"rank":9,"fromTheFuture":true})");
    EXPECT_EQ(other.rank, 9);
    EXPECT_EQ(other.selectedChallengeLevel, 1);
}

// A number too large for its field would otherwise be read as infinity, written as null and read back as 0.
TEST(RecordText, AValueThatDoesNotFitItsFieldIsRefusedByName) {
    // A float ends near 3.4028e38, so 1e39 is refused, while the 3.4e38 read at the end still
    // fits. 3000000000 exceeds 2147483647, the largest signed 32-bit number. For nested values the
    // message gives the whole path with the index.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"getCoin": 1e39})", "getCoin: expected a number that fits, found 1e+39"},
        {R"({"list_powerUpData": [{"upValue": -1e300}]})", "list_powerUpData[0].upValue: expected a number that fits"},
        {R"({"timer": 3000000000})", "timer: expected a smaller whole number"},
        {R"({"timer": 1.5})", "timer: expected a whole number, found 1.5"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { FromRecordText<StagePlayingData>(bad.text); },
                    testing::ThrowsMessage<RecordError>(testing::HasSubstr(bad.message)))
            << bad.text;
    }
    EXPECT_EQ(FromRecordText<StagePlayingData>(R"({"getCoin": 3.4e38, "playerHP": -0.5})").getCoin, 3.4e38f);
}

TEST_F(RecordsTest, TickTextFollowsTheTimeZoneAndDateTextDoesNot) {
    clock.utcOffset = TimeSpan::FromHours(9);
    const DateTime noon = DateTime::From(2024, 5, 1, 12);
    const std::string ticks = ToTickText(noon);
    // The date text holds whole seconds, so the 0.9 is dropped and noon is read back.
    const std::string date = ToDateText(noon.AddSeconds(0.9));
    EXPECT_EQ(ticks, "-8584870744854775808");

    clock.utcOffset = TimeSpan::FromHours(-5);
    // Noon at +9 is 03:00 UTC, which at -5 is 22:00 of the day before, 14 hours earlier. The date
    // text carries no zone and stays noon.
    EXPECT_EQ(FromTickText(ticks), noon.AddHours(-14));
    EXPECT_EQ(FromDateText(date), noon);
    EXPECT_EQ(FromDateText(EarliestDateText()), DateTime{});

    // The last entry consists of digits alone, so being a number is not enough to be accepted.
    for (const char* bad : {"", "soon", "2024/13/01 00:00:00", "12 ", "4611686018427387903"}) {
        EXPECT_THROW(FromTickText(bad), std::invalid_argument) << bad;
        EXPECT_THROW(FromDateText(bad), std::invalid_argument) << bad;
    }
}

TEST_F(RecordsTest, TheSevenDayEventCountsDownFromEightDays) {
    Localization::Reset();
    clock.Jump(TimeSpan::FromHours(50.5));
    EXPECT_EQ(Player().startDash7DayCarnivalData.GetElapsedDay(), 2);
    // Eight days are 192 hours; less 50.5 that leaves 141.5, or 5 days and 21.5 hours, and the
    // half hour is cut off.
    EXPECT_EQ(Player().startDash7DayCarnivalData.GetRestTime(), "5d 21h left");
}

TEST_F(RecordsTest, AFreeChestIsDueAWholePeriodAfterItsLastOpening) {
    Save().Save_LastOpenFreeNormalGachaData(NetworkNowDateText());
    Save().Save_LastOpenFreeRareGachaData(NetworkNowDateText());
    // One second short of a day the normal chest is still closed, and at exactly one day it opens.
    // The rare chest is still closed then and is open after seven days.
    clock.Jump(TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1));
    EXPECT_FALSE(Save().CanOpenAdFreeNormalChest());
    clock.Jump(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Save().CanOpenAdFreeNormalChest());
    EXPECT_FALSE(Save().CanOpenAdFreeRareChest());
    clock.Jump(TimeSpan::FromDays(6));
    EXPECT_TRUE(Save().CanOpenAdFreeRareChest());
}

TEST_F(RecordsTest, ShopCountersAreKeptForTheirShelves) {
    // Refers to the record inside Player(), so purchases made through Save() can be read from it
    // afterwards.
    ShopBuyCoinData& coins = Player().shopBuyCoinItemData;
    // Without shelves there is no free coin to get.
    EXPECT_FALSE(coins.CanGetFreeCoin());
    for (int shelf = 0; shelf < 3; ++shelf) AddRecord(coins.shopItems, {});
    coins.InitAll();
    Save().Save_CoinShopItem(coins);
    Save().Save_Buy_CoinShopItem(1);
    EXPECT_TRUE(coins.CanGetFreeCoin());
    // The first purchase still left a free one; this second one uses it up, and the count of shelf
    // 2 is untouched.
    Save().Save_Buy_CoinShopItem(1);
    EXPECT_FALSE(Stored().shopBuyCoinItemData.CanGetFreeCoin());
    EXPECT_EQ(coins.GetBuyCount(2), 0);
    EXPECT_THROW(Save().Save_Buy_CoinShopItem(4), std::out_of_range);

    Save().Save_ShopGachaLimitData("Rare", 2);
    Save().Save_ShopGachaLimitData("Rare", 1);
    Save().Save_ResetShopGachaLimitData("Normal");
    // The openings add up, 2 + 1, and resetting one chest leaves the count of the other alone.
    EXPECT_EQ(Stored().shopGachaLimitData.GetShopGachaOpenCount("Rare"), 3);

    Save().Save_Buy_DailySaleShopItem("ad", true);
    Save().Save_Buy_DailySaleShopItem("sale_2", false);
    EXPECT_TRUE(Save().Get_IsAlreadyPurchaseDailySaleShopItem("ad"));
    // Both items are marked as purchased, yet the total goes up for one of the two purchases.
    EXPECT_EQ(Stored().dailySaleSaveDatas.dailySaleTotalPurchaseCount, 1);
}

TEST_F(RecordsTest, NewSettingsTakeTheSystemsLanguage) {
    // The language is read while the settings are created, so the variable has to be set before
    // that call and can be removed right after it.
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    const auto created = Save().CreateAndSaveNewSettingData();
    unsetenv("LC_ALL");
    EXPECT_EQ(created->index_language, SettingData::kJapanese);
    EXPECT_EQ(Localization::CurrentLanguage(), Localization::kJapanese);
    // The current language is shared by the whole process; left Japanese, it would change the
    // texts that later tests expect.
    Localization::Reset();
}

}  // namespace
}  // namespace duskrun
