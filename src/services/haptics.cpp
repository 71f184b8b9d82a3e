/*
 * Passes a medium impact on to `ServiceReporter` as a report.
 */
#include "services/haptics.h"

#include "services/analytics/service_reporter.h"

namespace duskrun::Haptics {

void MediumImpact() { ServiceReporter::Report({"haptics", "medium_impact", {}}); }

}  // namespace duskrun::Haptics
