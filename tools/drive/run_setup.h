#pragma once

#include <functional>

#include "drive/driver.h"

namespace duskrun {

struct PlayerSaveData;

/// What the hero wears: nothing, what a player can have earned before the stage, or the best there is.
enum class Gear { None, Par, Max };

/// The run that a prepared save starts.
struct RunSetup {
    int stage = 1;
    int challengeLevel = 0;
    Gear gear = Gear::None;
    int weapon = 0;
    /// Any further change to the save.
    std::function<void(PlayerSaveData&)> edit;
};

/// Whether `Gear::Par` is worked out for this main stage.
bool HasParGear(int stage);

/// Takes a driver that was launched into the battle scene through the start-up gate, and prepares the save just before
/// the run reads it.
void EnterRun(Driver& driver, const RunSetup& setup);
/// Steps until the iris has opened and play has begun, or a briefing waits.
void UntilPlayBegins(Driver& driver);

}  // namespace duskrun
