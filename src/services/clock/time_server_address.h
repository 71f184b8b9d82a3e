#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace duskrun {

/// Where a time server listens.
struct TimeServerAddress {
    static constexpr std::uint16_t kSntpPort = 123;

    std::string host;
    std::uint16_t port = kSntpPort;

    /// Reads "HOST" or "HOST:PORT"; an IPv6 address with a port goes in brackets. Throws `std::invalid_argument`.
    static TimeServerAddress Parse(std::string_view text);
};

}  // namespace duskrun
