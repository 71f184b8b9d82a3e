#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
    /// Launches the game in the tour's language, in this scene or else in its first. An earlier launch is quit.
    /// `prepare` runs before the scene is loaded.
    Driver& Launch(std::string scene = "", std::function<void()> prepare = {});
    /// Lets entrances finish, and writes `<area>_<name>.png`.
    void Shot(std::string_view name, float settleSeconds = 0.6f);

    int ShotCount() const { return shotCount_; }

private:
    DriverOptions driverOptions_;
    TourOptions options_;
    std::string area_;
    std::optional<Driver> driver_;
    int shotCount_ = 0;
};

/// Visits the areas and answers how many pictures were taken. An area that fails is a fault, and the tour goes on.
int RunTour(const DriverOptions& driverOptions, const TourOptions& options);

}  // namespace duskrun
