#include "services/clock/time_server_address.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace duskrun {

TimeServerAddress TimeServerAddress::Parse(std::string_view text) {
    TimeServerAddress address;
    std::string_view host = text;
    bool portIsValid = true;

    // A bare IPv6 address has several colons and no port.
    if (std::ranges::count(text, ':') == 1 || text.find("]:") != std::string_view::npos) {
        const size_t colon = text.rfind(':');
        host = text.substr(0, colon);
        const char* end = text.data() + text.size();
        const auto parsed = std::from_chars(text.data() + colon + 1, end, address.port);
        portIsValid = parsed.ec == std::errc{} && parsed.ptr == end && address.port != 0;
    }
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    // The resolver would read a name with a NUL in it only up to there, and no name holds a blank or a bracket.
    const bool hostIsWritable = std::ranges::none_of(host, [](char character) {
        const auto byte = static_cast<unsigned char>(character);
        return byte <= ' ' || byte == 0x7F || character == '[' || character == ']';
    });

    if (host.empty() || !hostIsWritable || !portIsValid) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a time server: give HOST, HOST:PORT (1-65535) or \"local\"", text));
    }
    address.host = host;
    return address;
}

}  // namespace duskrun
