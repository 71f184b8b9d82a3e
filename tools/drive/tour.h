#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drive/driver.h"

namespace duskrun {

struct TourOptions {
    std::filesystem::path out;
    /// "en" or "ja".
    std::string language = "en";
    /// One area; empty for all.
    std::string only;
};

/// The visit to one area of the game. A stop function launches the game, walks from screen to screen as a player would
/// and takes a picture of each.
class Tour {
public:
    Tour(DriverOptions driverOptions, TourOptions options, std::string area);

    /// What this area's launches start with.
    Settings& LaunchSettings() { return driverOptions_.settings; }
    /// Launches the game in the tour's language, in this scene or else in its first, on a new save. An earlier launch
    /// is quit. With a data folder, the save is kept in its subfolder named after the area, which each launch empties;
    /// one that another game holds is refused and left as it is.
    /// `prepare` runs before the scene is loaded.
    Driver& Launch(std::string scene = "", std::function<void()> prepare = {});
    /// Lets entrances finish, and writes `<area>_<name>.png`. Two stops of an area may not share a name.
    void Shot(std::string_view name, float settleSeconds = 0.6f);

    int ShotCount() const { return static_cast<int>(names_.size()); }

private:
    DriverOptions driverOptions_;
    TourOptions options_;
    std::string area_;
    std::optional<Driver> driver_;
    std::set<std::string, std::less<>> names_;
};

/// How many pictures an area took, in the order of the tour.
using TourCounts = std::vector<std::pair<std::string, int>>;

/// Visits the areas and answers how many pictures were taken, and how many each area took into `byArea`. An area
/// that fails is a fault, and the tour goes on.
int RunTour(const DriverOptions& driverOptions, const TourOptions& options, TourCounts* byArea = nullptr);

}  // namespace duskrun
