// The time server's reply: any 48 bytes give either no time, when the server has none, or a moment between 1968 and
// 2104 that the game's own server would send back in the same words.

#include <algorithm>
#include <cstring>

#include "engine/core/date_time.h"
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

    const DateTime utc = DateTime::From(1900, 1, 1) + TimeSpan{time->count()};
    FUZZ_CHECK(utc >= DateTime::From(1968, 1, 20) && utc < DateTime::From(2104, 2, 8));
    FUZZ_CHECK(ReadSntpTransmitTime(MakeSntpReply(*time)) == time);
    return 0;
}
