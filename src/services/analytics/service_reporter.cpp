/*
 * Passes an event straight on to the live instance's sink; lacking either, drops it.
 */
#include "services/analytics/service_reporter.h"

#include "engine/scene/node.h"

namespace duskrun {

void ServiceReporter::Report(const ServiceEvent& event) {
    if (Inst && Inst->sink) Inst->sink->Receive(event);
}

void ServiceReporter::OnSingletonAwake() { GetNode().KeepAcrossScenes(); }

}  // namespace duskrun
