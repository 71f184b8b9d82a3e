/*
 * Photographs the home scene at three points in a player's progress, with one launch for each: a
 * newcomer's first returns, the usual pages, and the time after the first week. EnterHome prepares
 * the save and enters the scene, and it may be called again within a launch to move the player on,
 * as the first visit does. Popups come up by themselves on the way, so they are awaited or
 * dismissed before the next tap.
 */
#include "drive/home_setup.h"
#include "drive/scene_search.h"
#include "drive/tour.h"
#include "drive/tour/areas.h"
#include "persistence/save_loader.h"
#include "services/scene_names.h"
#include "ui/economy/shop/ui_charge_reward.h"

namespace duskrun {
namespace {

void VisitFirstReturn(Tour& tour) {
    Driver& driver = tour.Launch(kHomeScene);
    EnterHome(driver, {.isAllUnlocked = false});
    tour.Shot("new_player");
    // One cleared stage with not everything unlocked brings the unlock, and the pass items not yet
    // taken bring the rewards after it.
    EnterHome(driver, {.clearedStages = 1, .isAllUnlocked = false, .hasTakenPassItems = false});
    tour.Shot("unlock");
    driver.Until("ItemsObtained");
    tour.Shot("rewards");
    // The rewards must be gone before the rank-up, which opens a popup of its own.
    DismissPopups(driver);
    SaveLoader::Inst->Save_RankExpChange(1000, true);
    driver.Until("RankUp");
    tour.Shot("rank_up", 1.5f);
    DismissPopups(driver);
    driver.Tap("Start");
    tour.Shot("cover");
    // A default record of a run in progress is enough to bring the offer to resume.
    EnterHome(driver, {.edit = [](PlayerSaveData&) { SaveLoader::Inst->Save_StagePlayingData({}); }});
    driver.Until("ResumeOffer");
    tour.Shot("resume");
}

void VisitPages(Tour& tour) {
    Driver& driver = tour.Launch(kHomeScene);
    EnterHome(driver, {.clearedStages = 2, .edit = [](PlayerSaveData& player) {
                           // Two stages are cleared, so stage 3 is the newest one open.
                           player.selectedStageNum = 3;
                           SaveLoader::Inst->Save_StageData(true, 2, 0, 600, 5, 10);
                       }});
    tour.Shot("menu");
    driver.Tap("StagePicture");
    tour.Shot("stages", 2);
    const Vec2 middle = ScreenCentre(driver.Find("StageStrip"));
    // Dragging 280 to the left over one second moves the strip on from stage 3 to the next, which
    // two cleared stages do not open.
    driver.Drag(middle, middle - Vec2{280, 0}, 1);
    tour.Shot("stage_locked", 2);
    driver.Tap("Back");
    driver.Tap("OpenChapterChests");
    tour.Shot("chests");
    driver.Tap("Back");
    driver.Tap("Settings");
    tour.Shot("settings");
}

/// After the first week, with the first purchase claimed: both columns have lost an entry.
void VisitEventEnd(Tour& tour) {
    Driver& driver = tour.Launch(kHomeScene);
    EnterHome(driver, {.clearedStages = 3, .edit = [](PlayerSaveData& player) {
                           EndSevenDayEvent(player);
                           SaveLoader::Inst->Save_ClaimItem(UI_ChargeReward::CLAIMCHARGEREWARDCODE);
                       }});
    // Popups would hide the two columns that this picture is about.
    DismissPopups(driver);
    tour.Shot("after_week");
    driver.Tap("SideSevenDays");
    tour.Shot("week_over", 1.5f);
    driver.Tap("SevenDays/Panel/Close");
    driver.Tap("OpenChapterChests");
    tour.Shot("chests_locked");
}

}  // namespace

void TourHome(Tour& tour) {
    VisitFirstReturn(tour);
    VisitPages(tour);
    VisitEventEnd(tour);
}

}  // namespace duskrun
