#pragma once

#include <filesystem>
#include <string_view>

#include "persistence/records/player_save_data.h"
#include "persistence/store/save_file.h"

namespace duskrun {

/// The player's record as the data folder holds it now. Throws a `DriveError` when it cannot be read whole, or when a
/// launch has set an unreadable save aside there.
PlayerSaveData StoredRecord(const std::filesystem::path& dataDir, const SaveFileSettings& settings);

/// Throws a `DriveError` naming the first balance of the record that is below zero.
void CheckNoNegativeBalance(const PlayerSaveData& record, std::string_view whose);

}  // namespace duskrun
