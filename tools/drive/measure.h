#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"

namespace duskrun {

/// The longest frame around one moment of play, drawing included.
struct Stall {
    std::string moment;
    FrameTime longest;
};

/// Launches on a fresh save, lets the bot play a whole run of the stage with the best gear and goes through every other
/// change of scene and a stamina catch-up after a month away, timing each frame by the wall clock.
std::vector<Stall> MeasureStalls(DriverOptions options, int stage);

/// The memory of the process after so many runs, in megabytes.
struct MemoryUse {
    int runs = 0;
    /// The most that was ever resident.
    double peak = 0;
    double resident = 0;
};

/// Lets the bot play whole runs of the stage with the best gear, home → battle → home in one launch, and reads the
/// memory after the second run and after the last.
std::vector<MemoryUse> MeasureMemory(DriverOptions options, int stage, int runs);

}  // namespace duskrun
