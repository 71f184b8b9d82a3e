#pragma once

#include <filesystem>
#include <string>

#include "drive/driver.h"

namespace duskrun {

struct PlayResult {
    /// "clear", "death", "timeover" or "stuck".
    std::string result;
    int floor = 0;
    /// Of play, over all floors, without the screens that stop time.
    int seconds = 0;
    int kills = 0;
    int level = 0;
    /// Picked up in the run, before the clear's own reward: coins, pieces and blueprints.
    int coins = 0;
    int pieces = 0;
    int blueprints = 0;
    /// Seconds of play until the first level-up; -1 without one.
    int firstLevelUp = -1;
    /// The most enemies alive at once.
    int mostEnemies = 0;
    /// Sums up the whole course of the run, to tell whether two runs were the same.
    std::uint64_t hash = 0;
};

/// Lets the bot play the run that the driver is in, to its end. With a folder, it takes a picture now and then.
PlayResult PlayRun(Driver& driver, const std::filesystem::path& shots = {});

}  // namespace duskrun
