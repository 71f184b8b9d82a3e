#pragma once

#include <string>
#include <vector>

#include "persistence/records/inventory_records.h"
#include "persistence/records/mission_records.h"
#include "persistence/records/seven_day_records.h"
#include "persistence/records/shared_list.h"
#include "persistence/records/shop_records.h"
#include "persistence/records/stage_records.h"
#include "persistence/stored_dates.h"

namespace duskrun {

struct LogData {
    int playRewardAdCount = 0;
    int gamePlayCount = 0;
};

/// Everything the game remembers about the player. The fields' names are their stored names, and a field that an
/// older save lacks keeps its default here. A new field also goes into the list in record_text.cpp.
struct PlayerSaveData {
    std::string installtime = DeviceNowDateText();  ///< Written as tick text.
    int rank = 1;
    int talentLevel = 0;
    int SPTalentLevel = 0;
    int chapterClearLevel = 0;
    std::string dayParameterInitializeDate = DeviceNowDateText();  ///< The last day reset, written as tick text.
    std::string staminaRecoveryStartTime = DeviceNowDateText();
    int totalPlayCount = 0;
    int totalEndCount = 0;
    std::string patrolRewardGetTime = DeviceNowDateText();  ///< Written as tick text.
    int quickPatrolGetCount = 0;
    int adQuickPatrolGetCount = 0;

    int selectedStageNum = 1;
    bool isExStage = false;  ///< The next run is on `exStageNum`.
    int exStageNum = 1;
    int selectedChallengeLevel = 1;
    SharedList<S_StageData> S_StageDatas;
    SharedList<S_StageRewardGetData> S_StageRewardGetDatas;

    int dailyMissionPoint = 0;
    int weeklyMissionPoint = 0;
    SharedList<S_MissionData> S_missionDatas;
    SharedList<S_MissionRewardData> S_missionRewardDatas;
    SharedList<S_AchieveRewardData> S_AchieveRewardDatas;

    SharedList<S_ItemData> S_ItemDatas;
    SharedList<S_EquipItemData> S_EquipItemDatas;
    SharedList<S_ItemData> S_ItemDatas_ingamgeGet;  ///< The last run's loot, until the home scene grants it.

    bool isAlreadyInitShopItem = false;
    std::vector<PurchaseHistoryElement> purchaseHistory;
    std::vector<ClaimHistoryElement> claimHistory;
    RandomShopPurchaseItemData randomShopItem;
    ShopBuyCoinData shopBuyCoinItemData;
    ShopGachaLimitData shopGachaLimitData;
    DailySaleSaveDatas dailySaleSaveDatas;

    bool isInitDailyStage = false;
    int dailyEventPlayCount = 0;
    int dailyChallengePlayCount = 0;
    int dailyChallenge_buff = 0;
    int dailyChallenge_debuff = 0;

    bool isShowGachaPopAd = false;
    bool isAlreadyObtainMonthlyPassItem = false;
    std::vector<std::string> shopBuyChapterPack;
    std::string freeRareGachaGetTime = EarliestDateText();
    std::string freeNormalGachaGetTime = EarliestDateText();

    StartDash7DayCarnival startDash7DayCarnivalData;
    StartDash7DayCarnivalClearStateData startDash7DayCarnivalStateData;
    std::vector<int> startDash7DayCarnivalTreasureOpenId;

    ShopBuyStaminaData shopBuyStaminaData;
    LogData logData;
    std::vector<std::string> alreadyUnlockMenuIds;
    AchieveStatistics achieveStatistics;
};

}  // namespace duskrun
