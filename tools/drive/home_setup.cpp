/*
 * Brings a running driver to the home scene with a save made to order. `EnterHome` waits for the
 * scene, edits the live record, saves it and loads the scene again, so that the scene starts from
 * the edited record. `EnterRichHome` goes through it, `EndSevenDayEvent` only edits the record and
 * leaves saving to its caller, and `DismissPopups` clears what appears on the screen.
 */
#include "drive/home_setup.h"

#include "data/data_base.h"
#include "data/item_ids.h"
#include "engine/scene/world.h"
#include "persistence/save_loader.h"
#include "services/scene_names.h"
#include "ui/outgame/unlock_manager.h"

namespace duskrun {

void UntilHome(Driver& driver) {
    driver.Until([] { return World::Current().SceneName() == kHomeScene; }, "the home scene");
    driver.Step(2);
}

void EnterHome(Driver& driver, const HomeSetup& setup) {
    UntilHome(driver);
    SaveLoader& save = *SaveLoader::Inst;
    PlayerSaveData& player = save.Player();
    for (int stage = 1; stage <= setup.clearedStages; ++stage) {
        save.Get_stageData(stage)->clearLevel = 0;
        save.Get_stageData(stage)->bestTimeSecond = 600;
    }
    if (setup.isAllUnlocked) {
        for (const auto& control : UnlockManager::Inst->ui_UnlockBases)
            player.alreadyUnlockMenuIds.emplace_back(control->rule.id);
        // Clearing a stage brings the next within reach: with 5 cleared, `Stage2` to `Stage6` are
        // marked.
        for (int stage = 2; stage <= setup.clearedStages + 1; ++stage)
            player.alreadyUnlockMenuIds.push_back(fmt::format("Stage{}", stage));
    }
    player.isAlreadyObtainMonthlyPassItem = setup.hasTakenPassItems;
    // It runs after the settings above, so it can override them, and before the save, so its
    // changes are stored.
    if (setup.edit) setup.edit(player);
    save.Save();
    World::Current().LoadScene(kHomeScene);
    driver.Step(3);
}

void EndSevenDayEvent(PlayerSaveData& player) {
    std::string& start = player.startDash7DayCarnivalData.startTime;
    start = ToDateText(FromDateText(start).AddDays(-8));
    const SO_StartDashMission& event = DataBase::Inst->mSO_StartDashMission;
    const int firstChest = (*event.missionRewardDatas.begin()).requirePoint;
    int points = 0;
    for (const StartDashMissionData& row : event.missionDatas) {
        // With 10 points a mission and a first chest at 20, two missions are recorded as received,
        // the third as done only, and the loop ends.
        const bool isReceived = points < firstChest;
        AddRecord(player.startDash7DayCarnivalStateData.stateDatas, {row.id, true, isReceived});
        if (!isReceived) break;
        points += row.getPoint;
    }
}

void EnterRichHome(Driver& driver) {
    constexpr int kStages = 5;
    EnterHome(driver,
              {.clearedStages = kStages, .edit = [](PlayerSaveData&) {
                   SaveLoader& save = *SaveLoader::Inst;
                   save.Save_GetItem(std::vector<S_ItemData>{{ItemIds::COIN_ID, 50000}, {ItemIds::GEM_ID, 5000}});
                   for (int stage = 1; stage <= kStages; ++stage) save.Save_StageData(true, stage, 0, 600, 3, 0);
               }});
}

void DismissPopups(Driver& driver) {
    constexpr int kQuietLooks = 8;
    for (int quiet = 0; quiet < kQuietLooks; ++quiet) {
        driver.Wait(0.25f);
        for (const char* popup : {"ItemsObtained", "RankUp", "Unlocked"}) {
            if (!driver.CanTap(popup)) continue;
            driver.Tap(popup);
            // The loop's increment makes this 1, so after a tap seven empty looks (1.75 s) end the
            // wait, against eight (2 s) when nothing comes at all.
            quiet = 0;
            break;
        }
    }
}

}  // namespace duskrun
