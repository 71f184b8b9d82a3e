#include "data/data_base.h"
#include "engine/core/log.h"
#include "persistence/save_loader.h"
#include "persistence/save_mission.h"
#include "services/analytics/analytics_manager.h"
#include "services/clock/ntp_date.h"

namespace duskrun {
namespace {

constexpr int kDayBoundaryHour = 1;
constexpr int kDaysPerWeek = 7;

/// Forgets the period's missions and locks its chests. A mission gets a new record when it is next counted.
void RestartMissions(PlayerSaveData& player, MissionType period, const std::vector<const MissionReward*>& chests) {
    std::erase_if(player.S_missionDatas, [&](const auto& mission) { return mission->GetMissionType() == period; });
    for (const MissionReward* row : chests) {
        FindOrAddRecord(player.S_missionRewardDatas, &S_MissionRewardData::rewardId, row->id)->rewardState =
            S_MissionRewardData::kLocked;
    }
}

void RestartDailyOffers(PlayerSaveData& player) {
    player.isShowGachaPopAd = true;
    player.dailySaleSaveDatas.dailySaleItemPurhcaseHistory.clear();
    player.quickPatrolGetCount = 0;
    player.adQuickPatrolGetCount = 0;
    player.shopBuyStaminaData.Init();
    player.dailyEventPlayCount = 0;
    player.dailyChallengePlayCount = 0;
    player.isAlreadyInitShopItem = false;
    player.isAlreadyObtainMonthlyPassItem = false;
}

void DrawDailyChallenge(PlayerSaveData& player) {
    const auto [buff, debuff] = DataBase::Inst->mSO_StageData.Get_RandomBuffDebuffData();
    if (buff) player.dailyChallenge_buff = buff->index;
    if (debuff) player.dailyChallenge_debuff = debuff->index;
}

}  // namespace

void SaveLoader::DataCheck_1DayParaInitialize() {
    if (!NtpDate::Inst) {
        Log("MtpData Ins is None...  => day,weeklyData is not Initialize");
        return;
    }
    const DateTime last = FromTickText(Player().dayParameterInitializeDate);
    const DateTime now = NtpDate::Now();
    // A stamp ahead of the clock waits for its own next day, so that the clock set back and on again pays no day twice;
    // one too far ahead to be anything but a wrong clock's has been brought back to now already.
    if (GetNextDayBoundary(last) > now) return;
    if (!AnalyticsManager::Inst) {
        Log("AnalyticsManager is missing, so the day is not reset");
        return;
    }

    // Both go by the one stamp: stored apart, a crash between them would skip the week for good.
    SaveTogether([&] {
        Save_DayDataInitialze();
        if (GetNearestDayOfWeek(last, DayOfWeek::Sunday) <= now) Save_WeeklyDataInitialze();
    });
}

void SaveLoader::Save_DayDataInitialze() {
    PlayerSaveData& player = Player();
    SaveTogether([&] {
        player.dayParameterInitializeDate = ToTickText(NtpDate::Now());
        SaveMission::Save7DayLoginCountUp(1);
        player.achieveStatistics.loginDays++;
        RestartMissions(player, MissionType::Mission_Daily, DataBase::Inst->mSO_Mission.Get_MissionReward_Daily());
        RestartDailyOffers(player);
        DrawDailyChallenge(player);
        Save();
    });
}

void SaveLoader::Save_WeeklyDataInitialze() {
    RestartMissions(Player(), MissionType::Mission_Weekly, DataBase::Inst->mSO_Mission.Get_MissionReward_Weekly());
    Save();
}

DateTime SaveLoader::GetNearestDayOfWeek(DateTime day, DayOfWeek wantDayOfWeek) {
    const int ahead = static_cast<int>(wantDayOfWeek) - static_cast<int>(day.Weekday());
    return day.AddDays((ahead + kDaysPerWeek) % kDaysPerWeek);
}

DateTime SaveLoader::GetNextDayBoundary(DateTime moment) { return moment.Date().AddDays(1).AddHours(kDayBoundaryHour); }

}  // namespace duskrun
