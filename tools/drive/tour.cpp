#include "drive/tour.h"

#include <fmt/ranges.h>

#include <cstdlib>

#include "drive/tour/areas.h"
#include "engine/ui/localization.h"

namespace duskrun {

Tour::Tour(DriverOptions driverOptions, TourOptions options, std::string area)
    : driverOptions_(std::move(driverOptions)), options_(std::move(options)), area_(std::move(area)) {}

Driver& Tour::Launch(std::string scene, std::function<void()> prepare) {
    DriverOptions launch = driverOptions_;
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
    driver_->Wait(settleSeconds);
    driver_->Shot(options_.out / fmt::format("{}_{}.png", area_, name));
    ++shotCount_;
}

int RunTour(const DriverOptions& driverOptions, const TourOptions& options) {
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
    }
    return shots;
}

}  // namespace duskrun
