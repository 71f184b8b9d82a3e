/*
 * Plays one run with the bot and sums it up. After each act of the bot, the counters of the run
 * are copied into the result and a hash is carried on, until the run has ended or a floor has
 * lasted too long. The loot and the outcome are read once, after the loop. A GameWatcher must
 * exist before the call, since the loop reads it straight away.
 */
#include "drive/play.h"

#include <algorithm>
#include <bit>

#include "battle/hero/player_hp.h"
#include "battle/hero/player_level_cont.h"
#include "battle/hero/player_manager.h"
#include "drive/bot.h"
#include "enemies/enemy_generator.h"

namespace duskrun {
namespace {

/// A floor that takes this long will never end.
constexpr double kStuckSeconds = 900;
constexpr double kSecondsBetweenShots = 15;

// Works on the bits of the float, so even the smallest difference counts. The multiplier is odd,
// so two hashes that differ still differ after mixing in the same value.
void Mix(std::uint64_t& hash, float value) { hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001B3u; }

void Record(PlayResult& result, double start) {
    const Player_Manager& hero = *Player_Manager::Inst;
    // The result and the hash then keep what the last recorded step left in them.
    if (!hero.mIDamagable) return;
    result.floor = GameWatcher::Inst->floorNumber;
    result.kills = GameWatcher::Inst->killCount;
    result.level = hero.mPlayer_LevelCont->Level;
    if (result.level > 1 && result.firstLevelUp < 0) result.firstLevelUp = static_cast<int>(Time::Elapsed() - start);
    if (EnemyGenerator::Inst) result.mostEnemies = std::max(result.mostEnemies, EnemyGenerator::Inst->ActiveEnemyCount);
    const Vec2 at = hero.GetNode().Position();
    for (const float value : {at.x, at.y, hero.mPlayer_HP->Hp, static_cast<float>(result.kills)})
        Mix(result.hash, value);
}

std::string Outcome(const GameWatcher& run) {
    if (run.currentGameState == GameWatcher::GameState::ClearResult) return "clear";
    if (!run.HasEnded()) return "stuck";
    return run.gameOverReason == GameWatcher::GameOverReason::TimeOver ? "timeover" : "death";
}

}  // namespace

PlayResult PlayRun(Driver& driver, const std::filesystem::path& shots) {
    PlayResult result;
    Bot bot(driver);
    const double start = Time::Elapsed();
    double floorStart = Time::UnscaledElapsed();
    int shotCount = 0;
    // Unscaled time runs on while a screen stops play, so a run that hangs there ends as "stuck"
    // too.
    while (!GameWatcher::Inst->HasEnded() && Time::UnscaledElapsed() - floorStart < kStuckSeconds) {
        bot.Act();
        const int floor = result.floor;
        Record(result, start);
        if (result.floor != floor) floorStart = Time::UnscaledElapsed();
        // The first picture, 001.png, comes after 15 seconds of play and the second after 30.
        if (!shots.empty() && Time::Elapsed() - start > (shotCount + 1) * kSecondsBetweenShots) {
            driver.Shot(shots / fmt::format("{:03}.png", ++shotCount));
        }
    }
    bot.LetGo();
    result.seconds = static_cast<int>(Time::Elapsed() - start);
    const GameWatcher& run = *GameWatcher::Inst;
    result.coins = static_cast<int>(run.getCoin);
    result.pieces = static_cast<int>(run.getEquip);
    result.blueprints = static_cast<int>(run.getEnhanceItem);
    result.result = Outcome(*GameWatcher::Inst);
    return result;
}

}  // namespace duskrun
