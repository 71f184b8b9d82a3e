/*
 * Supplies time, date, zone offset and seed, from the system or from a clock moved by hand.
 * SetCurrent does not take ownership, so a clock has to be replaced or cleared with null before it
 * is destroyed.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>
#include <random>
#include <utility>

namespace duskrun {
namespace {

std::atomic<Clock*> currentClock = nullptr;

}  // namespace

Clock& Clock::Current() {
    static SystemClock system;
    // Read once, so that the test and the use see the same pointer even if another thread sets it
    // in between.
    Clock* clock = currentClock;
    return clock ? *clock : system;
}

void Clock::SetCurrent(Clock* clock) { currentClock = clock; }

float SystemClock::BeginFrame() {
    const double now = RealSeconds();
    // Subtracted as doubles: ten days after boot, floats lie 0.0625 seconds apart, more than a
    // frame.
    return static_cast<float>(now - std::exchange(lastFrame_, now));
}

double SystemClock::RealSeconds() const {
    // Unlike the steady clock, this one goes on while the device sleeps.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
    std::tm local{};
    // This is the offset in force at that moment, summer time included, or 0 if the conversion
    // fails.
    return localtime_r(&seconds, &local) ? TimeSpan{local.tm_gmtoff * TimeSpan::kTicksPerSecond} : TimeSpan{};
}

std::uint32_t SystemClock::Seed() const { return std::random_device{}(); }

void ManualClock::Jump(TimeSpan span) {
    utcTicks_ += span.ticks;
    // A jump back moves the date alone, since real time must not fall.
    if (span.ticks > 0) realTicks_ += span.ticks;
}

float ManualClock::BeginFrame() {
    Jump(TimeSpan::FromSeconds(frameSeconds));
    return frameSeconds;
}

}  // namespace duskrun
