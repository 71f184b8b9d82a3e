#include <benchmark/benchmark.h>

#include "app/settings.h"
#include "app/startup_scene.h"
#include "drive/temporary_folder.h"
#include "engine/core/paths.h"
#include "engine/scene/world.h"
#include "persistence/save_loader.h"

namespace duskrun {
namespace {

/// One whole save of a player who owns this many pieces: JSON, encryption, the file and its backup.
void SavePlayerRecord(benchmark::State& state) {
    SetPrintedLogLevel(LogLevel::Warning);
    const TemporaryFolder folder;
    Paths::SetData(folder.Path());
    ManualClock clock;
    World world(clock);
    world.Build([] { BuildSurvivingObjects({}); });
    world.Step();

    SaveLoader& save = *SaveLoader::Inst;
    for (int id = 1; id < state.range(0); ++id) {
        AddRecord(save.Player().S_EquipItemDatas, {.id = id, .itemId = id % 6, .level = id % 60});
    }
    for (auto _ : state) {
        save.Save_GamePlayTotalCount();
        world.Step();
    }
}
BENCHMARK(SavePlayerRecord)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duskrun
