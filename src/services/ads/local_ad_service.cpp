/*
 * Imitates an advertising service by notifying the listener inside the very call that caused the
 * event. A listener may therefore call Load again before Show has returned, as AdManager does on
 * Hidden. At most one ad per format is held, and the unit ids play no part in loading or showing.
 */
#include "services/ads/local_ad_service.h"

#include "services/analytics/service_reporter.h"

namespace duskrun {

void LocalAdService::Initialize(AdListener& adListener) {
    listener_ = &adListener;
    listener_->OnAdServiceInitialized();
}

void LocalAdService::Load(AdFormat format, const std::string& /*adUnitId*/) {
    if (failsToLoad) {
        // A failed load also drops an ad that was loaded earlier.
        loaded_.erase(format);
        Notify(format, AdNotification::LoadFailed);
        return;
    }
    loaded_.insert(format);
    Notify(format, AdNotification::Loaded);
}

bool LocalAdService::IsReady(AdFormat format, const std::string& /*adUnitId*/) const {
    return loaded_.contains(format);
}

void LocalAdService::Show(AdFormat format, const std::string& /*adUnitId*/) {
    // Taken out before any notification: a listener that reloads on Hidden would otherwise lose
    // its new ad here. An ad that fails to display is used up too.
    const bool wasLoaded = loaded_.erase(format) > 0;
    if (!wasLoaded || failsToDisplay) {
        Notify(format, AdNotification::DisplayFailed);
        return;
    }
    Notify(format, AdNotification::Displayed);
    if (format == AdFormat::Rewarded) Notify(format, AdNotification::RewardReceived);
    Notify(format, AdNotification::Hidden);
}

void LocalAdService::CreateBanner(const std::string& adUnitId) {
    ServiceReporter::Report({"ads", "banner_created", {{"ad_unit", adUnitId}}});
}

void LocalAdService::Notify(AdFormat format, AdNotification notification) {
    if (listener_) listener_->OnAdNotification(format, notification);
}

}  // namespace duskrun
