/*
 * Reads the stored save back from the disk and looks for negative balances. StoredRecord opens the
 * file itself and takes nothing from the record in memory, and the balance check accepts any
 * record, stored or loaded.
 */
#include "drive/save_check.h"

#include <fmt/format.h>

#include "drive/driver.h"
#include "persistence/records/record_text.h"
#include "persistence/save_loader.h"

namespace duskrun {

PlayerSaveData StoredRecord(const std::filesystem::path& dataDir, const SaveFileSettings& settings) {
    // Looked for first, because a record that loads now does not show that an earlier one was set
    // aside.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
            throw DriveError(fmt::format("A save was found unreadable and set aside as {}", entry.path().string()));
    }
    try {
        SaveFile file(dataDir / SaveLoader::path_playerData, settings);
        return FromRecordText<PlayerSaveData>(file.Read(SaveLoader::key_playerSaveData));
    } catch (const std::exception& error) {
        throw DriveError(fmt::format("The stored save does not load: {}", error.what()));
    }
}

void CheckNoNegativeBalance(const PlayerSaveData& record, std::string_view whose) {
    // Zero passes. A failure reads like "The stored count of item 3 is negative: -5", so `whose`
    // has to start the sentence.
    const auto check = [whose](int count, std::string_view what) {
        if (count < 0) throw DriveError(fmt::format("{} {} is negative: {}", whose, what, count));
    };
    for (const auto& stack : record.S_ItemDatas) check(stack->count, fmt::format("count of item {}", stack->itemId));
    for (const auto& stack : record.S_ItemDatas_ingamgeGet)
        check(stack->count, fmt::format("run loot of item {}", stack->itemId));
    check(record.dailyMissionPoint, "daily mission points");
    check(record.weeklyMissionPoint, "weekly mission points");
}

}  // namespace duskrun
