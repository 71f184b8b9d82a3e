/*
 * Derives a stable, anonymous machine identifier by hashing, and reads the system language from
 * the locale variables.
 */
#include "services/device_info.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <span>

namespace duskrun::DeviceInfo {
namespace {

constexpr size_t kIdentifierBytes = 16;

std::string MakeIdentifier() {
    std::string machine;
    // The host id stands in when the file cannot be opened or holds no word.
    if (!(std::ifstream("/etc/machine-id") >> machine)) machine = std::to_string(gethostid());
    const std::string salted = "duskrun:" + machine;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest.data());
    // The first 16 digest bytes, at two hex digits each, give 32 characters.
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(kIdentifierBytes), ""));
}

}  // namespace

const std::string& UniqueIdentifier() {
    // Computed on the first call and kept for the life of the process.
    static const std::string identifier = MakeIdentifier();
    return identifier;
}

bool IsSystemLanguageJapanese() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // The first variable that is set and not empty decides alone: `LC_ALL=en_US` gives false
        // even with `LANG=ja_JP`.
        if (locale && *locale) return std::string_view(locale).starts_with("ja");
    }
    return false;
}

}  // namespace duskrun::DeviceInfo
