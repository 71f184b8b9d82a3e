#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

namespace duskrun {

using SntpPacket = std::array<std::uint8_t, 48>;

/// A moment as a time server tells it: the time since 1900-01-01 00:00 UTC, in the 100 ns ticks of `DateTime`.
using SntpTime = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

SntpPacket MakeSntpRequest();
SntpPacket MakeSntpReply(SntpTime now);

/// The reply's transmit time. None when it is zero, which is how a server says that it has no time to give.
std::optional<SntpTime> ReadSntpTransmitTime(const SntpPacket& reply);

}  // namespace duskrun
