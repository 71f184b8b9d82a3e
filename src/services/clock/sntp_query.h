#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "services/clock/sntp_packet.h"
#include "services/clock/time_server_address.h"

namespace duskrun {

/// One question to a time server, asked on a worker thread with a socket and a buffer of its own.
/// Destroying the query ends the worker.
class SntpQuery {
public:
    explicit SntpQuery(TimeServerAddress server);
    ~SntpQuery();

    /// Whether the query has ended, with an answer or without. Waits at most `patience` for that.
    bool IsFinished(std::chrono::milliseconds patience = {}) const;

    /// The server's time, once the query has ended. Throws what went wrong instead.
    SntpTime TakeAnswer();

private:
    class Exchange;

    std::shared_ptr<Exchange> exchange_;
    std::future<SntpTime> answer_;
    std::thread worker_;
};

}  // namespace duskrun
