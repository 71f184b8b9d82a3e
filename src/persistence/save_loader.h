#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "persistence/records/checkpoint_enum.h"
#include "persistence/records/player_save_data.h"
#include "persistence/records/record_text.h"
#include "persistence/records/setting_data.h"
#include "persistence/records/stage_playing_data.h"
#include "persistence/store/save_file.h"

namespace duskrun {

struct EquipEnhanceCost;
struct ItemElementData;
struct StageRewardData;

/// The owner of everything the game keeps between launches: the player's record, the settings, the run snapshot and
/// the analytics checkpoints. It survives scene changes.
///
/// Callers get the live records, and any operation loads the player's record first if need be. A `Save_` operation
/// changes the record and writes it before it returns or first waits; a `SaveAchieve_` one changes memory only and
/// goes out with the next save. Balances are never checked or clamped here. Each group below has its own source file.
class SaveLoader : public Component {
public:
    static inline Ref<SaveLoader> Inst;

    static constexpr const char* key_playerSaveData = "key_playerSaveData";
    static constexpr const char* key_stagePlayingData = "key_stagePlayingData";
    static constexpr const char* key_setting = "key_setting";
    static constexpr const char* key_checkpoint = "key_checkpoint";
    /// Written with the older file's record when it is moved in, so that an older file seen again is left alone.
    static constexpr const char* key_olderSaveMigrated = "key_olderSaveMigrated";
    static constexpr const char* path_playerData = "playerSaveData_en.es3";
    static constexpr const char* path_playerData_old = "playerSaveData.es3";

    // Set by the scene.
    std::string password;
    bool Debug_Delete_savedata = false;
    bool Debug_Delete_stagePlayingData = false;
    bool Debug_dayWeekDataInitialize = false;

    // Null until loaded, which happens as soon as network time is known.
    std::shared_ptr<PlayerSaveData> playerSaveData_Loaded;
    std::shared_ptr<SettingData> settingData_Loaded;
    std::shared_ptr<StagePlayingData> stagePlayingData_Loaded;
    std::shared_ptr<CheckpointSet> checkpointData_Loaded;
    SharedList<S_ItemData> list_stageClearItems;
    PremiumPassState premiumPassState;

    // What the home scene's screens listen to. The two numbers are the new balance and the change.
    Event<int, int> coinsGained;
    Event<int, int> coinsSpent;
    Event<int, int> gemsGained;
    Event<int, int> gemsSpent;  ///< `gemSpendTotal` counts a spend only while this has a listener: at home.
    Event<> staminaGained;      ///< Two points or more at once, raised before `staminaChanged`.
    Event<int, int> staminaChanged;
    Event<> rankExpChanged;                             ///< After any rank-up that came of it.
    Event<int> rankedUp;                                ///< With the rank being left, before the record's rank rises.
    Event<const ItemElementData&> itemObtainedQuietly;  ///< For the items popup, with its do-not-show flag.

    // Loading and saving: save_loader.cpp, save_loader_load.cpp

    SaveFileSettings SaveStoreSettings() const { return {password}; }
    SaveFileSettings SaveStoreSettings_old() const { return {}; }

    /// The player's record, loaded now if it is not in memory yet.
    PlayerSaveData& Player();

    /// Loads the record, the settings and the checkpoints once network time is known.
    Task<> SaveData_InitialLoad();
    /// Reads, migrates, restores or creates the record. A record already in memory is kept. Runs a due day reset.
    std::shared_ptr<PlayerSaveData> Load_PlayerSaveData();
    static std::shared_ptr<PlayerSaveData> Create_NewPlayerSaveData();

    /// Makes this the current record and writes it at once; the task ends a moment later.
    Task<> Save(std::shared_ptr<PlayerSaveData> record);
    /// Writes the current record. A failure is logged, and the changes go out with the next save.
    void Save();
    /// Runs `changes` and writes the record once for all the saves they ask for, so that they last together or not
    /// at all.
    void SaveTogether(const std::function<void()>& changes);

    bool GetPremiumPassState(const std::string& productCode) const;
    bool IsSuperPassActive() const;
    /// Both passes are always active, so there is nothing to record.
    void SetPremiumPassState(const std::string& /*productCode*/) {}

    // Day and week resets: save_loader_resets.cpp

