#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/date_time.h"

namespace duskrun {

/// The one source of all that differs from launch to launch: frame time, real time, the date, the time zone and the
/// random seed. The dates and real time may be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// The clock of the running `World`, or the system's while there is none.
    static Clock& Current();
    static void SetCurrent(Clock* clock);

    /// Starts a frame, and answers the seconds since the last one.
    virtual float BeginFrame() = 0;
    /// Seconds from some fixed moment. They never go back, whatever is done to the date.
    virtual double RealSeconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// How far the device's time zone is ahead of UTC at that moment.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
    virtual std::uint32_t Seed() const = 0;

    DateTime ToLocal(DateTime utc) const { return utc + UtcOffset(utc); }
    /// What the device's clock shows.
    DateTime Now() const { return ToLocal(UtcNow()); }
};

class SystemClock final : public Clock {
public:
    float BeginFrame() override;
    double RealSeconds() const override;
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
    std::uint32_t Seed() const override;

private:
    double lastFrame_ = RealSeconds();
};

/// A clock that moves only by frames and by `Jump`, for tests and for driving the game.
class ManualClock final : public Clock {
public:
    float frameSeconds = 1.0f / 60;
    TimeSpan utcOffset;
    std::uint32_t seed = 1;

    /// Lets time pass between two frames, as when the phone lies in a pocket.
    void Jump(TimeSpan span);
    /// Sets the date without any time passing.
    void SetUtcNow(DateTime utc) { utcTicks_ = utc.ticks; }

    float BeginFrame() override;
    double RealSeconds() const override { return TimeSpan{realTicks_}.TotalSeconds(); }
    DateTime UtcNow() const override { return {utcTicks_}; }
    TimeSpan UtcOffset(DateTime) const override { return utcOffset; }
    std::uint32_t Seed() const override { return seed; }

private:
    std::atomic<std::int64_t> realTicks_ = 0;
    std::atomic<std::int64_t> utcTicks_ = DateTime::From(2026, 3, 3, 12).ticks;  // a Tuesday noon, far from any reset
};

}  // namespace duskrun
