#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

// The save keeps a moment in one of two forms, fixed for each field. Both take and give local time.

namespace duskrun {

/// Tick text names the instant, whatever the time zone: its UTC ticks, marked in the top bit, as a decimal number.
std::string ToTickText(DateTime local);
std::optional<DateTime> TryFromTickText(std::string_view text);
/// Throws `std::invalid_argument`.
DateTime FromTickText(std::string_view text);

/// Date text is what the clock showed, to the second: "2024/05/01 18:30:00".
std::string ToDateText(DateTime local);
/// Throws `std::invalid_argument`.
DateTime FromDateText(const std::string& text);

std::string DeviceNowDateText();
std::string NetworkNowDateText();
std::string EarliestDateText();

}  // namespace duskrun
