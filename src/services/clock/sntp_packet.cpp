#include "services/clock/sntp_packet.h"

#include <arpa/inet.h>

#include <cmath>
#include <cstring>

namespace duskrun {
namespace {

constexpr std::uint8_t kVersion1Client = 0x0B;
constexpr std::uint8_t kVersion1Server = 0x0C;
constexpr size_t kSecondsOffset = 40;
constexpr size_t kFractionOffset = 44;
constexpr double kFractionsPerTick = 4294967295.0 / SntpTime::period::den;

// The seconds field wraps in February 2036. Values that would lie before 1968 belong to the era after that.
constexpr std::int64_t kSecondsPerEra = std::int64_t{1} << 32;
constexpr std::int64_t kFirstEraLowestSeconds = kSecondsPerEra / 2;

std::uint32_t ReadWord(const SntpPacket& packet, size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, &packet[offset], sizeof word);
    return ntohl(word);
}

void WriteWord(SntpPacket& packet, size_t offset, std::int64_t value) {
    const std::uint32_t word = htonl(static_cast<std::uint32_t>(value));
    std::memcpy(&packet[offset], &word, sizeof word);
}

}  // namespace

SntpPacket MakeSntpRequest() { return {kVersion1Client}; }

SntpPacket MakeSntpReply(SntpTime now) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    SntpPacket reply{kVersion1Server};
    const std::int64_t fraction = std::llround(static_cast<double>((now - seconds).count()) * kFractionsPerTick);
    WriteWord(reply, kSecondsOffset, seconds.count());
    // At the wrap of 2036 both words would be 0, which says that there is no time. The smallest fraction is far below
    // a tick, and reads back as the same moment.
    const bool wouldSayNoTime = seconds.count() % kSecondsPerEra == 0 && fraction == 0;
    WriteWord(reply, kFractionOffset, wouldSayNoTime ? 1 : fraction);
    return reply;
}

std::optional<SntpTime> ReadSntpTransmitTime(const SntpPacket& reply) {
    std::int64_t seconds = ReadWord(reply, kSecondsOffset);
    const std::uint32_t fraction = ReadWord(reply, kFractionOffset);
    if (seconds == 0 && fraction == 0) return std::nullopt;
    if (seconds < kFirstEraLowestSeconds) seconds += kSecondsPerEra;
    return std::chrono::seconds(seconds) + SntpTime(std::llround(fraction / kFractionsPerTick));
}

}  // namespace duskrun
