#include <benchmark/benchmark.h>

#include "drive/crowd_picture.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/paths.h"
#include "engine/platform/engine.h"
#include "engine/render/sprite_asset.h"

namespace duskrun {
namespace {

/// Culling, sorting and batching a crowd: the part of drawing that no graphics card helps with.
void BuildFrame(benchmark::State& state) {
    ManualClock clock;
    Engine engine({}, clock);
    BuildCrowdPicture(static_cast<int>(state.range(0)));
    state.counters["drawCalls"] = static_cast<double>(engine.BuildFrame().Batches().size());
    for (auto _ : state) benchmark::DoNotOptimize(engine.BuildFrame().Vertices().data());
}
BENCHMARK(BuildFrame)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

/// The whole frame, as far as its pixels.
void DrawFrame(benchmark::State& state) {
    ManualClock clock;
    Engine engine({}, clock);
    BuildCrowdPicture(static_cast<int>(state.range(0)));
    engine.Screenshot();
    for (auto _ : state) benchmark::DoNotOptimize(engine.Screenshot());
}
BENCHMARK(DrawFrame)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// What the first hit test on a picture adds, once: its mask, read from its SVG. The icon of a footer tab, and the
/// game's largest picture, a stage's.
void FirstMaskOfAPicture(benchmark::State& state) {
    const std::string address = state.range(0) == 0 ? "icons/ui/shop" : "stages/stage_6";
    const std::string svg = ReadFile(Paths::Content() / fmt::format("art/{}.svg", address));
    for (auto _ : state) {
        SpriteAsset asset = SpriteAsset::Parse(address, svg);
        benchmark::DoNotOptimize(asset.Mask().ShowsAt({0.5f, 0.5f}));
    }
}
BENCHMARK(FirstMaskOfAPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duskrun
