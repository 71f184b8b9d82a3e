#pragma once

#include <memory>

#include "framework/singleton.h"
#include "services/analytics/service_event.h"

namespace duskrun {

/// The one way out for calls to outside services. It survives scene changes; without one, the calls go nowhere.
class ServiceReporter : public SingletonComponent<ServiceReporter> {
public:
    std::shared_ptr<EventSink> sink;

    static void Report(const ServiceEvent& event);

private:
    void OnSingletonAwake() override;
};

}  // namespace duskrun