    void DataCheck_1DayParaInitialize();
    void Save_DayDataInitialze();
    void Save_WeeklyDataInitialze();
    /// The first such weekday on or after `day`, at the same time of day.
    static DateTime GetNearestDayOfWeek(DateTime day, DayOfWeek wantDayOfWeek);
    /// 01:00 on the day after the date of `moment`.
    static DateTime GetNextDayBoundary(DateTime moment);

    // Settings, checkpoints and small counters: save_loader_settings.cpp

    /// The settings, loaded now if they are not in memory yet.
    SettingData& Settings();
    void Load_SettingData();
    std::shared_ptr<SettingData> CreateAndSaveNewSettingData();
    void Save(const SettingData& settings);
    void Save_SettingChange(SettingType type, bool changedState);
    void Save_SettingChange(SettingType type, int changedState);

    std::shared_ptr<CheckpointSet> Load_CheckpointData();
    /// Reports the checkpoint, unless it has been reported before.
    void CheckPointAnalytics(CheckpointEnum checkpoint);
    void AddAndSaveCheckpointData(CheckpointEnum checkpoint);

    DateTime Get_InstallTime();
    /// What the game takes for the install time of a record that has lost its own.
    static DateTime AssumedInstallTime();
    int Get_TotalRewardAdPlayCount();
    void Save_AddRewardAdCount();
    int Get_GamePlayTotalCount();
    void Save_GamePlayTotalCount();
    void Save_DailyEvent(int playCount);
    bool Get_IsAlreadyUnlock(const std::string& target);
    void Save_UnlockMenu(const std::string& target);

    // The run snapshot: save_loader_snapshot.cpp

    /// Stores the snapshot that the battle has filled in, as not yet resumed.
    void Save_StagePlayingData(StagePlayingData snapshot);
    /// Null when there is none. One that is unreadable, or has been resumed three times, is deleted.
    std::shared_ptr<StagePlayingData> Get_StagePlayingData();
    void Save_StagePlayingData_LoadCountUp();
    void Delete_StagePlayingData();

    // Wallet, stamina and rank: save_loader_wallet.cpp

    /// 0 for an item that has no stack.
    int Get_ItemCount(int itemId);
    int Get_StaminaData();
    int Get_CoinData();
    int Get_FreeGemData();
    int Get_RevivalCoinData();
    int Get_RankExp();
    float Get_RankExpRate();
    std::string Get_StaminaRecoveryStartTime();

    void Save_GetItem(const S_ItemData& item);
    void Save_GetItem(std::vector<S_ItemData> items);
    Task<> Save_CoinChange(int delta, bool isSave);
    void Save_FreeGemChange(int delta, bool isSave);
    Task<> Save_StaminaChange(int delta, bool isSave);
    void Save_RankExpChange(int delta, bool isSave);
    /// Raises the rank by one at most.
    void Save_JudgeRankChange(bool isSave);
    void Save_RevivalCoinChange(int delta);
    void Save_ItemCount(int itmId, int changeCount);
    void Save_StaminaRecoveryTime(const std::string& recoveryStartTime);
    void Save_AdBuyStaminaCount();
    void Save_BuyStaminaCount();

    // Stages, chapter chests and runs: save_loader_stages.cpp

    /// The highest main stage cleared; 0 when there is none.
    int GetMaxStageClearData();
    int Get_BestPlayTime();
    /// Never null: a missing record is added in memory.
    std::shared_ptr<S_StageData> Get_stageData(int stage);
    void Save_StageData(bool isClear, int stageNum, int stageLevel, int timer, int floorNum, int missionProgress);
    void Save_StageClear(int stageNum, int stageLevel);

    std::shared_ptr<S_StageRewardGetData> Get_StageRewardGetData(int stage, int level, int rewardNum);
    std::shared_ptr<S_StageRewardGetData> Get_StageRewardGetData_Level0Ready();
    std::shared_ptr<S_StageRewardGetData> Get_StageRewardGetData_Level0AlreadyGetLast();
    /// Grants the rows and marks the chest opened, in one write.
    void Save_StageRewardData(int stage, int level, int rewardNum, const std::vector<const StageRewardData*>& rows);

