/*
 * Turns local moments into the two text forms of the save and back. Tick text goes through UTC
 * both ways, so after a change of time zone it still names the same instant, shown at another
 * local time. Date text carries no zone and is checked by printing the parsed moment again.
 */
#include "persistence/stored_dates.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "engine/core/clock.h"
#include "services/clock/ntp_date.h"

namespace duskrun {
namespace {

constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;
// Clears bit 62 as well as the mark.
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
constexpr int kYearAfterLast = 10000;
constexpr int kDateFieldCount = 6;

DateTime ToUtc(DateTime local) {
    // The offset is known by UTC moment, so a first guess finds the right side of a daylight-saving change.
    const Clock& clock = Clock::Current();
    // Say the offset goes from +1 to +2 at 01:00 UTC. Local 01:30, looked up as if it were UTC,
    // gives +2 and the guess 23:30; the offset there is +1, so the answer is 00:30 UTC.
    return local - clock.UtcOffset(local - clock.UtcOffset(local));
}

}  // namespace

std::string ToTickText(DateTime local) {
    // Ticks below 0 would have their high bits set, and the mask would read them back as another
    // moment. The mark is the sign bit, so the text is a negative number: 1 tick becomes
    // "-9223372036854775807".
    const std::int64_t ticks = std::max<std::int64_t>(ToUtc(local).ticks, 0);
    return std::to_string(static_cast<std::int64_t>(kLocalMark | static_cast<std::uint64_t>(ticks)));
}

std::optional<DateTime> TryFromTickText(std::string_view text) {
    std::int64_t stored = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, stored);
    // The number must fill the whole text: empty text, trailing characters and overflow are all
    // refused.
    if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;

    const DateTime utc{static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) & kTicksMask)};
    if (utc >= DateTime::From(kYearAfterLast, 1, 1)) return std::nullopt;
    // Behind UTC, the first hours would otherwise fall before the earliest date.
    return std::max(Clock::Current().ToLocal(utc), DateTime{});
}

DateTime FromTickText(std::string_view text) {
    if (const auto moment = TryFromTickText(text)) return *moment;
    throw std::invalid_argument(fmt::format("\"{}\" is not a stored moment", text));
}

std::string ToDateText(DateTime local) {
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", local.Year(), local.Month(), local.Day(), local.Hour(),
                       local.Minute(), local.Second());
}

DateTime FromDateText(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const int fields =
        std::sscanf(text.c_str(), "%4d/%2d/%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    if (fields == kDateFieldCount) {
        // A field out of its range does not come back the same.
        const DateTime moment = DateTime::From(year, month, day, hour, minute, second);
        // This also refuses short fields: "2024/5/1 18:30:00" parses, but prints as "2024/05/01
        // 18:30:00".
        if (ToDateText(moment) == text) return moment;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a stored date", text));
}

std::string DeviceNowDateText() { return ToDateText(Clock::Current().Now()); }

std::string NetworkNowDateText() { return ToDateText(NtpDate::Now()); }

std::string EarliestDateText() { return ToDateText(DateTime{}); }

}  // namespace duskrun
