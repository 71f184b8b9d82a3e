// The time server's reply: any 48 bytes give either no time, when the server has none, or a moment between 1968 and
// 2104 that the game's own server would send back in the same words.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "services/clock/sntp_packet.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace duskrun;
    SntpPacket reply{};
    std::memcpy(reply.data(), data, std::min(size, reply.size()));

    const std::optional<SntpTime> time = ReadSntpTransmitTime(reply);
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
    if (seconds < highest) FUZZ_CHECK(ReadSntpTransmitTime(MakeSntpReply(*time)) == time);
    return 0;
}
