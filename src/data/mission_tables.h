#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/rarity.h"
#include "data/rows.h"
#include "persistence/item_element_data.h"

// The goals outside a run: missions, achievements and the seven-day event. No miss is logged here.

namespace duskrun {

struct S_ItemData;

enum class MissionType { Mission_None = 0, Mission_Daily = 1, Mission_Weekly = 100, Mission_Monthly = 1000 };

struct MissionData {
    int id = 0;  ///< The number of its text.
    MissionType missionType = MissionType::Mission_None;
    std::string missionId;      ///< One of `MissionKeys`.
    std::string missiondescEn;  ///< Working texts; screens show `GetLocDesc`.
    std::string missiondescJp;
    int getPoint = 10;
    int requiredCount = 999;

    std::string GetLocDesc() const;
};

/// A chest on the gauge of mission points. An `itemID` of -1 is an empty slot.
struct MissionReward {
    int id = 0;
    int requiredPoint = 0;
    int itemID_1 = 0;
    int itemCount_1 = 0;
    int itemID_2 = 0;
    int itemCount_2 = 0;
    int itemID_3 = 0;
    int itemCount_3 = 0;
};

struct SO_Mission {
    /// Chests with an id below this are daily, the others weekly.
    static constexpr int idBorderNum = 100;

    Rows<MissionData> missionDatas;
    Rows<MissionReward> missionRewards;

    const MissionData* Get_MissionData(std::string_view missionId) const;
    std::vector<const MissionData*> Get_MissionData_Daily() const;
    std::vector<const MissionData*> Get_MissionData_Weekly() const;
    const Rows<MissionData>& Get_MissionData_All() const { return missionDatas; }
    std::vector<const MissionReward*> Get_MissionReward_Daily() const;
    std::vector<const MissionReward*> Get_MissionReward_Weekly() const;
    std::vector<S_ItemData> Get_MissionRewardItemData(int id) const;
    const Rows<MissionData>& ApplyCsvMissionDatas(std::string_view text);
};

/// What an achievement measures.
enum class AchieveType {
    MainChapterClear,
    LoginDay,
    MainStagePlay,
    PlayerLevel,
    PatrolCoinTotal,
    GemSpend,
    PayToStamina,
    EquipMaxLv,
    EquipMaxRarity,
    EquipObtainTotal,
    ExcellentEquipTotal,
    EquipMinLv,
    ChargeTotal,
    OpenGacha,
    EquipMergeTotal,
    DefeatMonsterTotal,
    DefeatBossTotal,
    DailyChallenge,
};

struct AchieveData {
    int id = 0;
    AchieveType achieveType = AchieveType::MainChapterClear;
    int require = 0;
    int reward = 0;  ///< Gems.

    std::string LocDescription() const;
};

struct SO_AchieveData {
    Rows<AchieveData> AchieveDatas;

    const AchieveData* Get_AchieveData(int id) const;
};

/// A mission of the seven-day event.
struct StartDashMissionData {
    int id = -1;
    int day = 0;
    std::string nameId;  ///< What it measures, such as "login" or "equipRarity".
    int getPoint = 0;
    int getGem = 0;
    int require = 0;
    Rarity requireRarity = Rarity::normal;  ///< The target of the two rarity kinds.
    std::string desc;                       ///< A working text.

    std::string GetLocDesc() const;
};

/// A chest on the event's gauge. Granting may rewrite a reward record, so its items are granted through copies.
struct StartDashMissionReward {
    int id = -1;
    int requirePoint = 9999;
    std::vector<ItemElementData> rewardItems;
};

struct NowMissionProgressData {
    int now = 0;
    int require = 0;

    void Init(int newNow, int newRequire) {
        now = newNow;
        require = newRequire;
    }
};

struct SO_StartDashMission {
    Rows<StartDashMissionData> missionDatas;
    Rows<StartDashMissionReward> missionRewardDatas;

    /// The player's progress on the last row of this day and kind; 0 of 0, which counts as reached, when there is none.
    NowMissionProgressData GetNowPointProgressData(int day, std::string_view nameId) const;
    bool JudgeClearMission(int day, std::string_view nameId) const;
    float GetNowPointRate(int day, std::string_view nameId) const;
    int GetGemAmount(int id) const;
    int GetPointAmount(int id) const;
    static Rarity GetRarity(std::string_view text) { return RarityFromName(text, Rarity::none); }
    const Rows<StartDashMissionData>& ApplyCsvMissionDatas(std::string_view text);
    const Rows<StartDashMissionReward>& ApplyCsvMissionRewardDatas(std::string_view text);
};

}  // namespace duskrun
