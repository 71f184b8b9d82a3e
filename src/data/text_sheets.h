#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace duskrun {

/// The files of `content/text`. Without one of them its labels would show nothing, so each must be there.
inline constexpr std::array<std::string_view, 15> kTextSheets = {
    "battle.csv", "cheats.csv", "equipment.csv", "equipment_screens.csv", "floor_mission.csv",
    "goals.csv",  "home.csv",   "missions.csv",  "prototype.csv",         "sample.csv",
    "shop.csv",   "skills.csv", "stages.csv",    "startup.csv",           "talents.csv",
};

/// Throws a TableError that names the first of them that is missing from the folder.
void CheckTextSheets(const std::filesystem::path& folder);

}  // namespace duskrun
