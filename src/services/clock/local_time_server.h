#pragma once

#include <chrono>

#include "services/clock/file_descriptor.h"
#include "services/clock/sntp_packet.h"
#include "services/clock/time_server_address.h"

namespace duskrun {

/// An SNTP responder on a free loopback port. It has no thread and no clock: its owner tells it when to answer and
/// with what time, which keeps runs that step faster than real time repeatable.
class LocalTimeServer {
public:
    /// Throws `std::system_error` when no loopback socket can be had.
    LocalTimeServer();

    const TimeServerAddress& Address() const { return address_; }

    /// Waits at most `patience` for one request and replies with `now`. Answers whether it did.
    bool AnswerOne(SntpTime now, std::chrono::milliseconds patience);

private:
    FileDescriptor sock_;
    TimeServerAddress address_;
};

}  // namespace duskrun
