/*
 * Checks that the waves and events of the shipped stages can be played through: enough enemies for
 * the kill targets, bosses at the floor ends, and arenas that hold the hero. Waves store only when
 * they end, so the helpers walk them in order and take the end of one as the start of the next.
 * The supply worked out that way is then compared with the missions, floor by floor. This relies
 * on waves and events being sorted by time, which tests here check as well.
 */
#include <algorithm>
#include <numbers>

#include "battle/field/field_manager.h"
#include "data/records/enum_names.h"
#include "data/sheets/sheet_fields.h"
#include "shipped_content.h"

namespace duskrun {
namespace {

using EnemyType = EnemyData::EnemyType;
using Event = GenerateSettingSpecial;

/// Enemies farther from the hero than this are switched off or moved.
constexpr float kActivationRadius = 80;
/// The hero slips between two wall enemies that stand farther apart than this.
constexpr float kWidestWallSpacing = 3.5f;

// Returns an AssertionResult rather than a bool, so that a failure tells a missing enemy from one
// of the wrong type.
testing::AssertionResult IsEnemy(int id, EnemyType type) {
    const EnemyData* enemy = Shipped().mSO_DB_Enemy.Get_EnemyData(id);
    if (enemy && enemy->EType == type) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "enemy " << id << (enemy ? " is of another type" : " does not exist");
}

std::vector<const GenerateSettingNormal*> WavesOf(const StageData& stage) {
    return Shipped().mSO_Generate.Get_EnemyGenerateDatas_Normal(stage.stage);
}

std::vector<const Event*> EventsOf(const StageData& stage) {
    return Shipped().mSO_Generate.Get_EnemyGenerateDatas_Special(stage.stage);
}

/// How many enemies the waves bring between two seconds of the stage timer.
float Supply(const StageData& stage, float from, float to) {
    const SO_Balance& balance = Shipped().mSO_Balance;
    float count = 0;
    // The first wave begins at second 0.
    float waveStart = 0;
    for (const GenerateSettingNormal* wave : WavesOf(stage)) {
        // The overlap of the wave with the asked span, held at 0 when they do not meet. A wave
        // from 60 to 120 asked for 90 to 200 gives 30 seconds.
        const float seconds = std::max(0.0f, std::min(to, wave->endTimer) - std::max(from, waveStart));
        // duration_generate is in milliseconds, hence the 1000. Over 30 seconds, 2 enemies per 500
        // ms make 30 * 1000 * 2 / 500 = 120, before the balance scales.
        count += seconds * 1000 * static_cast<float>(wave->generateCount) / static_cast<float>(wave->duration_generate);
        waveStart = wave->endTimer;
    }
    return count * balance.enemyFrequencyScale * balance.enemyGenerateCountScale;
}

/// The indexes of the waves that bring enemies between two seconds of the stage timer, as a failure names them.
std::string WavesBetween(const StageData& stage, float from, float to) {
    std::vector<int> indexes;
    float waveStart = 0;
    for (const GenerateSettingNormal* wave : WavesOf(stage)) {
        // Both comparisons are strict, so a wave that only touches the span is left out, just as
        // it adds nothing in Supply.
        if (waveStart < to && wave->endTimer > from) indexes.push_back(wave->index);
        waveStart = wave->endTimer;
    }
    return indexes.empty() ? "none" : fmt::format("{}", fmt::join(indexes, ", "));
}

// Attack units are looked up per stage, so the same boss may summon in one stage and not in
// another.
bool Summons(int enemyId, const StageData& stage) {
    return std::ranges::any_of(Shipped().mSO_DB_Enemy.Get_AttackUnitAllDatas(enemyId, stage.stage),
                               [](auto* unit) { return unit->AType == AttackUnitData::AttackType::generateEnemy; });
}

// Checks the ring of wall enemies around a boss fight. A field with its own colliders must have no
// ring, and the other rules are then skipped.
void CheckArena(const Event& event, const StageData& stage) {
    if (stage.scrollType == ScrollType::InCollider) {
        EXPECT_EQ(event.enemyID_wall, -1) << "a closed field is its own arena";
        return;
    }
    const bool square = event.W_type == Event::WallType::squeare;
    EXPECT_TRUE(IsEnemy(event.enemyID_wall, EnemyType::Wall));
    // Both shapes have the perimeter of a circle with this radius.
    const float perimeter = 2 * std::numbers::pi_v<float> * static_cast<float>(event.wallSize);
    // A wallSize of 30 has a perimeter of about 188.5, which needs at least 54 wall enemies at 3.5
    // apart. A square needs 56, the next multiple of 4.
    EXPECT_LE(perimeter, kWidestWallSpacing * static_cast<float>(event.enemyCount_wall));
    if (square) EXPECT_EQ(event.enemyCount_wall % 4, 0) << "the corners would be left open";
    // The widest distance across the arena must stay below the activation radius, or walls
    // opposite the hero would be switched off or moved. For a circle that is the diameter. A
    // square has sides of perimeter / 4, about 1.571 * wallSize, and so a diagonal of about 2.222
    // * wallSize, rounded up to 2.23.
    EXPECT_LT(static_cast<float>(event.wallSize) * (square ? 2.23f : 2.0f), kActivationRadius);
    // Either boss summoning is enough to ask for the larger arena. With the limit above, that
    // leaves a circle a wallSize of 32 to 39.
    if (Summons(event.enemyID_boss, stage) || Summons(event.enemyID_boss2, stage)) {
        EXPECT_GE(event.wallSize, square ? 41 : 32) << "the summoned enemies must land inside";
    }
    if (stage.scrollType == ScrollType::MoveOnlyY) {
        EXPECT_TRUE(square);
        // A side is a quarter of the perimeter, so half a side is an eighth: about 23.6 for a
        // wallSize of 30.
        EXPECT_GE(perimeter / 8, kCorridorHalfWidth) << "half a side must reach the corridor's edge";
    }
}

TEST(SpawnContent, WavesCoverTheWholeStage) {
    for (const StageData* stage : PlayableStages()) {
        ROW("GenerateSettingNormal of stage {}", stage->stage);
        const auto waves = WavesOf(*stage);
        // front() and back() below need at least one wave.
        ASSERT_FALSE(waves.empty());
        EXPECT_LE(waves.front()->endTimer, FloorsOf(*stage).at(0)->floorUpTime);
        // Strictly later, so that a wave is still running when the stage reaches its clear time.
        EXPECT_GT(waves.back()->endTimer, stage->clearTimeCount);
        for (size_t i = 1; i < waves.size(); ++i) {
            EXPECT_EQ(waves[i]->index, waves[i - 1]->index + 1);
            // Supply takes the start of a wave from the end of the one before. Equal or falling
            // ends would leave a wave no time, and it would bring nothing.
            EXPECT_GT(waves[i]->endTimer, waves[i - 1]->endTimer) << "wave " << waves[i]->index;
        }
    }
}

TEST(SpawnContent, WavesAreMadeOfNormalEnemies) {
    // Covers the waves of the whole table, not just those of playable stages.
    for (const GenerateSettingNormal& wave : Shipped().mSO_Generate.enemyGenerateDatas_normal) {
        ROW("GenerateSettingNormal {} of stage {}", wave.index, wave.stage);
        int sum = 0;
        for (const EnemyGenerateData& share : wave.EnemyGenerateDatas()) {
            // Shares of 70, 30, 0 pass. With 70, 0, 30 the empty share is met at a sum of 70 and
            // fails. The enemy of an empty share is not looked up.
            if (share.rate == 0) EXPECT_EQ(sum, 100) << "empty shares come last";
            if (share.rate != 0) EXPECT_TRUE(IsEnemy(share.enemyIndex, EnemyType::Normal));
            sum += share.rate;
        }
        EXPECT_EQ(sum, 100);
        // The lower bound also keeps Supply from dividing by zero.
        EXPECT_TRUE(wave.duration_generate >= 1 && wave.duration_generate <= 1200);
        EXPECT_GE(wave.generateCount, 1);
        EXPECT_LT(wave.radius, kActivationRadius);
    }
}

// Bounds the supply from both sides: enough by the time limit, but not so much that the target
// falls before the last event ahead of the boss. Raising a wave or a balance scale helps the first
// check and can break the second.
TEST(SpawnContent, EveryFloorSuppliesItsKillsAndEndsWithOneBoss) {
    constexpr float kSpareSupply = 1.2f;
    constexpr float kQuietStartSeconds = 10;
    for (const StageData* stage : PlayableStages()) {
        float start = 0;
        for (const FloorData* floor : FloorsOf(*stage)) {
            ROW("floor {}-{}", floor->stage, floor->floor);
            const auto end = static_cast<float>(floor->floorUpTime);
            const auto* mission = Shipped().mSO_InGameMissionData.GetInGameMissionData(floor->stage, floor->floor);
            ASSERT_TRUE(mission);
            // timeLimit counts from the start of the floor, while waves and events use the stage
            // timer, so the start is added.
            const float limit = start + static_cast<float>(mission->timeLimit);
            const float brought = Supply(*stage, start, limit);
            EXPECT_GT(brought, mission->requireCount * kSpareSupply) << fmt::format(
                "A floor's kill target must be within reach of its waves: within the time limit they must bring "
                "a fifth more enemies than the target, so that a player who lets some go can still meet it. From "
                "second {}, where the floor begins, to second {}, where the time limit of stage {}, floor {} in "
                "InGameMissionData.csv ends, the waves of stage {}, index {} in GenerateSettingNormal.csv bring {:.0f} "
                "enemies (at the enemyFrequencyScale and enemyGenerateCountScale of balance.json), and the kill target "
                "there is {}, so they must bring more than {:.0f}.",
                start, limit, mission->stage, mission->floor, stage->stage, WavesBetween(*stage, start, limit), brought,
                mission->requireCount, mission->requireCount * kSpareSupply);

            std::vector<const Event*> events = EventsOf(*stage);
            // A floor owns the events after its start up to and including its end. A boss at
            // second 300 thus closes the floor that ends at 300 and is not counted again in the
            // next.
            std::erase_if(events, [&](auto* event) { return event->checkTime <= start || event->checkTime > end; });
            ASSERT_FALSE(events.empty());
            EXPECT_GE(events.front()->checkTime, start + kQuietStartSeconds);
            EXPECT_EQ(events.back()->checkTime, end);
            for (const Event* event : events) {
                ROW("GenerateSettingSpecial {}", event->index);
                const bool isBoss = event->SP_type == Event::Type::BossAppear;
                // Holds in both directions: the last event must be a boss, and no earlier one may
                // be.
                EXPECT_EQ(isBoss, event == events.back());
                if (!isBoss) {
                    // The boss is left out, since it comes at the floor's end, where the supply
                    // may well have passed the target.
                    const float supply = Supply(*stage, start, event->checkTime);
                    EXPECT_LT(supply, mission->requireCount) << fmt::format(
                        "A floor's kill target must not be reachable before its events have come: meeting it skips "
                        "the rest of the floor, elites and rushes with it, to its boss. From second {} to second {}, "
                        "when the event of stage {}, index {} ({}) in GenerateSettingSpecial.csv comes, the waves of "
                        "GenerateSettingNormal.csv bring {:.0f} enemies, and the kill target of stage {}, floor {} in "
                        "InGameMissionData.csv is {}.",
                        start, event->checkTime, event->stage, event->index, EnumName(event->SP_type), supply,
                        mission->stage, mission->floor, mission->requireCount);
                }
            }
            // The next floor begins where this one ends.
            start = end;
        }
    }
}

TEST(SpawnContent, EventsAreInOrderAndNameTheRightEnemies) {
    for (const StageData* stage : PlayableStages()) {
        int index = 0;
        float time = 0;
        for (const Event* event : EventsOf(*stage)) {
            ROW("GenerateSettingSpecial {} of stage {}", event->index, event->stage);
            EXPECT_EQ(event->index, index++);
            // exchange stores this event's time and returns the previous one, so times must rise
            // strictly and the first must be above 0.
            EXPECT_GT(event->checkTime, std::exchange(time, event->checkTime));
            if (event->SP_type == Event::Type::EliteAppear) {
                EXPECT_TRUE(IsEnemy(event->enemyID_Elite, EnemyType::Elite));
            } else if (event->SP_type == Event::Type::LinerMove) {
                EXPECT_TRUE(IsEnemy(event->enemyID_liner, EnemyType::Normal));
                EXPECT_TRUE(event->enemyCount_liner > 0 && event->moveSpeed_liner > 0);
            } else if (event->SP_type == Event::Type::BossAppear) {
                EXPECT_TRUE(IsEnemy(event->enemyID_boss, EnemyType::Boss));
                EXPECT_TRUE(IsEnemy(event->enemyID_boss2, EnemyType::Boss));
                // Both boss fields must be filled, and with different bosses.
                EXPECT_NE(event->enemyID_boss, event->enemyID_boss2);
                EXPECT_GE(event->hpRate_boss, 1);
                CheckArena(*event, *stage);
            }
        }
    }
}

TEST(SpawnContent, ABossDropsOneChestOrInTheCoinStageCoins) {
    using ItemType = SO_ItemSetting::ItemType;
    for (const StageData* stage : PlayableStages()) {
        for (const Event* event : EventsOf(*stage)) {
            if (event->SP_type != Event::Type::BossAppear) continue;
            const bool coinStage = stage->stageType == StageType::daily_Coin;
            // In the coin stage the first boss stands in both places, so the second boss is not
            // checked there.
            for (const int id : {event->enemyID_boss, coinStage ? event->enemyID_boss : event->enemyID_boss2}) {
                ROW("EnemyData {} in stage {}", id, stage->stage);
                const EnemyData* boss = Shipped().mSO_DB_Enemy.Get_EnemyData(id);
                // An unknown boss gives a null drop, so the assertion below also stops the test
                // before boss is dereferenced.
                const SO_ItemSetting* drop = boss ? Shipped().mSO_DB_Item.GetItemData(boss->dropItemIndex) : nullptr;
                ASSERT_TRUE(drop);
                EXPECT_EQ(drop->Type, coinStage ? ItemType::GetCoin : ItemType::BossTreasure);
                if (!coinStage) EXPECT_EQ(boss->dropCount, 1);
            }
        }
    }
}

}  // namespace
}  // namespace duskrun