    Task<> Save_SelectedStageNum(int changeStageNum);
    Task<> Save_SelectedChallengeLevel(int challengeLevel, bool isExStage);
    Task<> Save_StageAndLevel(int changeStageNum, int challengeLevel);
    Task<> Save_ExStageAndLevel(int changeStageNum, int challengeLevel);

    Task<> Save_TotalPlayCount();
    Task<> Save_TotalEndCount();
    int Get_TotalPlayCount();
    int Get_TotalEndCount();
    /// Today's buff and debuff.
    std::pair<int, int> Get_DailyChallenge_BuffIndex();
    int Get_DailyChallenge_RestCount();
    Task<> Save_DailyChallenge_PlayCount(int addCount);

    // A run's loot, on its way to the home scene: save_loader_loot.cpp

    void Initialize_StageClearItemList();
    void StageClearItemList_Add(const S_ItemData& data);
    void Save_StageClearItemList();
    /// A copy of the list; empty when there is no loot.
    std::vector<S_ItemData> Get_ItemData_IngameGet();
    void Save_ItemData_IngameGet_Initialize();
    /// Grants the loot and empties the list, a moment from now.
    Task<> Save_ItemData_IngameGet_SaveAndInitialize();

    // Missions, point chests and achievements: save_loader_missions.cpp

    /// Never null: a mission without a record gets a fresh one that is not stored.
    std::shared_ptr<S_MissionData> Get_MissionStateData(const std::string& missionId);
    Task<> Save_MissionCount(std::string missionId, int delta);
    Task<> Save_MissionSetCount(std::string missionId, int num);
    Task<bool> Save_ClaimMissionGetPoint(S_MissionData mission);
    int Get_MissionData_DailyPoint();
    int Get_MissionData_WeeklyPoint();

    std::shared_ptr<S_MissionRewardData> Get_MissionRewardData(int id);
    Task<> Save_MissionRewardStateMod();
    /// Marks a ready chest opened; the caller grants its items.
    Task<bool> Save_MissionRewardGet(S_MissionRewardData chest);

    bool GetAchieveRewardObtained(int achieveId);
    /// Pays every time it is called: the caller decides that the achievement is due.
    Task<> Save_ClaimAchieveGetPoint(int achieveId);
    void SaveAchieve_MainStagePlayCount();
    void SaveAchieve_PatrolCoin(int value);
    void SaveAchieve_GemSpendTotal(int value);
    void SaveAchieve_PayToStaminaCount();
    void SaveAchieve_EquipObtainTotal(bool isExcellent);
    void SaveAchieve_ChargeTotal();
    void SaveAchieve_OpenGachaCount(int value);
    void SaveAchieve_EquipMergeCount();
    void SaveAchieve_DefeatMonsterTotal(int value);
    void SaveAchieve_DefeatBossTotal(int value);
    void SaveAchieve_DailyChallengePlayCount();

    // The seven-day event: save_loader_seven_days.cpp

    void Save_StartDash7DayMission(const StartDash7DayCarnival& startDash);
    void Save_StartDash7DayMissionClearCheck();
    /// Never null: a mission without an entry gets a fresh one (id -1) that is not stored.
    std::shared_ptr<StartDash7DayCarnivalClearState> Get_StartDash7DayCarnivalClearState(int id);
    int Get_StartDash7DayMissionTotalPoint();
    /// Pays every time it is called for a cleared mission.
    void Save_ClaimStartDash7DayMission(int getId);
    bool Get_ClaimStartDashChestGetState(int chestId);
    /// Marks the chest opened; the caller grants its items.
    void Save_ClaimStartDashChest(int chestId);

    // Equipment and talents: save_loader_equipment.cpp. Pieces are matched by id.

    void Save_GetEquipItem(const S_EquipItemData& itm);
    void Save_GetEquipItem(int equipItemId, Rarity rarity, int level, int starLevel);
    void Save_EquipItem(SharedList<S_EquipItemData> saveEquipData);
    /// Both answer the stored piece, or null when it is not owned.
    std::shared_ptr<S_EquipItemData> Save_EquipEnhance(const S_EquipItemData& data, int maxLevel);
    Task<std::shared_ptr<S_EquipItemData>> Save_EquipEnhance_Level(S_EquipItemData data, int maxLevel,
                                                                   EquipEnhanceCost costData);
    Task<> Save_OverrideEquipData(S_EquipItemData data);
    /// Does not save: the merge is written whole by `Save_EquipMerge_CreatedNewItem`.
    Task<> Save_EquipMerge_MaterialDelete(SharedList<S_EquipItemData> datas);
    Task<> Save_EquipMerge_CreatedNewItem(S_EquipItemData baseData, S_EquipItemData newData);

