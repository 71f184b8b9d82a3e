#include <filesystem>

#include "engine/core/paths.h"
#include "persistence/save_loader.h"
#include "support/battle_test.h"

namespace duskrun {
namespace {

using RefusingDisk = BattleTest;

TEST_F(RefusingDisk, TheRunGoesOnToItsNextFloor) {
    StartQuiet();
    // A folder in the place of the temporary file makes every write fail.
    std::filesystem::create_directory((Paths::Data() / SaveLoader::path_playerData).string() + ".tmp");

    Watcher().KillCounterMod(1, Hero().GetNode());
    Watcher().SaveTemporary();
    Watcher().OnEnterToGate();
    Until([] {
        return GameWatcher::Inst && Watcher().floorNumber == 2 && !Watcher().IsPlayStopped() && Watcher().IsPlaying();
    });
    EXPECT_EQ(Watcher().killCount, 1);

    EXPECT_NO_THROW(SaveLoader::Inst->Save_TotalEndCount().Result());
}

}  // namespace
}  // namespace duskrun
