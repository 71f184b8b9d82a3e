#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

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

    /// From now on answers the socket at this loopback port alone, which is to ask only after this. Any process on the
    /// machine can send to the server's port; what others sent, then or earlier, is refused. Throws
    /// `std::system_error`.
    void AnswerOnly(std::uint16_t clientPort);

    /// Waits at most `patience` for one request and replies with `now`. Answers whether it did. Datagrams that are no
    /// request, or that come from anyone but the client it answers only, are dropped on the way.
    bool AnswerOne(SntpTime now, std::chrono::milliseconds patience);

private:
    FileDescriptor sock_;
    TimeServerAddress address_;
    std::optional<std::uint16_t> clientPort_;
    RefusalWarnings refusals_{"A datagram to the local time server"};
};

/// The game's side of its exchange with a `LocalTimeServer`: a loopback socket that only that server can reach, and
/// that server answers alone. Nothing in it waits.
class LocalTimeClient {
public:
    /// Throws `std::system_error` when no loopback socket can be had.
    explicit LocalTimeClient(LocalTimeServer& server);

    /// Sends a new request; an answer to an earlier one is refused from now on. Throws `std::system_error`.
    void Ask();
    /// Whether a request is still unanswered.
    bool IsWaiting() const { return request_.has_value(); }
    /// The answer to the last request, when it is there. Throws `std::system_error`, and waits no more, when nothing
    /// can be received.
    std::optional<SntpTime> TakeAnswer();

private:
    FileDescriptor sock_;
    std::optional<SntpPacket> request_;
    RefusalWarnings refusals_{"A reply from the local time server"};
};

}  // namespace duskrun
