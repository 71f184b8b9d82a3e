#pragma once

#include <functional>
#include "drive/driver.h"

namespace duskrun {

struct PlayerSaveData;

/// The save that the home scene is entered with.
struct HomeSetup {
    int clearedStages = 0;
    /// Every menu and every stage within reach counts as announced already.
    bool isAllUnlocked = true;
    bool hasTakenPassItems = true;
    /// Any further change to the save.
    std::function<void(PlayerSaveData&)> edit;
};

/// Takes a driver that was launched into the home scene, prepares the save and loads the scene afresh.
void EnterHome(Driver& driver, const HomeSetup& setup = {});
/// Enters home with five stages cleared, their chapter chests reached and a full purse: everything to buy and open.
void EnterRichHome(Driver& driver);
/// Puts the seven-day event's start eight days back, with the points of the first chest claimed from missions but
/// the chest left shut, and one more mission done and not claimed.
void EndSevenDayEvent(PlayerSaveData& player);
/// Steps until the home scene has loaded and started.
void UntilHome(Driver& driver);
/// Taps through the popups that come by themselves (rewards, a new rank, unlocks) until none has come for a while.
void DismissPopups(Driver& driver);

}  // namespace duskrun
