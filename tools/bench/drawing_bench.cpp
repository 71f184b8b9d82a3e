#include <benchmark/benchmark.h>

#include "drive/crowd_picture.h"
#include "engine/core/clock.h"
#include "engine/platform/engine.h"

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

}  // namespace
}  // namespace duskrun
