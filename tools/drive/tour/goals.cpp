/*
 * Photographs the missions, patrol, seven-day event, daily event and challenges in one launch of
 * the home scene. The taps form a single chain, in which each Close or Back uncovers the button
 * that comes next, so a stop cannot be moved alone.
 */
#include "drive/home_setup.h"
#include "drive/tour.h"
#include "drive/tour/areas.h"
#include "persistence/save_loader.h"
#include "persistence/save_mission.h"
#include "services/scene_names.h"

namespace duskrun {

void TourGoals(Tour& tour) {
    Driver& driver = tour.Launch(kHomeScene);
    // The edit leaves its argument alone and goes through the save's own calls, which count
    // towards the missions to be claimed below.
    EnterHome(driver, {.clearedStages = 2, .edit = [](PlayerSaveData&) {
                           SaveLoader::Inst->Save_StageClear(1, 2);
                           SaveMission::SaveMissionCountUp_OpenChest();
                           SaveMission::SaveMissionCountUp_PurchaseItem_DailyShop();
                       }});
    driver.JumpClock(TimeSpan::FromHours(9.5));
    tour.Shot("buttons");
    const auto visit = [&](std::string_view button, std::string_view picture) {
        driver.TapWhenReady(button);
        tour.Shot(picture, 2.5f);
    };
    driver.Tap("OpenMissions");
    driver.TapWhenReady("Claim");
    // A second Claim follows, and the pause lets the list change after the first.
    driver.Wait(1);
    visit("Claim", "daily_missions");
    visit("WeeklyTab", "weekly_missions");
    visit("AchievementTab", "achievements");
    driver.Tap("Close");
    visit("OpenPatrol", "patrol");
    visit("QuickPatrol", "quick_patrol");
    // Two closes: quick patrol was opened from the patrol screen, which is still open beneath it.
    driver.Tap("Close");
    driver.Tap("Close");
    visit("OpenSevenDays", "seven_days");
    driver.Tap("Close");
    visit("OpenDailyEvent", "daily_event");
    driver.Tap("Back");
    visit("ChallengeTab", "challenges");
    visit("Level3", "challenge_level");
}

}  // namespace duskrun
