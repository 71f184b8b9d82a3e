/*
 * Converts between calendar fields and ticks by way of the days since 1970.
 */
#include "engine/core/date_time.h"

#include <chrono>

namespace duskrun {
namespace {

std::chrono::year_month_day CalendarDay(DateTime moment) {
    // Midnight makes the difference whole days: 18:00 on 31 December 1969 lies 6 hours before the
    // epoch and would truncate to day 0, but its midnight is day -1.
    return std::chrono::sys_days(std::chrono::days((moment.Date() - DateTime::UnixEpoch()).Days()));
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    // The time fields are not checked but carried over: hour 25 is 1:00 on the next day.
    const std::int64_t seconds = ((date.time_since_epoch().count() * 24 + hour) * 60 + minute) * 60 + second;
    return UnixEpoch() + TimeSpan{seconds * TimeSpan::kTicksPerSecond};
}

int DateTime::Year() const { return int(CalendarDay(*this).year()); }
int DateTime::Month() const { return int(unsigned(CalendarDay(*this).month())); }
int DateTime::Day() const { return int(unsigned(CalendarDay(*this).day())); }

}  // namespace duskrun
