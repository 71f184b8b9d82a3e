#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace duskrun {

struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

using EventParameters = std::vector<EventParameter>;

/// One call to an outside service: analytics, the publisher, attribution or haptics.
struct ServiceEvent {
    std::string service;
    std::string name;
    EventParameters parameters;
};

/// Where the calls to outside services end up.
class EventSink {
public:
    virtual ~EventSink() = default;
    /// Never throws: play does not depend on a service.
    virtual void Receive(const ServiceEvent& event) = 0;
};

}  // namespace duskrun
