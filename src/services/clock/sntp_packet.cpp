/*
 * Builds, checks and reads 48-byte time packets. A request carries a random nonce in its transmit
 * field; the reply brings it back in its originate field, and the check compares the two. Times
 * travel as two big-endian 32-bit words, whole seconds and a binary fraction, and are converted to
 * and from 100 ns ticks. A reply should pass the check before its time is used. Refusal reasons
 * are plain text whose wording also decides how warnings are grouped.
 */
#include "services/clock/sntp_packet.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "engine/core/log.h"

namespace duskrun {
namespace {

// In bits 00 001 011: leap indicator 0, version 1, mode 3.
constexpr std::uint8_t kVersion1Client = 0x0B;
constexpr std::uint8_t kModeServer = 4;
constexpr int kLowestVersion = 1;
constexpr int kHighestVersion = 4;
constexpr int kLeapUnsynchronised = 3;
constexpr int kKissOfDeath = 0;
constexpr int kHighestStratum = 15;
constexpr int kServedStratum = 2;

constexpr size_t kStratumOffset = 1;
constexpr size_t kReferenceIdOffset = 12;
constexpr size_t kOriginateOffset = 24;
constexpr size_t kTransmitOffset = 40;
constexpr size_t kSecondsOffset = kTransmitOffset;
constexpr size_t kFractionOffset = kTransmitOffset + 4;
constexpr size_t kTimestampSize = 8;
// About 429.5 fraction units make one tick. One tick is written as 429 and reads back as 429 /
// 429.5, rounded to 1, so ticks survive the round trip.
constexpr double kFractionsPerTick = 4294967295.0 / SntpTime::period::den;

// The seconds field wraps in February 2036. Values that would lie before 1968 belong to the era after that.
constexpr std::int64_t kSecondsPerEra = std::int64_t{1} << 32;
// Seconds from half an era upwards are taken as they are, and lower ones are moved up by a whole
// era.
constexpr std::int64_t kFirstEraLowestSeconds = kSecondsPerEra / 2;

// Copied with memcpy, so the offset need not suit the alignment of a 32-bit word.
std::uint32_t ReadWord(const SntpPacket& packet, size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, &packet[offset], sizeof word);
    return ntohl(word);
}

// The cast keeps the low 32 bits, which drops the era from a seconds count beyond 2^32.
void WriteWord(SntpPacket& packet, size_t offset, std::int64_t value) {
    const std::uint32_t word = htonl(static_cast<std::uint32_t>(value));
    std::memcpy(&packet[offset], &word, sizeof word);
}

int LeapIndicator(const SntpPacket& packet) { return packet[0] >> 6; }
int Version(const SntpPacket& packet) { return (packet[0] >> 3) & 0x07; }
int Mode(const SntpPacket& packet) { return packet[0] & 0x07; }

bool HasSameTimestamp(const SntpPacket& a, size_t offsetA, const SntpPacket& b, size_t offsetB) {
    return std::equal(&a[offsetA], &a[offsetA] + kTimestampSize, &b[offsetB]);
}

/// A kiss code is four ASCII letters. Anything else is shown as hex, so that no stray byte reaches the log.
std::string KissCode(const SntpPacket& reply) {
    const auto* code = &reply[kReferenceIdOffset];
    if (std::all_of(code, code + 4, [](std::uint8_t byte) { return byte >= 0x20 && byte < 0x7F; })) {
        return fmt::format("\"{}\"", std::string(code, code + 4));
    }
    return fmt::format("0x{:08X}", ReadWord(reply, kReferenceIdOffset));
}

}  // namespace

SntpPacket MakeSntpRequest(std::uint64_t nonce) {
    SntpPacket request{kVersion1Client};
    WriteWord(request, kTransmitOffset, static_cast<std::int64_t>(nonce >> 32));
    WriteWord(request, kTransmitOffset + 4, static_cast<std::int64_t>(nonce & 0xFFFFFFFF));
    return request;
}

