/*
 * Turns the stored records into JSON text and back. The description lists name the fields that the
 * shared JSON code works from, so the templates need no code of their own for each record.
 * `FromStoredJson` is the more lenient way in, for player records only: it strips misplaced nulls
 * before reading. The lists and the `CheckpointSet` codec must stand before the instantiations
 * that use them.
 */
#include "persistence/records/record_text.h"

#include "data/records/json_record.h"
#include "data/records/shared_records.h"
#include "persistence/records/checkpoint_enum.h"
#include "persistence/records/player_save_data.h"
#include "persistence/records/setting_data.h"
#include "persistence/records/stage_playing_data.h"

namespace duskrun {

// The empty parentheses say that a struct has no bases to describe. A name that is not a member
// fails to compile, but the opposite slip passes unnoticed: a member left out of its list compiles
// and is not stored. The names double as the stored keys, odd spellings such as
// `dailySaleItemPurhcaseHistory` included, so a renamed field misses the value that existing saves
// hold under the old name.
BOOST_DESCRIBE_STRUCT(S_ItemData, (), (itemId, count))
BOOST_DESCRIBE_STRUCT(S_EquipItemData, (), (id, itemId, part, rarity, level, starLevel, isEquiped))
BOOST_DESCRIBE_STRUCT(S_StageData, (),
                      (stageNum, clearLevel, bestTimeSecond, bestFloorNum, bestMissionProgress, OpenTresureCount))
BOOST_DESCRIBE_STRUCT(S_StageRewardGetData, (), (stageRewardNum, getState))

BOOST_DESCRIBE_STRUCT(S_MissionData, (), (missionCount, missionId, missionState))
BOOST_DESCRIBE_STRUCT(S_MissionRewardData, (), (rewardId, rewardState))
BOOST_DESCRIBE_STRUCT(S_AchieveRewardData, (), (achieveId, hasObtained))
BOOST_DESCRIBE_STRUCT(AchieveStatistics, (),
                      (loginDays, mainStagePlayCount, patrolCoinTotal, gemSpendTotal, payToStaminaCount,
                       equipObtainTotal, excellentEquipTotal, chargeTotal, openGachaCount, equipMergeCount,
                       defeatMonsterTotal, defeatBossTotal, dailyChallengePlayCount))

BOOST_DESCRIBE_STRUCT(PurchaseHistoryElement, (), (purchaseDay, productCode, price))
BOOST_DESCRIBE_STRUCT(ClaimHistoryElement, (), (claimDay, claimCode))
BOOST_DESCRIBE_STRUCT(RandomShopPurchaseItem, (), (productShelfId, amounts, buyCount, itemId, randomShop_ItemDatas))
BOOST_DESCRIBE_STRUCT(RandomShopPurchaseItemData, (), (lastRefreshTime, shopItem))
BOOST_DESCRIBE_STRUCT(ShopCoinBuyItem, (), (productShelfId, buyCount))
BOOST_DESCRIBE_STRUCT(ShopBuyCoinData, (), (shopItems))
BOOST_DESCRIBE_STRUCT(ShopGachaLimit, (), (gachaName, openCount))
BOOST_DESCRIBE_STRUCT(ShopGachaLimitData, (), (shopGachas))
BOOST_DESCRIBE_STRUCT(DailySaleSaveDatas, (),
                      (dailySaleItemDatas, dailySaleItemPurhcaseHistory, dailySaleTotalPurchaseCount,
                       dailySalePrivilegeItemGetHistory))
BOOST_DESCRIBE_STRUCT(ShopBuyStaminaData, (), (staminaBuyCount, freeStaminaBuyCount))

BOOST_DESCRIBE_STRUCT(StartDash7DayCarnival, (),
                      (startTime, loginCount, bestClearChapter, bestEquipMaxRarity, bestEquipAllRarity,
                       bestEquipMaxLevel, bestEquipAllMaxLevel, totalGetCoinCount, totalGetGemCount, totalOpenBoxCount,
                       totalEnemyDestroyCount, totalEvolveCount, totalImportantEvolveCount))
BOOST_DESCRIBE_STRUCT(StartDash7DayCarnivalClearState, (), (id, isClear, isReceived))
BOOST_DESCRIBE_STRUCT(StartDash7DayCarnivalClearStateData, (), (stateDatas))

BOOST_DESCRIBE_STRUCT(LogData, (), (playRewardAdCount, gamePlayCount))
BOOST_DESCRIBE_STRUCT(PlayerSaveData, (),
                      (installtime, rank, talentLevel, SPTalentLevel, chapterClearLevel, dayParameterInitializeDate,
                       staminaRecoveryStartTime, totalPlayCount, totalEndCount, patrolRewardGetTime,
                       quickPatrolGetCount, adQuickPatrolGetCount, selectedStageNum, isExStage, exStageNum,
                       selectedChallengeLevel, S_StageDatas, S_StageRewardGetDatas, dailyMissionPoint,
                       weeklyMissionPoint, S_missionDatas, S_missionRewardDatas, S_AchieveRewardDatas, S_ItemDatas,
                       S_EquipItemDatas, S_ItemDatas_ingamgeGet, isAlreadyInitShopItem, purchaseHistory, claimHistory,
                       randomShopItem, shopBuyCoinItemData, shopGachaLimitData, dailySaleSaveDatas, isInitDailyStage,
                       dailyEventPlayCount, dailyChallengePlayCount, dailyChallenge_buff, dailyChallenge_debuff,
                       isShowGachaPopAd, isAlreadyObtainMonthlyPassItem, shopBuyChapterPack, freeRareGachaGetTime,
                       freeNormalGachaGetTime, startDash7DayCarnivalData, startDash7DayCarnivalStateData,
                       startDash7DayCarnivalTreasureOpenId, shopBuyStaminaData, logData, alreadyUnlockMenuIds,
                       achieveStatistics))

BOOST_DESCRIBE_STRUCT(StoredAttackUnit, (), (skillIndex, skillLevel, currentState))
BOOST_DESCRIBE_STRUCT(StoredPowerUp, (), (index, commonLevel, ingameLevel, upValue, isEnhancable))
BOOST_DESCRIBE_STRUCT(StagePlayingData, (),
                      (stageNumber, floorNumber, challengeLevel, timer, getCoin, getEquip, getEnhanceItem, killCount,
                       killCountBoss, continueCount, inGameMissionProgress, inGameMissionTimer, playerLevel, exp,
                       list_attackUnitSetting, list_powerUpData, playerHP, loadCount))

BOOST_DESCRIBE_STRUCT(SettingData, (), (SE, BGM, vibration, index_language))
BOOST_DESCRIBE_ENUM(CheckpointEnum, first_enemy_kill, first_destroy_block, first_destroy_xp_block,
                    first_enemy_target_clear, first_boss_clear, first_stage_clear, first_chapter_chest_open,
                    first_talent_upgrade, first_equipment_equip, first_equipment_upgrade, first_battle_start,
                    first_challenge_start)

template <>
struct JsonCodec<CheckpointSet> {
    // A set goes out as a JSON array in sorted order, so `first_boss_clear` comes before
    // `first_stage_clear` whichever was added first.
    static Json Write(const CheckpointSet& names) { return names; }
    // Replaces the whole set. A name listed twice collapses into one, and anything but an array of
    // strings throws.
    static void Read(const JsonSource& source, CheckpointSet& target) { source.value.get_to(target); }
};

// The arguments to `dump` ask for a single line and leave non-ASCII text as UTF-8. Bytes that are
// not valid UTF-8 become U+FFFD, so such a text does not read back as it was.
template <class T>
std::string ToRecordText(const T& record) {
    // One badly encoded text must not make the whole record unsaveable.
    return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Malformed text, the empty one included, throws in `parse` before any record is built.
template <class T>
T FromRecordText(const std::string& text) {
    return FromJson<T>(Json::parse(text));
}

template <class T>
T FromStoredJson(Json json, std::vector<std::string>& nulls) {
    // Assigned before the record is read, so the caller has the list even when the reading throws.
    // With `"S_ItemDatas": null` the key goes and the list keeps its empty default, while a null
    // for a number such as `rank` stays in and throws.
    nulls = TakeOutNullListsAndRecords<T>(json);
    return FromJson<T>(json);
}

// The template bodies are visible only here, so other files can link only against the types
// instantiated below. A new record type needs its own lines, or its callers fail at link time.
template std::string ToRecordText(const PlayerSaveData&);
template std::string ToRecordText(const StagePlayingData&);
template std::string ToRecordText(const SettingData&);
template std::string ToRecordText(const CheckpointSet&);
template PlayerSaveData FromRecordText(const std::string&);
template StagePlayingData FromRecordText(const std::string&);
template SettingData FromRecordText(const std::string&);
template CheckpointSet FromRecordText(const std::string&);
template PlayerSaveData FromStoredJson(Json, std::vector<std::string>&);

// The name is the enumerator's own spelling, and a `CheckpointSet` holds such names, so renaming
// an enumerator would make a checkpoint already reported look new.
std::string CheckpointName(CheckpointEnum checkpoint) { return EnumName(checkpoint); }

}  // namespace duskrun
