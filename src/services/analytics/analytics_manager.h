#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "framework/singleton.h"
#include "services/ads/reward_ad_type.h"
#include "services/analytics/service_event.h"

namespace duskrun {

/// What the level and revive events say about the run.
struct RunParameters {
    int stage = 0;
    int challengeLevel = 0;
    int heroLevel = 0;
    int endTime = 0;  ///< The stage timer, in seconds.
    int runsStarted = 0;
    int runsEnded = 0;
    int clearState = 0;  ///< 2 for a stage cleared before, 1 for one cleared now, else 0.
};

/// Sends the analytics service's standard events, each with the same description of the player ahead of its own
/// parameters. It survives scene changes, and no day reset runs without it.
class AnalyticsManager : public SingletonComponent<AnalyticsManager> {
public:
    void SendEvent_login() const;
    void SendEvent_select_content(RewardAdType rewardType) const;
    void SendEvent_view_promotion(RewardAdType rewardType) const;
    void SendEvent_begin_checkout() const;
    void SendEvent_purchase() const;
    void SendEvent_PurchaseMonthlyPass(const std::string& productID, int pre_gem, int gem, int pre_stamina,
                                       int stamina) const;
    void SendEvent_level_start(const RunParameters& run) const;
    void SendEvent_level_end(const RunParameters& run) const;
    void SendEvent_Revive_select_content(const RunParameters& run) const;
    void SendEvent_Revive_view_promotion(const RunParameters& run) const;

    /// The description of the player.
    static EventParameters GetAchievementParametersBase();
    static EventParameters GetAchievementParameters() { return GetAchievementParametersBase(); }

    /// Reads the clock as if it stood at +09:00, whatever the device's time zone.
    static std::int64_t ToUnixTime(DateTime local);
    /// Whole days from then to network time.
    static int CalcDiffDay(DateTime then);

private:
    void OnSingletonAwake() override;
};

}  // namespace duskrun