SntpPacket MakeSntpRequest() {
    std::random_device device;
    // A nonce of 0 is drawn again, since a reply with a blank originate field would match it.
    std::uint64_t nonce = 0;
    while (nonce == 0) nonce = (std::uint64_t{device()} << 32) | device();
    return MakeSntpRequest(nonce);
}

SntpPacket MakeSntpReply(SntpTime now, const SntpPacket& request) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    // The leap bits stay 0, which says synchronised. A version 1 request gives (1 << 3) | 4 =
    // 0x0C.
    SntpPacket reply{static_cast<std::uint8_t>((Version(request) << 3) | kModeServer)};
    reply[kStratumOffset] = kServedStratum;
    // Copied byte for byte, because CheckSntpReply compares the raw bytes with those of the
    // request.
    std::copy_n(&request[kTransmitOffset], kTimestampSize, &reply[kOriginateOffset]);
    const std::int64_t fraction = std::llround(static_cast<double>((now - seconds).count()) * kFractionsPerTick);
    WriteWord(reply, kSecondsOffset, seconds.count());
    // At the wrap of 2036 both words would be 0, which says that there is no time. The smallest fraction is far below
    // a tick, and reads back as the same moment.
    const bool wouldSayNoTime = seconds.count() % kSecondsPerEra == 0 && fraction == 0;
    WriteWord(reply, kFractionOffset, wouldSayNoTime ? 1 : fraction);
    return reply;
}

std::optional<std::string> CheckSntpReply(const SntpPacket& request, const SntpPacket& reply) {
    if (Mode(reply) != kModeServer) return fmt::format("it is in mode {}, not a server's", Mode(reply));
    if (Version(reply) < kLowestVersion || Version(reply) > kHighestVersion) {
        return fmt::format("its version {} is unknown", Version(reply));
    }
    // Checked before stratum, leap and time, so that a kiss code or a bad stratum is reported only
    // from a reply to this very request.
    if (!HasSameTimestamp(reply, kOriginateOffset, request, kTransmitOffset)) {
        return "it does not answer our request";
    }
    const int stratum = reply[kStratumOffset];
    if (stratum == kKissOfDeath) return fmt::format("the server sends the kiss code {}", KissCode(reply));
    if (stratum > kHighestStratum) return fmt::format("its stratum {} is not a synchronised one", stratum);
    if (LeapIndicator(reply) == kLeapUnsynchronised) return "its clock is not synchronised";
    // Guarantees that ReadSntpTransmitTime yields a value for a reply that is accepted.
    if (!ReadSntpTransmitTime(reply)) return "it gives no time";
    return std::nullopt;
}

std::optional<SntpTime> ReadSntpTransmitTime(const SntpPacket& reply) {
    // Held in 64 bits, so that adding an era cannot overflow. A field of 100 becomes 4294967396, a
    // moment 100 seconds after the wrap.
    std::int64_t seconds = ReadWord(reply, kSecondsOffset);
    const std::uint32_t fraction = ReadWord(reply, kFractionOffset);
    // Must come before the era is added, which would turn the zero seconds into a date in 2036.
    if (seconds == 0 && fraction == 0) return std::nullopt;
    if (seconds < kFirstEraLowestSeconds) seconds += kSecondsPerEra;
    // The highest fraction rounds to 10,000,000 ticks, a full second, which the addition carries
    // over.
    return std::chrono::seconds(seconds) + SntpTime(std::llround(fraction / kFractionsPerTick));
}

void RefusalWarnings::Warn(std::string_view reason) {
    // "it is in mode 4, not a client's" is cut to "it is in mode ". A reason without a digit or
    // quote is its own kind in full. Rewording a reason so that a figure comes earlier can merge
    // kinds that were apart.
    const std::string_view kind = reason.substr(0, reason.find_first_of("0123456789\""));
    if (kinds_.contains(kind)) return;
    kinds_.emplace(kind);
    LogWarning("{} is refused: {}; more of that kind are refused without a word", subject_, reason);
}

}  // namespace duskrun
