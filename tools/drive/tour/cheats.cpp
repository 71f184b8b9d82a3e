/*
 * Photographs the developer tools, first those of the battle and then those of the home scene, in
 * a launch each.
 */
#include "drive/run_setup.h"
#include "drive/tour.h"
#include "drive/tour/areas.h"
#include "services/scene_names.h"

namespace duskrun {
namespace {

void VisitDebugPanel(Tour& tour) {
    Driver& driver = tour.Launch(kBattleScene);
    EnterRun(driver, {});
    UntilPlayBegins(driver);
    tour.Shot("battle");
    driver.Tap("OpenDebugPanel");
    tour.Shot("panel");
    driver.ScrollTo("Anim60");
    tour.Shot("panel_end");
}

void VisitHomeTools(Tour& tour) {
    Driver& driver = tour.Launch(kHomeScene);
    driver.Until("OpenItemGetter");
    tour.Shot("home", 2);
    driver.Tap("OpenItemGetter");
    tour.Shot("items");
    driver.Tap("ItemGetter/Panel/Close");
    driver.Tap("OpenConsole");
    tour.Shot("console");
    driver.ScrollTo("AddEquip");
    tour.Shot("console_end");
}

}  // namespace

void TourCheats(Tour& tour) {
    // This must come before the launches, as Launch copies the settings. They belong to this
    // area's Tour, so other areas do not get the flag.
    tour.LaunchSettings().dev = true;
    VisitDebugPanel(tour);
    VisitHomeTools(tour);
}

}  // namespace duskrun
