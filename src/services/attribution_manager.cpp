#include "services/attribution_manager.h"

#include "services/analytics/service_reporter.h"

namespace duskrun {
namespace {

/// The service's number for the Android platform's own store.
constexpr int kPlatformStore = 1;

}  // namespace

void AttributionManager::AttributionConnect() const {
    ServiceReporter::Report(
        {"attribution", "connect", {{"store_type", kPlatformStore}, {"has_app_key", appkey.empty() ? 0 : 1}}});
}

}  // namespace duskrun
