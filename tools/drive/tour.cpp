#include "drive/tour.h"

#include <fmt/ranges.h>

#include <cstdlib>

#include "drive/tour/areas.h"
#include "engine/core/folder_lock.h"
#include "engine/ui/localization.h"

namespace duskrun {
namespace {

namespace fs = std::filesystem;

/// Empties the folder for a new save, holding it meanwhile: a game that plays there keeps its save, and the launch is
/// refused. The lock file stays, as a program that opened it before its removal and one that made it anew could both
/// hold the folder. The lock goes before the launch takes it.
void EmptyForANewSave(const fs::path& folder) {
    // A link or a file at the name goes, never what a link points to, which may be another game's folder.
    const fs::file_status standing = fs::symlink_status(folder);
    if (fs::exists(standing) && !fs::is_directory(standing)) fs::remove(folder);
    fs::create_directories(folder);
    const FolderLock held = [&] {
        try {
            return FolderLock(folder);
        } catch (const FolderInUse&) {
            throw DriveError(
                fmt::format("Another game is running on {}; the tour leaves it as it is", folder.string()));
        }
    }();
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() != FolderLock::kFileName) fs::remove_all(entry.path());
    }
}

}  // namespace

Tour::Tour(DriverOptions driverOptions, TourOptions options, std::string area)
    : driverOptions_(std::move(driverOptions)), options_(std::move(options)), area_(std::move(area)) {}

Driver& Tour::Launch(std::string scene, std::function<void()> prepare) {
    driver_.reset();
    DriverOptions launch = driverOptions_;
    // Every launch starts from a new save, as it does in a temporary folder. In a given folder each area keeps its
    // own, so that what one area leaves, such as a run to resume, never shows in another's pictures.
    if (!launch.settings.dataDir.empty()) {
        launch.settings.dataDir /= area_;
        EmptyForANewSave(launch.settings.dataDir);
    }
    launch.settings.scene = std::move(scene);
    launch.prepare = [japanese = options_.language == "ja", prepare = std::move(prepare)] {
        setenv("LC_ALL", japanese ? "ja_JP.UTF-8" : "C.UTF-8", 1);  // a new save takes the system's language
        Localization::SetLanguage(japanese ? Localization::kJapanese : Localization::kEnglish);
        if (prepare) prepare();
    };
    return driver_.emplace(std::move(launch));
}

void Tour::Shot(std::string_view name, float settleSeconds) {
    if (!driver_) throw DriveError("Launch the game before taking a picture");
    if (!names_.emplace(name).second) {
        throw DriveError(
            fmt::format("Two stops of the area {} are named {}; the second would hide the first", area_, name));
    }
    driver_->Wait(settleSeconds);
    driver_->Shot(options_.out / fmt::format("{}_{}.png", area_, name));
}

int RunTour(const DriverOptions& driverOptions, const TourOptions& options, TourCounts* byArea) {
    std::vector<TourArea> areas = TourAreas();
    if (!options.only.empty()) {
        std::vector<std::string> names;
        std::ranges::transform(areas, std::back_inserter(names), &TourArea::name);
        std::erase_if(areas, [&](const TourArea& area) { return area.name != options.only; });
        if (areas.empty()) {
            throw DriveError(
                fmt::format("There is no area \"{}\"; choose one of: {}.", options.only, fmt::join(names, ", ")));
        }
    }

    int shots = 0;
    for (const TourArea& area : areas) {
        Tour tour(driverOptions, options, area.name);
        Guarded("touring " + area.name, [&] { area.visit(tour); });
        shots += tour.ShotCount();
        if (byArea) byArea->emplace_back(area.name, tour.ShotCount());
    }
    return shots;
}

}  // namespace duskrun
