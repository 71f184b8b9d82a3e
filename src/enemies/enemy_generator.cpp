/*
 * Feeds the field with enemies from the stage's tables. `Initialize` picks the current wave and
 * the next event by the run's clock, then starts a loop that waits out the wave's interval, moves
 * on to the next wave if it is due, spawns a batch and checks the events. A batch member gets a
 * place that suits the stage's scroll type and an instance from `list_enemyCont`, where a free one
 * is reused before a new one is made. The loop waits on `CTS`: restarting that source ends the
 * loop before it, and game over cancels it.
 */
#include "enemies/enemy_generator.h"

#include <algorithm>

#include "battle/hero/player_manager.h"
#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "enemies/e_bullet.h"
#include "enemies/e_controller.h"
#include "enemies/spawn_geometry.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "framework/random.h"
#include "persistence/save_loader.h"

namespace duskrun {
namespace {

constexpr Vec2 kFreeSpotSize{3, 3};
/// How far from the first member of a batch its companions appear.
constexpr float kCompanionDistance = 0.1f;
/// As a stage's base HP, it borrows the values of the highest cleared stage.
constexpr int kBorrowedBase = -1;
constexpr int kDebugRestartMs = 500;

}  // namespace

// The order matters: the rows must be loaded before one can be selected, and the missed boss
// overrides the event that the selection has just made.
void EnemyGenerator::Initialize(const StageData& stageData) {
    thisStageData = &stageData;
    targetPlayer = Player_Manager::Inst->GetNode();
    list_enemyCont.clear();
    // An index into the list just cleared, so it has to go back with it.
    firstMaybeFree_ = 0;
    list_enemyCont_forWall.clear();
    list_enemyBullet.clear();
    LoadRows();
    currentState = GenerateState::Generating;
    SelectRowsAfter(GameWatcher::Inst->gameTimer);
    BringBackMissedBoss();
    AnimFPS_Set();
    // Not awaited: the loop runs on by itself, and its first batch comes after one full interval.
    StartEnemyGenerate();
    MakeParticlePools();
    GameWatcher::Inst->event_gameOver.Add(this, &EnemyGenerator::GameOverCallBack);
    if (DEBUG_EnemyGenerateMaxCount) {
        for (int batch = 0; batch < maxEnemyCount; ++batch) Enemy_NormalGenerate();
    }
}

void EnemyGenerator::LoadRows() {
    const DataBase& tables = *DataBase::Inst;
    const bool local = DEBUG_usingLocalGenerateData && DEBUG_generateData;
    const SO_EnemyGenerate& spawns = local ? *DEBUG_generateData : tables.mSO_Generate;
    const int stage = local ? 1 : GameWatcher::Inst->stageNumber;
    selectGenerateDatas_normal = spawns.Get_EnemyGenerateDatas_Normal(stage);
    selectGenerateDatas_special = spawns.Get_EnemyGenerateDatas_Special(stage);
    maxEnemyCount = spawns.maxEnemyCount;
    // The loop reads `selectedGenerateData` without a null check, and `SelectRowsAfter` falls back
    // on the last wave, so there must be at least one.
    if (selectGenerateDatas_normal.empty()) throw std::runtime_error(fmt::format("stage {} has no waves", stage));
    if (local) {
        enemyBaseHp = tables.mSO_StageData.Get_EnemyBaseHp(stage);
        return;
    }

    const StageData* base = GameWatcher::Inst->mStageData;
    // Only the base HP and attack are borrowed; the waves remain those of the current stage. With
    // no stage cleared yet, stage 1 lends its values.
    if (base->baseHp == kBorrowedBase) {
        const int cleared = std::max(1, SaveLoader::Inst->GetMaxStageClearData());
        base = tables.mSO_StageData.Get_StageData(cleared);
        if (!base) throw std::runtime_error(fmt::format("the cleared stage {} has no row", cleared));
        Log("<color=yellow>EnmyBaseParameter is last ClearStage!  stage:{} / hp:{} / attack:{}</color>", cleared,
            base->baseHp, base->baseAttack);
    }
    enemyBaseHp = base->baseHp;
    enemyBaseAttack = base->baseAttack;
}

// Takes the first row that lies beyond `time`, so the rows must be in order of time. With waves
// ending at 60, 120 and 180, a time of 60 selects the second, and 200 falls back on the last. When
// no event is left, the selection is null.
void EnemyGenerator::SelectRowsAfter(float time) {
    const auto& waves = selectGenerateDatas_normal;
    const auto wave = std::ranges::find_if(waves, [&](const auto* row) { return row->endTimer > time; });
    selectedGenerateData = wave != waves.end() ? *wave : waves.back();

    const auto& events = selectGenerateDatas_special;
    const auto event = std::ranges::find_if(events, [&](const auto* row) { return row->checkTime > time; });
    selectedGenerateDataSP = event != events.end() ? *event : nullptr;
}

/// A run that resumes after the floor's boss was due still has to meet him, or no gate would open.
void EnemyGenerator::BringBackMissedBoss() {
    const GameWatcher& run = *GameWatcher::Inst;
    const GenerateSettingSpecial* boss = nullptr;
    for (const GenerateSettingSpecial* row : selectGenerateDatas_special) {
        const bool reached = row->checkTime <= static_cast<float>(run.mFloorData->floorUpTime);
        // The last match wins, so a boss from an earlier floor gives way to the current floor's.
        if (row->SP_type == GenerateSettingSpecial::Type::BossAppear && reached) boss = row;
    }
    // With a boss due at 300, a run resumed at 310 gets him back in place of the later event; one
    // resumed at 250 keeps its normal selection.
    if (boss && boss->checkTime <= run.gameTimer) selectedGenerateDataSP = boss;
}

void EnemyGenerator::SkipEvent(float time) {
    for (const GenerateSettingNormal* row : selectGenerateDatas_normal) {
        // This picks the last wave that has ended, and `ParameterCheck` then steps to the one
        // after it. With ends at 60, 120 and 180, a jump to 130 selects the wave ending at 120,
        // and the next check moves on to 180.
        if (row->endTimer <= time) selectedGenerateData = row;
    }
    for (const GenerateSettingSpecial* row : selectGenerateDatas_special) {
        if (row->checkTime <= time) selectedGenerateDataSP = row;
    }
}

Task<> EnemyGenerator::DEBUG_GameTimerChange_GenerateDataReLoad(float newTime) {
    // Stops the running loop before the rows change. A second call during the delay cancels this
    // one, too.
    const CancelToken token = CTS.Restart();
    currentState = GenerateState::Generating;
    SelectRowsAfter(newTime);
    co_await Delay(kDebugRestartMs, token);
    StartEnemyGenerate();
}

Task<> EnemyGenerator::StartEnemyGenerate() {
    if (currentState != GenerateState::Generating) co_return;
    const CancelToken token = CTS.Restart();
    while (currentState == GenerateState::Generating) {
        const float interval = static_cast<float>(selectedGenerateData->duration_generate);
        // A frequency scale of 2 turns an interval of 1000 ms into 500. The interval is read again
        // on each pass, so a change of wave takes effect at the next wait.
        co_await Delay(static_cast<int>(interval / DataBase::Inst->mSO_Balance.enemyFrequencyScale), token);
        ParameterCheck();
        Enemy_NormalGenerate();
        // Awaited, so no further batch comes until the event check has finished.
        co_await Enemy_SpecialGenerateCheck();
    }
}

// Moves on by at most one wave a call, and finds it by its index, which must therefore run without
// gaps. The last wave has no successor and goes on spawning after its end.
void EnemyGenerator::ParameterCheck() {
    if (GameWatcher::Inst->gameTimer < selectedGenerateData->endTimer) return;
    const auto next =
        std::ranges::find(selectGenerateDatas_normal, selectedGenerateData->index + 1, &GenerateSettingNormal::index);
    if (next != selectGenerateDatas_normal.end()) selectedGenerateData = *next;
}

void EnemyGenerator::Enemy_NormalGenerate() {
    const GameWatcher& run = *GameWatcher::Inst;
    if (run.IsBossPhase() || run.gameTimer > static_cast<float>(run.mFloorData->floorUpTime)) return;

    const float scale = DataBase::Inst->mSO_Balance.enemyGenerateCountScale;
    // The product is cut to a whole number, but at least one enemy is tried: 1.5 * 3 gives 4, and
    // 0.3 * 2 gives 1.
    const int count = std::max(1, static_cast<int>(scale * static_cast<float>(selectedGenerateData->generateCount)));
    for (int member = 0; member < count; ++member) {
        const std::optional<Vec2> spot = FindFreeSpot([&] { return GetEnemyGeneretePosition(member); });
        // A member without a free spot is skipped, while a lack of instances ends the whole batch.
        // The instance found there is only a test; `Spawn` fetches its own.
        if (!spot) continue;
        if (!EnemyGenerate(false)) return;

        // The rates add up along the list: with 70 and 30, a roll of 40 takes the first kind and
        // 85 the second. If they add up to less than the roll, this member does not appear.
        const int roll = Random::Range(0, 100);
        int sum = 0;
        for (const EnemyGenerateData& kind : selectedGenerateData->EnemyGenerateDatas()) {
            if (kind.rate <= 0) return Log("EnemyCreateData - rate error");
            sum += kind.rate;
            if (roll > sum) continue;
            Spawn(kind.enemyIndex, *spot);
            break;
        }
    }
    AnimFPS_Set();
}

// Only the free field uses the batch number. In a corridor, the enemy appears a radius to either
// side of the hero along the scroll axis, while the other coordinate is spread around zero, not
// around him: with the hero at x = 10 and a radius of 20, x is -10 or 30.
Vec2 EnemyGenerator::GetEnemyGeneretePosition(int createCount) {
    const Vec2 hero = targetPlayer->Position();
    const float radius = static_cast<float>(selectedGenerateData->radius);
    switch (thisStageData->scrollType) {
        case ScrollType::Free: return PositionOnRing(createCount);
        case ScrollType::MoveOnlyX: {
            const float y = Random::Range(-generateRandomDis_y, generateRandomDis_y);
            return {hero.x + RandomSide() * radius, y};
        }
        case ScrollType::MoveOnlyY: {
            const float x = Random::Range(-generateRandomDis_x, generateRandomDis_x);
            return {x, hero.y + RandomSide() * radius};
        }
        case ScrollType::InCollider: return PositionOnSquare();
    }
    return {0, 0};
}

Vec2 EnemyGenerator::PositionOnRing(int createCount) {
    if (createCount >= 1) {
        const float draw = Random::value();
        if (draw < rate_normalEnemySamePosi) {
            // One draw serves twice: below the rate it means a companion, and its share of the
            // rate becomes the angle. At a rate of 0.5, a draw of 0.25 gives 180 degrees.
            return posi_lastGenerate + kCompanionDistance * DirectionOf(draw / rate_normalEnemySamePosi * 360);
        }
    }
    const Vec2 direction = RandomDirection();
    const bool early = GameWatcher::Inst->gameTimerRate <= timeRrate_radiusRandomEnd;
    // With a minimum share of 0.75 and a radius of 20, early enemies appear 15 to 20 units away;
    // later ones appear at exactly 20.
    const float share = early ? Random::Range(rate_normalEnemyRadiusMin, 1.0f) : 1;
    const Vec2 position =
        targetPlayer->Position() + direction * share * static_cast<float>(selectedGenerateData->radius);
    // Only the first member sets the anchor for its companions; a lone spawn, numbered -1, neither
    // reads nor moves it.
    if (createCount == 0) posi_lastGenerate = position;
    return position;
}

/// On an edge away from the hero. His position serves as the coin that picks between the two.
Vec2 EnemyGenerator::PositionOnSquare() const {
    const Vec2 hero = targetPlayer->Position();
    const float half = generateRandomDis_Square;
    const float along = Random::Range(-half, half);
    // The test is for unequal to zero because the remainder of a negative odd number is -1. A hero
    // at (3.7, 2) counts as odd and above the middle, so the enemy appears on the bottom edge.
    if (static_cast<int>(hero.x) % 2 != 0) return {along, hero.y >= 0 ? -half : half};
    return {hero.x >= 0 ? -half : half, along};
}

bool EnemyGenerator::IsOverlapping(Vec2 position) { return !Physics::OverlapBox(position, kFreeSpotSize).empty(); }

// The search moves the index past instances in use but not past the one it returns, so the caller
// must set that one up before asking again, or the same one comes back. `InstanceFreed` moves the
// index down again. The cap is tested only when no free instance is found.
Ref<E_controller> EnemyGenerator::EnemyGenerate(bool forceCreate) {
    for (; firstMaybeFree_ < list_enemyCont.size(); ++firstMaybeFree_) {
        if (const Ref<E_controller>& enemy = list_enemyCont[firstMaybeFree_]; enemy->isReusable) return enemy;
    }
    if (!forceCreate && ActiveEnemyCount >= maxEnemyCount) return nullptr;
    Node& node = Instantiate(pf_enemy, trans_enemyPool.Get());
    node.SetName(fmt::format("Enemy_{}", totalCreateCount++));
    E_controller& enemy = *node.GetComponent<E_controller>();
    // Taken before the append, so it is the enemy's own place in the list, which `InstanceFreed`
    // needs.
    enemy.poolIndex_ = list_enemyCont.size();
    return list_enemyCont.emplace_back(enemy);
}

// The row is looked up first, so an unknown id takes no instance from the pool.
Ref<E_controller> EnemyGenerator::Spawn(int enemyId, Vec2 position, bool forceCreate) {
    const EnemyData* row = DataBase::Inst->mSO_DB_Enemy.Get_EnemyData(enemyId);
    if (!row) {
        LogFault("There is no enemy with the id {}", enemyId);
        return nullptr;
    }
    const Ref<E_controller> enemy = EnemyGenerate(forceCreate);
    if (!enemy) return nullptr;
    // Placed before it is set up, because `E_Move::Initialize` takes the first heading from the
    // node's position.
    enemy->GetNode().SetPosition(position);
    enemy->Initialize(*row);
    return enemy;
}

void EnemyGenerator::AnimFPS_Set() {
    FPS_setting_low = FPS_low;
    // With a threshold of 100, 99 active enemies still get the high rate and 100 get the middle
    // one. This changes only the setting; `E_Move::Get_DistanceToPlayer` hands it to an enemy that
    // comes near.
    FPS_setting_high = ActiveEnemyCount < fpsChange_enemyCount ? FPS_High : FPS_Mid;
}

// Spawns by force, so the cap does not hold the elite back, and the place is not tested for being
// free.
void EnemyGenerator::EliteForceCreate_Randaom() {
    const Vec2 position = GetEnemyGeneretePosition(kLoneSpawn);
    if (const EnemyData* elite = DataBase::Inst->mSO_DB_Enemy.Get_EnemyData_RandomEliete())
        Spawn(elite->index, position);
}

void EnemyGenerator::GameOverCallBack() {
    // The state ends the loop's condition, and the cancel ends the wait that it may be in.
    currentState = GenerateState::Idling;
    CTS.Cancel();
    CTS_Boss.Cancel();
    // Every pooled enemy gets the call, free or in use, whereas bullets already back in the pool
    // are passed over.
    for (const Ref<E_controller>& enemy : list_enemyCont) enemy->PlayerDead_GameEndCall();
    for (const Ref<E_Bullet>& bullet : list_enemyBullet) {
        if (!bullet->isReusable) bullet->Bullete_ForceKill();
    }
}

}  // namespace duskrun
