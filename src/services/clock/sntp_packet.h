#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace duskrun {

using SntpPacket = std::array<std::uint8_t, 48>;

/// A moment as a time server tells it: the time since 1900-01-01 00:00 UTC, in the 100 ns ticks of `DateTime`.
using SntpTime = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A request whose transmit time is `nonce`, a number that a true reply gives back and that no one else can guess.
SntpPacket MakeSntpRequest(std::uint64_t nonce);
/// A request with a fresh random nonce.
SntpPacket MakeSntpRequest();
/// A server's answer to `request`: synchronised, at stratum 2, in the request's version.
SntpPacket MakeSntpReply(SntpTime now, const SntpPacket& request);

/// Why `reply` cannot be taken as the answer to `request`, or none when it can.
std::optional<std::string> CheckSntpReply(const SntpPacket& request, const SntpPacket& reply);

/// Warns of refused datagrams once for each kind of refusal, so that a flood of them takes one line. The kind is the
/// reason up to its first figure or quote: "it holds 47 bytes" and "it holds 3 bytes" are of one kind.
class RefusalWarnings {
public:
    /// `subject` names what is refused, as in "A reply from the time server".
    explicit RefusalWarnings(std::string subject) : subject_(std::move(subject)) {}

    void Warn(std::string_view reason);

private:
    std::string subject_;
    std::set<std::string, std::less<>> kinds_;
};

/// The reply's transmit time. None when it is zero, which is how a server says that it has no time to give.
std::optional<SntpTime> ReadSntpTransmitTime(const SntpPacket& reply);

}  // namespace duskrun
