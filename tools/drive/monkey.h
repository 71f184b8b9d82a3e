#pragma once

#include <cstdint>
#include <functional>

#include "drive/driver.h"

namespace duskrun {

/// What a balance did over a monkey's play: the sum of its rises and of its falls.
struct Flow {
    long long earned = 0;
    long long spent = 0;
};

struct MonkeyResult {
    int taps = 0;
    Flow coins;
    Flow gems;
    /// For two minutes there was neither a button within reach nor a run to steer.
    bool stuck = false;
};

/// Taps buttons, drags and moves the clock on at random, for so many minutes of frames, and calls `onStep` after
/// each action. Throws a `DriveError` when a balance falls below zero, or when the stored save does not load before
/// a clock jump or in a relaunch at the end.
MonkeyResult RunMonkey(Driver& driver, double minutes, std::uint32_t seed, const std::function<void()>& onStep = {});

}  // namespace duskrun
