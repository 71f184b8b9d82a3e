#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace duskrun {

struct KillOptions {
    int kills = 10;
    std::uint32_t seed = 1;
    /// Each game is killed within its first this many saves after it has loaded: in the middle of one, or a drawn
    /// number of frames after one.
    int mostSaves = 40;
    std::filesystem::path dataDir;
};

/// When a shopper kills itself, in its own work from the moment it starts to shop: either at a step of its writes of
/// the save, or so many frames after so many saves.
struct KillMoment {
    /// Each save takes `kStepsOfASave`: half the file written, all of it, the file replaced, and so for its backup.
    static constexpr int kStepsOfASave = 6;

    /// Counted from 1; 0 for none.
    int step = 0;
    int saves = 0;
    /// Counted from 1; 0 for none.
    int frames = 0;
};

/// Plays and shops at random in a game of its own on `options.settings.dataDir` (which it prepares when `isFresh`),
/// and writes a line of JSON for the player's record each time the save on disk changes: first the record as it loaded,
/// then each stored one. Kills itself with SIGKILL at `moment`; throws a `DriveError` when it finds a fault first, or
/// when it has played for an hour without coming to that moment.
void ShopUntilKilled(DriverOptions options, bool isFresh, const KillMoment& moment);

/// Between two records that the shopper reported: the coins and gems gained in a write that takes rewards may not
/// exceed what the tables give for them, so that a pay written twice fails. Throws a `DriveError`. Gives how many of
/// those rewards pay coins or gems, and so were held to their rows.
int CheckPays(const nlohmann::json& before, const nlohmann::json& after, const std::vector<std::string>& newlyTaken,
              std::string_view when);

/// Starts `self` (this program) as a shopper again and again on one data folder, each time to be killed at a moment
/// drawn from `options.seed`, half of them in the middle of a save. The seed decides what each game does. Each
/// relaunch must load the save, keep the progress of the last save the killed game wrote, and no save may mark a
/// reward taken without paying it in the same write, nor pay more coins or gems for it than its rows give. Throws a
/// `DriveError` at the first that does not; answers what was seen, with the events and torn lines of the journal.
nlohmann::ordered_json KillAndRelaunch(const std::filesystem::path& self, const KillOptions& options);

}  // namespace duskrun
