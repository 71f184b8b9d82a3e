/*
 * Builds the analytics events and hands them to ServiceReporter. The public senders choose a name
 * and their own parameters, and Send puts a freshly read description of the player in front.
 * Nothing is cached, so an event shows the save as it stands at that moment, and SaveLoader must
 * exist before the first one is sent.
 */
#include "services/analytics/analytics_manager.h"

#include <cstdlib>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "persistence/save_loader.h"
#include "services/analytics/service_reporter.h"
#include "services/clock/ntp_date.h"
#include "services/device_info.h"

namespace duskrun {
namespace {

constexpr TimeSpan kReportingZoneOffset = TimeSpan::FromHours(9);
constexpr const char* kSuperPassCode = "month_card_2";

// Appends without looking for duplicates, so names must differ between the two lists. The event
// journal keys parameters by name, and there a repeated one would keep only the later value.
EventParameters Joined(EventParameters first, const EventParameters& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Sends the enum's number, 4 for FreeCoin, so renumbering RewardAdType changes what is reported.
EventParameters Describe(RewardAdType placement) { return {{"ad_position", static_cast<int>(placement)}}; }

EventParameters Describe(const RunParameters& run) {
    return {{"in_stage", run.stage},           {"in_stage_lv", run.challengeLevel}, {"in_lv", run.heroLevel},
            {"in_end_time", run.endTime},      {"stage_start", run.runsStarted},    {"stage_end", run.runsEnded},
            {"in_stage_clear", run.clearState}};
}

void Send(const char* name, const EventParameters& own = {}) {
    ServiceReporter::Report({"analytics", name, Joined(AnalyticsManager::GetAchievementParametersBase(), own)});
}

}  // namespace

void AnalyticsManager::OnSingletonAwake() { GetNode().KeepAcrossScenes(); }

void AnalyticsManager::SendEvent_login() const { Send("login"); }

void AnalyticsManager::SendEvent_select_content(RewardAdType rewardType) const {
    Send("select_content", Describe(rewardType));
}

void AnalyticsManager::SendEvent_view_promotion(RewardAdType rewardType) const {
    Send("view_promotion", Describe(rewardType));
}

void AnalyticsManager::SendEvent_begin_checkout() const { Send("begin_checkout"); }

void AnalyticsManager::SendEvent_purchase() const { Send("purchase"); }

void AnalyticsManager::SendEvent_PurchaseMonthlyPass(const std::string& productID, int pre_gem, int gem,
                                                     int pre_stamina, int stamina) const {
    // Every product id other than kSuperPassCode is reported as pass 1.
    Send("purchase", {{"monthly_pass", productID == kSuperPassCode ? 2 : 1},
                      {"pre_gem", pre_gem},
                      {"gem", gem},
                      {"pre_stamina", pre_stamina},
                      {"stamina", stamina}});
}

void AnalyticsManager::SendEvent_level_start(const RunParameters& run) const { Send("level_start", Describe(run)); }

void AnalyticsManager::SendEvent_level_end(const RunParameters& run) const { Send("level_end", Describe(run)); }

void AnalyticsManager::SendEvent_Revive_select_content(const RunParameters& run) const {
    Send("select_content", Joined(Describe(RewardAdType::Continue), Describe(run)));
}

// Carries ad_position 1 ahead of the run's fields. AdManager leaves Continue out of its own
// view_promotion, since it does not have these run parameters.
void AnalyticsManager::SendEvent_Revive_view_promotion(const RunParameters& run) const {
    Send("view_promotion", Joined(Describe(RewardAdType::Continue), Describe(run)));
}

EventParameters AnalyticsManager::GetAchievementParametersBase() {
    SaveLoader& save = *SaveLoader::Inst;
    const PlayerSaveData& player = save.Player();
    const DateTime installed = save.Get_InstallTime();
    return {{"uid", DeviceInfo::UniqueIdentifier()},
            {"reward_count", save.Get_TotalRewardAdPlayCount()},
            {"max_stage", save.GetMaxStageClearData() + 1},
            {"out_lv", player.rank},
            {"out_atk", save.Get_PlayerATK()},
            {"out_hp", save.Get_PlayerHP()},
            {"out_evolve", player.talentLevel},
            {"out_evolve2", player.SPTalentLevel},
            {"device_time", ToUnixTime(Clock::Current().Now())},
            {"version", std::strtod(DeviceInfo::kAppVersion, nullptr)},  // "1.2.3" is sent as 1.2
            {"device_install", ToUnixTime(installed)},
            {"elapsed_date", CalcDiffDay(installed)}};
}

std::int64_t AnalyticsManager::ToUnixTime(DateTime local) {
    // The device's own offset plays no part: a clock showing 2024/05/01 18:30:00 is taken as 09:30
    // UTC and gives 1714555800 in any zone. Parts of a second are dropped.
    return (local - kReportingZoneOffset - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
}

// Counts full spans of 24 hours, not changes of date: from 23:00 to 01:00 the next day is 0, and
// 47 hours are 1. A moment later than network time does not give a positive count.
int AnalyticsManager::CalcDiffDay(DateTime then) { return (NtpDate::Now() - then).Days(); }

}  // namespace duskrun
