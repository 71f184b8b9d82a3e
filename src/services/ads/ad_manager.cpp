/*
 * Keeps ads loaded by answering the service's notifications: a failed load is tried again after a
 * wait, and a closed or undisplayed ad is followed by a new load. A paid reward only raises a
 * flag, which the next update takes down to run the stored action. The service must be set before
 * OnStart, which hands it this object as listener.
 */
#include "services/ads/ad_manager.h"

#include "engine/scene/node.h"
#include "persistence/save_loader.h"
#include "services/analytics/analytics_manager.h"

namespace duskrun {
namespace {

/// Retries wait 2, 4, 8 ... seconds, up to 2 to this power.
constexpr int kMostDoublings = 6;

}  // namespace

void AdManager::OnSingletonAwake() { GetNode().KeepAcrossScenes(); }

void AdManager::OnStart() { service->Initialize(*this); }

void AdManager::OnAdServiceInitialized() {
    Log("The advertising service is initialised");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
}

void AdManager::OnAdNotification(AdFormat format, AdNotification notification) {
    switch (notification) {
        case AdNotification::Loaded: retryAttempt_ = 0; break;
        case AdNotification::LoadFailed: LoadAgainLater(format); break;
        case AdNotification::DisplayFailed:
        case AdNotification::Hidden: Load(format); break;
        case AdNotification::RewardReceived: obtainReward_ = true; break;
        case AdNotification::Displayed:
        case AdNotification::Clicked:
        case AdNotification::RevenuePaid: break;
    }
}

void AdManager::Load(AdFormat format) {
    service->Load(format, format == AdFormat::Rewarded ? rewardAdId : interstitialAdId);
}

Task<> AdManager::LoadAgainLater(AdFormat format) {
    retryAttempt_++;
    // The first failure waits 2 seconds, the sixth 64, and so does each one after it. The count is
    // shared, so a good load of one format also shortens the next wait of the other.
    co_await DelaySeconds(1 << std::min(retryAttempt_, kMostDoublings));
    Load(format);
}

bool AdManager::IsRewardAdReady() const { return service->IsReady(AdFormat::Rewarded, rewardAdId); }

void AdManager::ShowRewardAd(const Object* owner, std::function<void()> action, RewardAdType placement) {
    // Returning here leaves an earlier request that is still waiting for its reward untouched.
    if (!IsRewardAdReady()) {
        noAdReady.Raise();
        return;
    }
    // The id is kept instead of the pointer, so that OnUpdate can ask whether the owner still
    // lives.
    rewardOwner_ = owner->Id();
    rewardAction_ = std::move(action);
    rewardAdTypeID_ = placement;
    if (SaveLoader::Inst->IsSuperPassActive()) {
        // Takes the same path through OnUpdate as a paid ad, and leaves the loaded ad unused.
        obtainReward_ = true;
    } else {
        service->Show(AdFormat::Rewarded, rewardAdId);
    }
}

void AdManager::ShowInterstitialAd() {
    if (service->IsReady(AdFormat::Interstitial, interstitialAdId)) {
        service->Show(AdFormat::Interstitial, interstitialAdId);
    }
}

void AdManager::OnUpdate() {
    // Clearing the flag first makes several payouts between two updates count as one.
    if (!std::exchange(obtainReward_, false)) return;
    const RewardAdType placement = rewardAdTypeID_;
    // Moved out before it runs, because the action may call ShowRewardAd again, which would
    // replace the function during its own call.
    const auto action = std::exchange(rewardAction_, nullptr);
    if (action && rewardOwner_.IsAlive()) action();

    // Counted even when the owner is gone and its action was dropped.
    SaveLoader::Inst->Save_AddRewardAdCount();
    // A revive reports itself, with the run's parameters.
    if (placement != RewardAdType::Continue) AnalyticsManager::Inst->SendEvent_view_promotion(placement);
}

}  // namespace duskrun
