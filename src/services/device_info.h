#pragma once

#include <string>

namespace duskrun::DeviceInfo {

/// The game's version, as the settings popup shows it and analytics reports it.
inline constexpr const char* kAppVersion = "1.0";

/// The same on every launch on this machine. It is a hash made for this game, from which the machine's own id cannot
/// be told.
const std::string& UniqueIdentifier();

bool IsSystemLanguageJapanese();

}  // namespace duskrun::DeviceInfo
