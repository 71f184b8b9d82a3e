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
    /// Each game is killed at a moment drawn between zero and this many seconds after it has loaded its save.
    double mostSeconds = 8;
    std::filesystem::path dataDir;
};

/// Plays and shops at random in a game of its own on `options.settings.dataDir` (which it prepares when `isFresh`),
/// and writes a line of JSON for the player's record each time the save on disk changes: first the record as it loaded,
/// then each stored one. Runs until it is killed, or until it finds a fault.
void ShopUntilKilled(DriverOptions options, bool isFresh);

/// Between two records that the shopper reported: the coins and gems gained in a write that takes rewards may not
/// exceed what the tables give for them, so that a pay written twice fails. Throws a `DriveError`. Gives how many of
/// those rewards pay coins or gems, and so were held to their rows.
int CheckPays(const nlohmann::json& before, const nlohmann::json& after, const std::vector<std::string>& newlyTaken,
              std::string_view when);

/// Starts `self` (this program) as a shopper again and again on one data folder and kills it at random moments. Each
/// relaunch must load the save, keep the progress of the last save the killed game wrote, and no save may mark a
/// reward taken without paying it in the same write, nor pay more coins or gems for it than its rows give. Throws a
/// `DriveError` at the first that does not; answers what was seen, with the events and torn lines of the journal.
nlohmann::ordered_json KillAndRelaunch(const std::filesystem::path& self, const KillOptions& options);

}  // namespace duskrun
