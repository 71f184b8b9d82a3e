// The time server's reply: any 48 bytes are either refused with a reason fit for the log, or taken as a moment between
// 1968 and 2104 that the game's own server would send back in the same words. Only a reply that echoes the request's
// nonce, from a synchronised server, is ever taken.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "services/clock/sntp_packet.h"

namespace {

std::uint64_t ReadOriginate(const duskrun::SntpPacket& reply) {
    std::uint64_t nonce = 0;
    for (size_t at = 24; at < 32; ++at) nonce = (nonce << 8) | reply[at];
    return nonce;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace duskrun;
    SntpPacket reply{};
    std::memcpy(reply.data(), data, std::min(size, reply.size()));

    // The request that this reply claims to answer, and one that it does not.
    const std::uint64_t nonce = ReadOriginate(reply);
    const SntpPacket request = MakeSntpRequest(nonce);
    FUZZ_CHECK(CheckSntpReply(MakeSntpRequest(nonce ^ 1), reply).has_value());

    const std::optional<std::string> refusal = CheckSntpReply(request, reply);
    const std::optional<SntpTime> time = ReadSntpTransmitTime(reply);
    const int leap = reply[0] >> 6, version = (reply[0] >> 3) & 7, mode = reply[0] & 7, stratum = reply[1];
    const bool isSound = mode == 4 && version >= 1 && version <= 4 && leap != 3 && stratum >= 1 && stratum <= 15;
    FUZZ_CHECK(refusal.has_value() != (isSound && time.has_value()));
    if (refusal) {
        FUZZ_CHECK(!refusal->empty());
        FUZZ_CHECK(std::all_of(refusal->begin(), refusal->end(), [](char c) { return c >= 0x20 && c < 0x7F; }));
    }

    const bool saysNothing = std::all_of(reply.begin() + 40, reply.end(), [](std::uint8_t byte) { return byte == 0; });
    FUZZ_CHECK(time.has_value() != saysNothing);
    if (!time) return 0;

    // The seconds field covers 2^32 seconds, from 2^31 seconds after 1900 on, and the fraction adds at most one more.
    const std::int64_t lowest = std::int64_t{1} << 31;
    const std::int64_t highest = lowest + (std::int64_t{1} << 32);
    const std::int64_t seconds = std::chrono::floor<std::chrono::seconds>(*time).count();
    FUZZ_CHECK(seconds >= lowest && seconds <= highest);
    // A fraction that rounds up to a whole second in the last second of 2104's era gives a moment that no reply can
    // say, as the seconds field wraps there; that second is left out.
    if (seconds < highest) {
        // The moment goes out unchanged,
        const SntpPacket ours = MakeSntpReply(*time, request);
        FUZZ_CHECK(ReadSntpTransmitTime(ours) == time);
        // and the game's own server passes the game's own checks.
        FUZZ_CHECK(!CheckSntpReply(request, ours));
    }
    return 0;
}
