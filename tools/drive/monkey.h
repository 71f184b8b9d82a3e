#pragma once

#include <cstdint>

#include "drive/driver.h"

namespace duskrun {

struct MonkeyResult {
    int taps = 0;
    /// For two minutes there was neither a button within reach nor a run to steer.
    bool stuck = false;
};

/// Taps buttons, drags and moves the clock on at random, for so many minutes of frames.
/// Throws when a count in the player's wallet falls below zero.
MonkeyResult RunMonkey(Driver& driver, double minutes, std::uint32_t seed);

}  // namespace duskrun