    int Get_EnhanceItemdata(int part);
    /// Over the equipped pieces. The lowest values count only once every part is equipped.
    Rarity GetEquipMinRarity();
    Rarity GetEquipMaxRarity();
    int GetEquipMinLv();
    int GetEquipMaxLv();
    /// For analytics: these count every owned piece, equipped or not.
    int Get_PlayerATK();
    int Get_PlayerHP();

    int Get_TalentLevel(bool isNormalTalent);
    void Save_TalentLevelUp(int level, bool isNormalTalent);

    // Shop, chests, purchases and patrol: save_loader_shop.cpp

    void Save_CoinShopItem(const ShopBuyCoinData& coin);
    void Save_Buy_CoinShopItem(int productShelfId);
    void Save_RandomShopItem(const RandomShopPurchaseItemData& itm);
    void Save_Buy_RandomShopItem(int productShelfId);
    void Save_InitShopItemFlg(bool flg);

    int Get_NormalGachaKeyData();
    int Get_RareGachaKeyData();
    std::string Get_LastOpenFreeRareGachaData();
    std::string Get_LastOpenFreeNormalGachaData();
    void Save_LastOpenFreeRareGachaData(const std::string& dateText);
    void Save_LastOpenFreeNormalGachaData(const std::string& dateText);
    /// When each free chest is due again.
    DateTime Get_NextFreeRareChestTime();
    DateTime Get_NextFreeNormalChestTime();
    bool CanOpenAdFreeRareChest();
    bool CanOpenAdFreeNormalChest();
    void Save_ShopGachaLimitData(const std::string& gachaName, int addCnt);
    void Save_ResetShopGachaLimitData(const std::string& gachaName);
    void Save_GachaAdPopShowFlag(bool flg);

    std::vector<SaleItemData> Get_SaleItemData(const std::string& productCode);
    bool Get_IsAlreadyPurchaseDailySaleShopItem(const std::string& productCode);
    void Save_Buy_DailySaleShopItem(const std::string& productCode, bool isAd);
    bool Get_IsAlreadyClaimPrivilegeItem(int id);
    void Save_ClaimPrivilegeItem(int id);

    void Save_PurchaseHistory(const std::string& productCode, const std::string& priceText);
    void Save_ClaimItem(const std::string& targetId);
    bool Get_IsAlreadyClaim(const std::string& target);

    void Save_PatrolRewardGetTime_ToNow();
    void Save_QuickPatrolFin_CountUp();
    void Save_AdQuickPatrolFin_CountUp();

private:
    void OnCreate() override;
    void OnStart() override;
    void ApplyDeveloperSwitches();

    SaveFile& File();
    SaveFile OlderFile() const;
    void DeleteOlderFile();
    void WriteKey(const char* key, std::string text);
    void WriteBackup();
    void WriteNewKey(const char* key, std::string text);
    void WritePlayerRecord();
    Task<> SaveAndWait();

    bool MigrateOlderFile();
    /// What the file says of an older file that was moved in: the digest of its record.
    std::optional<std::string> MigrationMark();
    void FinishOrLeaveMigration(bool holdsTheMovedRecord);
    bool KeepCurrentFileAside();
    void ReadOrCreateRecord();
    /// Brings back the moments that a wrong clock stamped, then runs the day check.
    void CheckTheClock();
    void RunDayCheck();
    void CheckSelectedStage();

    int AddToStack(int itemId, int delta);
    Task<> AddItemAndReport(S_ItemData item);
    Task<> SaveAndAnnounceRankExp(bool isSave);
    std::shared_ptr<S_EquipItemData> AddPiece(S_EquipItemData piece);

    std::optional<SaveFile> file_;
    /// Set while the older file's record waits to be written, with the mark that goes with it.
    std::string movedRecordMark_;
    bool isHoldingSaves_ = false;
    bool hasHeldSave_ = false;
};

}  // namespace duskrun
