#include <benchmark/benchmark.h>

#include "battle/hero/player_hp.h"
#include "battle/hero/player_manager.h"
#include "drive/run_setup.h"
#include "enemies/enemy_generator.h"
#include "services/scene_names.h"
#include "skills/player_attack_manager.h"

namespace duskrun {
namespace {

constexpr int kCommonKinds = 18;

/// A frame of the real battle, without its drawing, while a crowd presses in on a hero who cannot be hurt.
void ChasingCrowd(benchmark::State& state) {
    Driver driver({.settings = {.scene = kBattleScene}});
    EnterRun(driver, {});
    UntilPlayBegins(driver);
    Player_Manager::Inst->mPlayer_AttackManager->GameOver_AttackStop();
    Player_Manager::Inst->mPlayer_HP->barrierCount = std::numeric_limits<int>::max();
    for (int i = 0; i < state.range(0); ++i) {
        const float place = static_cast<float>(i);
        EnemyGenerator::Inst->Spawn(1 + i % kCommonKinds, DirectionOf(137.5f * place) * (10 + 1.3f * std::sqrt(place)));
    }
    driver.Wait(4);
    for (auto _ : state) driver.Step();
}
BENCHMARK(ChasingCrowd)->Arg(300)->Arg(1000)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duskrun
