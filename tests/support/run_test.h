#pragma once

#include "battle/run/in_game_mission_manager.h"
#include "support/battle_test.h"
#include "support/save_test.h"

namespace duskrun {

/// For tests of a run's course: its mission, its snapshot, its next floor, and what it pays.
class RunTest : public BattleTest {
protected:
    using State = GameWatcher::GameState;

    static InGame_MissionManager& Mission() { return *InGame_MissionManager::Inst; }
    static SaveLoader& Save() { return *SaveLoader::Inst; }
    /// As the file holds it; null when there is none.
    static std::shared_ptr<StagePlayingData> Snapshot() { return Save().Get_StagePlayingData(); }
    /// How many of this item wait in the loot list.
    static int Loot(int itemId);
    /// Keeps what is sent to the outside services from now until the game quits.
    static std::shared_ptr<RecordedEvents> RecordEvents();

    void UntilMissionRuns();
    /// Quits at once, launches again, and steps until play has begun.
    void QuitAndResume();
    /// Steps until the run's next scene has been loaded and its play has begun.
    void UntilNextFloor();
    /// Enters gates until this floor is being played, on an empty field.
    void SkipToFloor(int floor);
    static void Kill() { Hurt(1'000'000); }
};

}  // namespace duskrun
