/*
 * Represents moments and lengths of time as 64-bit tick counts, so that adding, subtracting and
 * comparing are plain integer work. The difference of two DateTimes is a TimeSpan, and a TimeSpan
 * moves a DateTime. The time of day comes from the ticks by division and remainder, while year,
 * month and day need the calendar. Two moments have to be in the same zone for a comparison or
 * difference to mean anything.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace duskrun {

/// A length of time, in ticks of 100 ns. Its whole parts truncate toward zero.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
    static constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
    // This is 864,000,000,000, too much for 32 bits.
    static constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

    std::int64_t ticks = 0;

    // These factories drop a fraction of a tick: 0.00015 milliseconds are 1.5 ticks and become 1.
    static constexpr TimeSpan FromMilliseconds(double n) { return {std::int64_t(n * kTicksPerMillisecond)}; }
    static constexpr TimeSpan FromSeconds(double n) { return {std::int64_t(n * kTicksPerSecond)}; }
    static constexpr TimeSpan FromMinutes(double n) { return {std::int64_t(n * kTicksPerMinute)}; }
    static constexpr TimeSpan FromHours(double n) { return {std::int64_t(n * kTicksPerHour)}; }
    static constexpr TimeSpan FromDays(double n) { return {std::int64_t(n * kTicksPerDay)}; }

    // Days does not wrap, but the smaller parts do: 36 hours have Days 1 and Hours 12, while
    // TotalHours is 36. For -36 hours the parts are -1 and -12.
    constexpr int Days() const { return int(ticks / kTicksPerDay); }
    constexpr int Hours() const { return int(ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return int(ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return int(ticks / kTicksPerSecond % 60); }
    constexpr double TotalDays() const { return double(ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return double(ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return double(ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return double(ticks) / kTicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

// Weekday casts a number to this type, so Sunday has to stay 0 and the order has to hold.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment of the calendar, in ticks of 100 ns from the start of year 1. It does not know its time zone.
struct DateTime {
    std::int64_t ticks = 0;

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // 719,162 days lie between 1 January of year 1 and 1 January 1970.
    static constexpr DateTime UnixEpoch() { return {719'162 * TimeSpan::kTicksPerDay}; }

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return int(ticks / TimeSpan::kTicksPerMillisecond % 1000); }
    // Day 0 is a Monday, hence the 1. UnixEpoch gives 719163 % 7 = 4, a Thursday.
    constexpr DayOfWeek Weekday() const { return DayOfWeek((ticks / TimeSpan::kTicksPerDay + 1) % 7); }
    // Expects ticks of 0 or more; below that the remainder is negative, and Date would land on the
    // later midnight.
    constexpr TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
    /// Midnight at the start of the day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    // A day is a flat 24 hours, whatever the local clocks do, and fractions count: 1.5 adds 36
    // hours.
    constexpr DateTime AddDays(double n) const { return *this + TimeSpan::FromDays(n); }
    constexpr DateTime AddHours(double n) const { return *this + TimeSpan::FromHours(n); }
    constexpr DateTime AddMinutes(double n) const { return *this + TimeSpan::FromMinutes(n); }
    constexpr DateTime AddSeconds(double n) const { return *this + TimeSpan::FromSeconds(n); }

    constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace duskrun
