#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/task/task.h"
#include "framework/singleton.h"
#include "services/ads/ad_service.h"
#include "services/ads/reward_ad_type.h"

namespace duskrun {

/// Stands between the screens and the advertising service: it keeps an ad loaded, and hands out the reward once an
/// ad has paid. It survives scene changes.
class AdManager : public SingletonComponent<AdManager>, private AdListener {
public:
    std::unique_ptr<AdService> service;
    std::string interstitialAdId = "test";
    std::string rewardAdId;
    std::string bannerAdId;

    /// A reward was asked for while no ad was loaded. The no-ads popup listens.
    Event<> noAdReady;

    bool IsRewardAdReady() const;
    /// Runs `action` on the frame after the ad pays, which it does at once for the holder of the super pass. A second
    /// call before then replaces the first, and an `owner` that is destroyed by then takes its action with it.
    void ShowRewardAd(const Object* owner, std::function<void()> action, RewardAdType placement);
    void ShowInterstitialAd();

    void InitializeInterstitialAds() { LoadInterstitial(); }
    void InitializeRewardedAds() { LoadRewardedAd(); }
    void InitializeBannerAds() { service->CreateBanner(bannerAdId); }
    void LoadInterstitial() { Load(AdFormat::Interstitial); }
    void LoadRewardedAd() { Load(AdFormat::Rewarded); }

private:
    void OnSingletonAwake() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnAdServiceInitialized() override;
    void OnAdNotification(AdFormat format, AdNotification notification) override;

    void Load(AdFormat format);
    Task<> LoadAgainLater(AdFormat format);

    int retryAttempt_ = 0;  ///< Failed loads of either format since the last good one.
    bool obtainReward_ = false;
    ObjectId rewardOwner_;
    std::function<void()> rewardAction_;
    RewardAdType rewardAdTypeID_ = RewardAdType::Continue;
};

}  // namespace duskrun
