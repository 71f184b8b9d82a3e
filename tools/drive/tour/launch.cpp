#include "drive/tour.h"
#include "drive/tour/areas.h"
#include "services/ads/ad_manager.h"
#include "services/ads/local_ad_service.h"
#include "services/clock/local_time_server.h"

namespace duskrun {

void TourLaunch(Tour& tour) {
    // A server that never answers keeps the title up, and then brings the error.
    const LocalTimeServer silentServer;
    tour.LaunchSettings().timeServer = fmt::format("{}:{}", silentServer.Address().host, silentServer.Address().port);
    Driver& driver = tour.Launch();
    tour.Shot("title");

    AdManager& ads = *AdManager::Inst;
    dynamic_cast<LocalAdService&>(*ads.service).failsToLoad = true;
    ads.LoadRewardedAd();
    ads.ShowRewardAd(&ads, [] {}, RewardAdType::FreeCoin);
    tour.Shot("no_ads");
    driver.Tap("Close");
    driver.UntilGone("NoAds");

    driver.Until("NetworkError");
    tour.Shot("network_error");
}

}  // namespace duskrun
