// The busiest frame of a real run: a crowd of a given size closing on the hero, six evolved skills cutting it down,
// every kill replaced on a ring off screen, rocks, hundreds of pickups, damage numbers and the HUD. The frame is timed
// one by one, so that its spikes show beside its median.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <vector>

#include "battle/field/digable_rock_manager.h"
#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "battle/hero/player_hp.h"
#include "battle/hero/player_level_cont.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"
#include "battle/items/item_controller.h"
#include "battle/items/item_generator.h"
#include "battle/run/game_watcher.h"
#include "drive/bot.h"
#include "drive/run_setup.h"
#include "enemies/e_controller.h"
#include "enemies/e_hp.h"
#include "enemies/enemy_generator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "services/scene_names.h"
#include "skills/player_attack_manager.h"
#include "skills/weapon/weapon_kind.h"

namespace duskrun {
namespace {

using EnhanceState = AttackUnitSetting::EnhanceState;

/// The hero's weapon and five skills of different kinds: chasers, a ring, throws, bombs and an aura.
constexpr std::array kSkills{static_cast<int>(WeaponKind::Pick), 10, 11, 12, 14, 16};
constexpr int kCommonKinds = 18;
constexpr int kPickups = 500;
/// Enough to take many hits of the best gear without headshots, so that a few of the crowd fall each frame.
constexpr int kSturdyHp = 400000;
/// Replacements appear just beyond the edge of the screen.
constexpr float kRingRadius = 24;
constexpr float kPickupNear = 9;
constexpr float kPickupFar = 40;
constexpr int kSettlingFrames = 240;
constexpr int kMeasuredFrames = 600;

/// Raises a skill as picking its cards does, with its power-up when it waits for one, until it has evolved.
void Evolve(Player_AttackManager& attacks, int index) {
    Player_PowerManager& powers = *Player_Manager::Inst->mPlayer_PowerManager;
    const auto give = [&](int id) {
        attacks.SkillLevelUp(id);
        powers.PowerLevelUp_Ingame(id);
    };
    // Each level, then the power-up, then the evolution.
    constexpr int kCards = skillLevelParameter::kHighestLevel + 2;
    AttackUnitSetting& record = *attacks.Get_AttackUnitSettingData(index);
    for (int card = 0; card < kCards && record.currentState != EnhanceState::EvolveFinish; ++card) {
        give(record.currentState == EnhanceState::waitSurportSkillGet
                 ? record.mSO_SkillParemeter_this->requiredEvolveSkillID
                 : index);
    }
    if (record.currentState != EnhanceState::EvolveFinish)
        throw DriveError(fmt::format("skill {} did not evolve", index));
}

/// Those that have died stay on the field until their corpse is gone.
int EnemiesOnField() {
    return static_cast<int>(std::ranges::count_if(EnemyGenerator::Inst->list_enemyCont,
                                                  [](const auto& enemy) { return !enemy->isReusable; }));
}

int LivingEnemies() {
    return static_cast<int>(std::ranges::count_if(EnemyGenerator::Inst->list_enemyCont, [](const auto& enemy) {
        return !enemy->isReusable && enemy->Get_isAlive();
    }));
}

/// The living enemies whose place lies in the camera's view: near enough those whose clips are stepped and whose
/// numbers are posed.
int EnemiesInSight() {
    const Rect view = Camera::Main()->ViewRect();
    return static_cast<int>(std::ranges::count_if(EnemyGenerator::Inst->list_enemyCont, [&](const auto& enemy) {
        return !enemy->isReusable && enemy->Get_isAlive() && view.Contains(enemy->GetNode().Position());
    }));
}

int LyingPickups() {
    return static_cast<int>(std::ranges::count_if(ItemGenerator::Inst->list_itemContPool, [](const auto& pickup) {
        return !pickup->isReusable && !pickup->isGet && !pickup->inBox;
    }));
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The run, its waves stopped so that the crowd keeps its size, and a hero who cannot be hurt and never stops for a
/// level-up card.
class BusyBattle {
public:
    explicit BusyBattle(int enemies) : enemies_(enemies) {
        SetPrintedLogLevel(LogLevel::Warning);
        EnterRun(driver, {.gear = Gear::Max});
        UntilPlayBegins(driver);
        EnemyGenerator::Inst->GameOverCallBack();
        Player_Manager& hero = *Player_Manager::Inst;
        hero.mPlayer_HP->barrierCount = std::numeric_limits<int>::max();
        hero.mPlayer_LevelCont->requiredExp = std::numeric_limits<float>::max();
        // A headshot kills outright whatever the health, and would fill the crowd with the dying.
        hero.mPlayer_EquipRaritySkillManager->HeadShotRate = 0;
        for (const int index : kSkills) Evolve(*hero.mPlayer_AttackManager, index);

        const Vec2 centre = hero.GetNode().Position();
        for (int i = 0; i < enemies_; ++i) {
            const float place = static_cast<float>(i);
            Spawn(i, centre + DirectionOf(137.5f * place) * (10 + 1.3f * std::sqrt(place)));
        }
        for (int i = 0; i < kPickups; ++i) {
            const float share = static_cast<float>(i) / kPickups;
            const Vec2 place = centre + DirectionOf(137.5f * static_cast<float>(i)) *
                                            (kPickupNear + (kPickupFar - kPickupNear) * std::sqrt(share));
            ItemGenerator::Inst->CreateItemCheck(place, field_items::kExp, 1, EnemyData::EnemyType::Normal, 0);
        }
        for (int frame = 0; frame < kSettlingFrames; ++frame) {
            Tidy();
            Frame(Missing());
        }
    }

    /// Between frames: a card or a chest that has stopped time is answered as a player would, in frames of its own,
    /// and the loose pickups are kept at their number, as the hero's collecting would, the newest drops going first.
    void Tidy() {
        while (bot.AnswerScreens()) driver.Step();
        const auto& pool = ItemGenerator::Inst->list_itemContPool;
        int surplus = LyingPickups() - kPickups;
        for (auto pickup = pool.rbegin(); surplus > 0 && pickup != pool.rend(); ++pickup) {
            if ((*pickup)->isReusable || (*pickup)->isGet || (*pickup)->inBox) continue;
            (*pickup)->ItemGet_ToSleep();
            --surplus;
        }
    }
    /// How many the crowd lacks of its size; counting them is the benchmark's work, not the game's.
    int Missing() const { return enemies_ - LivingEnemies(); }
    /// Brings the living crowd back to its size, as the waves would, and plays one frame. Like each batch of the waves,
    /// it ends by setting the models' frame rates for the crowd's size: without it they would keep the rates of the
    /// small crowd that the run began with.
    void Frame(int missing) {
        const Vec2 centre = Player_Manager::Inst->GetNode().Position();
        for (; missing > 0; --missing, ++replaced_) {
            Spawn(replaced_, centre + DirectionOf(97.0f * static_cast<float>(replaced_)) * kRingRadius);
        }
        EnemyGenerator::Inst->AnimFPS_Set();
        driver.Step();
    }

    Driver driver{{.settings = {.scene = kBattleScene}}};
    Bot bot{driver};

private:
    static void Spawn(int index, Vec2 place) {
        E_HP& life = *EnemyGenerator::Inst->Spawn(1 + index % kCommonKinds, place)->mE_HP;
        life.Hp = life.Hp_max = kSturdyHp;
    }

    int enemies_;
    int replaced_ = 0;
};

double Percentile(std::vector<double> times, double share) {
    std::ranges::sort(times);
    return times[static_cast<size_t>(share * static_cast<double>(times.size() - 1))];
}

void BattleFrame(benchmark::State& state) {
    BusyBattle battle(static_cast<int>(state.range(0)));
    const int faultsBefore = battle.driver.Faults();
    std::vector<double> times;
    double pickups = 0;
    double kills = 0;
    double touching = 0;
    double inSight = 0;
    double simulating = 0;
    for (auto _ : state) {
        battle.Tidy();
        const int missing = battle.Missing();
        const int killsBefore = GameWatcher::Inst->killCount;
        const auto simulatedBefore = PhysicsSystem::Get().SimulationTime();
        const double start = ThreadSeconds();
        battle.Frame(missing);
        const double took = ThreadSeconds() - start;
        state.SetIterationTime(took);
        times.push_back(took);
        simulating += std::chrono::duration<double>(PhysicsSystem::Get().SimulationTime() - simulatedBefore).count();
        kills += GameWatcher::Inst->killCount - killsBefore;
        pickups += LyingPickups();
        touching += static_cast<double>(PhysicsSystem::Get().Contacts().TouchingCount());
        inSight += EnemiesInSight();
    }
    const double frames = static_cast<double>(times.size());
    const double median = Percentile(times, 0.5);
    state.counters["p50_ms"] = median * 1e3;
    state.counters["p99_ms"] = Percentile(times, 0.99) * 1e3;
    state.counters["p99/p50"] = Percentile(times, 0.99) / median;
    // Box2D's own steps, whose work grows with the pairs in touch; the rest of the frame is the game's.
    state.counters["box2d_ms"] = simulating / frames * 1e3;
    state.counters["killsPerFrame"] = kills / frames;
    const auto living = static_cast<double>(LivingEnemies());
    state.counters["living"] = living;
    // The crowd in sight grows far less than the crowd: a screen holds only so many.
    state.counters["inSight"] = inSight / frames;
    state.counters["corpses"] = EnemiesOnField() - living;
    state.counters["pickups"] = pickups / frames;
    // Pairs in touch for each enemy on the field: a denser crowd costs more for each enemy in the step and in contacts.
    state.counters["touchPerEnemy"] = touching / frames / EnemiesOnField();
    state.counters["rocks"] = static_cast<double>(DigableRockManager::Inst->list.size());
    if (battle.driver.Faults() != faultsBefore) state.SkipWithError("the game counted faults");
}
BENCHMARK(BattleFrame)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(kMeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Culling, sorting and batching that frame, as far as the draw calls.
void BattleDraw(benchmark::State& state) {
    BusyBattle battle(static_cast<int>(state.range(0)));
    Engine& engine = battle.driver.GetEngine();
    battle.Tidy();
    state.counters["drawCalls"] = static_cast<double>(engine.BuildFrame().Batches().size());
    for (auto _ : state) benchmark::DoNotOptimize(engine.BuildFrame().Vertices().data());
}
BENCHMARK(BattleDraw)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duskrun
