// The time server's setting, HOST[:PORT]. Either an address comes out or std::invalid_argument. An address names a
// host that the resolver reads as written (no NUL, blank or control character, no bracket left), and written back as
// HOST:PORT it reads as the same address.

#include <stdexcept>
#include <string>

#include "fuzz/fuzz_check.h"
#include "services/clock/time_server_address.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using duskrun::TimeServerAddress;
    TimeServerAddress address;
    try {
        address = TimeServerAddress::Parse(duskrun::fuzz::AsText(data, size));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    FUZZ_CHECK(!address.host.empty() && address.port != 0);
    for (const char character : address.host) {
        const auto byte = static_cast<unsigned char>(character);
        FUZZ_CHECK(byte > ' ' && byte != 0x7F && character != '[' && character != ']');
    }
    const bool isIpv6 = address.host.find(':') != std::string::npos;
    const std::string written = (isIpv6 ? "[" + address.host + "]" : address.host) + ":" + std::to_string(address.port);
    const TimeServerAddress again = TimeServerAddress::Parse(written);
    FUZZ_CHECK(again.host == address.host && again.port == address.port);
    return 0;
}
