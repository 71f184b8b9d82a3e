/*
 * Drives the enemies each frame and each fixed step, answers the searches for a target, and hands
 * out enemy bullets. Enemies out of use stay in list_enemyCont, so the searches have to filter by
 * isReusable or Get_isAlive. OnUpdate also starts the distance check at intervals, which walks the
 * same list a batch at a time.
 */
#include <algorithm>

#include "battle/items/item_generator.h"
#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "enemies/e_bullet.h"
#include "enemies/e_controller.h"
#include "enemies/e_model.h"
#include "enemies/e_move.h"
#include "enemies/enemy_generator.h"
#include "enemies/spawn_geometry.h"
#include "engine/core/fetch_ahead.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace duskrun {
namespace {

constexpr float kBombRadius = 40;
constexpr float kRoughDegToRad = 0.017444445f;

Ref<Node> NodeOf(const Ref<E_controller>& enemy) { return enemy ? &enemy->GetNode() : nullptr; }

Ref<Node> BoxWithin(float sqrDistance) {
    const auto [box, distance] = ItemGenerator::Inst->Get_NearestBoxPosi();
    return distance < sqrDistance ? box : nullptr;
}

void FetchInstance(const Ref<E_controller>& enemy) { FetchAhead(enemy.Get(), sizeof(E_controller)); }

}  // namespace

// The second stage of fetching: it follows pointers inside the controller, which FetchInstance has
// asked for earlier. The model is fetched only for the frame, not for the fixed step.
void EnemyGenerator::FetchDrivenParts(const Ref<E_controller>& enemy, bool forFrame) {
    const E_controller* instance = enemy.Get();
    if (!instance || !instance->driven_) return;
    FetchAhead(&instance->GetNode(), sizeof(Node));
    FetchAhead(instance->mE_Move.Get(), sizeof(E_Move));
    if (forFrame) FetchAhead(instance->mE_Model.Get(), sizeof(E_Model));
}

void EnemyGenerator::OnUpdate() {
    const float dt = Time::Delta();
    // Nothing that the crowd does in its frame moves the camera, so its view is asked once for all.
    const Camera* camera = Camera::Main();
    const std::optional<Rect> view = camera ? std::optional(camera->ViewRect()) : std::nullopt;
    ForEachFetchingAhead(
        list_enemyCont, FetchInstance, [](const Ref<E_controller>& enemy) { FetchDrivenParts(enemy, true); },
        [&](const Ref<E_controller>& enemy) { enemy->DriveFrame(dt, view); });
    timer_regenerateCheck += dt;
    if (timer_regenerateCheck < duration_distanceCheck) return;
    EnemyRegenerateCheck();
    // Starts again from zero, so any time beyond the interval is dropped and at most one batch is
    // checked per frame.
    timer_regenerateCheck = 0;
}

void EnemyGenerator::OnFixedUpdate() {
    ForEachFetchingAhead(
        list_enemyCont, FetchInstance, [](const Ref<E_controller>& enemy) { FetchDrivenParts(enemy, false); },
        [](const Ref<E_controller>& enemy) { enemy->DriveStep(); });
}

// With batches of 50 and 120 enemies, three calls cover 0 to 49, 50 to 99 and 100 to 119. The
// third runs past the end and resets the counter, so the next call starts at the front.
void EnemyGenerator::EnemyRegenerateCheck() {
    const int first = checkCount_atOnce * counter_regenerateCheck;
    for (int index = first; index < first + checkCount_atOnce; ++index) {
        if (index >= std::ssize(list_enemyCont)) {
            counter_regenerateCheck = 0;
            return;
        }
        E_controller& enemy = *list_enemyCont[static_cast<size_t>(index)];
        if (!enemy.isReusable && enemy.Get_DistanceToPlayer() >= distance_regenerateLine) {
            enemy.FieldOut_EnemyNotActivate();
        }
    }
    ++counter_regenerateCheck;
}

void EnemyGenerator::EnemyAreaOut_ReGenerate(E_controller& cont) {
    cont.GetNode().SetPosition(GetEnemyGeneretePosition(kLoneSpawn));
}

// A box wins only if it is strictly nearer than the nearest enemy. With no enemy in use `least`
// stays 0, no box can be below that, and the answer is null.
Ref<Node> EnemyGenerator::Get_NearestEnemy(int /*boxSearchDis*/) {
    Ref<E_controller> nearest;
    float least = 0;
    for (const Ref<E_controller>& enemy : list_enemyCont) {
        if (enemy->isReusable) continue;
        const float distance = enemy->Get_DistanceToPlayer();
        if (nearest && distance >= least) continue;
        nearest = enemy;
        least = distance;
    }
    const Ref<Node> box = BoxWithin(least);
    return box ? box : NodeOf(nearest);
}

Ref<Node> EnemyGenerator::Get_RandomEnemy(int boxSearchDis) {
    // Boxes are ignored in the boss phase; otherwise one in range goes before any enemy.
    const Ref<Node> box = GameWatcher::Inst->IsBossPhase() ? nullptr : BoxWithin(static_cast<float>(boxSearchDis));
    return box ? box : NodeOf(Get_RandomEnemy_Cont());
}

Ref<E_controller> EnemyGenerator::Get_RandomEnemy_Cont() {
    const auto inUse = std::ranges::count_if(list_enemyCont, [](const auto& enemy) { return !enemy->isReusable; });
    if (inUse == 0) return nullptr;
    // The upper bound is excluded, so the search below always finds someone. With slots 0, 2 and 3
    // in use and a draw of 1, slot 0 is passed and slot 2 chosen. Free slots don't use up the
    // count, because && tests them first.
    int toPass = Random::Range(0, static_cast<int>(inUse));
    return *std::ranges::find_if(list_enemyCont,
                                 [&](const auto& enemy) { return !enemy->isReusable && toPass-- == 0; });
}

// A box comes first, then the first living enemy in list order within the area. Failing both, it
// is a random enemy in use, who may stand outside the area.
Ref<Node> EnemyGenerator::Get_RandomEnemyInCircle(float area) {
    if (const Ref<Node> box = BoxWithin(area)) return box;
    for (const Ref<E_controller>& enemy : list_enemyCont) {
        if (enemy->Get_isAlive() && enemy->Get_DistanceToPlayer() <= area) return enemy->GetNode();
    }
    return NodeOf(Get_RandomEnemy_Cont());
}

// Returns the first match in list order, not the nearest. The angles wrap by one turn at most, so
// playerAngle has to lie within 0 to 360.
Ref<Node> EnemyGenerator::Get_RandomEnemyInAttackArea_Skill001(float playerAngle, float searchAngleHalf) {
    if (!targetPlayer) return nullptr;  // the gun already fires while the floor opens
    float last = playerAngle + searchAngleHalf;
    if (last > 360) last -= 360;
    float first = playerAngle - searchAngleHalf;
    if (first < 0) first += 360;
    // Each edge is a line through the hero. Which side of it is inside depends on the half in which the edge points.
    const float lastSlope = -std::tan((last + 90) * kRoughDegToRad);
    const float firstSlope = -std::tan((first + 90) * kRoughDegToRad);

    const Vec2 hero = targetPlayer->Position();
    for (const Ref<E_controller>& enemy : list_enemyCont) {
        if (!enemy->Get_isAlive()) continue;
        const Vec2 to = enemy->GetNode().Position() - hero;
        // Angle 90 with a half angle of 30 gives edges at 120 and 60 and slopes of about -0.58 and
        // 0.58. An enemy at (-10, 0) passes both tests, as 5.8 >= 0 and 0 >= -5.8 hold; one at
        // (10, 0) fails.
        const bool insideLast = last <= 180 ? lastSlope * to.x >= to.y : lastSlope * to.x <= to.y;
        const bool insideFirst = first <= 180 ? to.y >= firstSlope * to.x : to.y <= firstSlope * to.x;
        if (insideLast && insideFirst) return enemy->GetNode();
    }
    return nullptr;
}

void EnemyGenerator::GetBom_EnemyDeadCall() {
    const Vec2 hero = targetPlayer->Position();
    for (const Ref<E_controller>& enemy : list_enemyCont) {
        if (enemy->isReusable || !enemy->Get_isAlive()) continue;
        if (SqrDistance(enemy->GetNode().Position(), hero) < kBombRadius * kBombRadius) enemy->GetBom();
    }
}

Task<Ref<E_Bullet>> EnemyGenerator::CreateBullet(const AttackUnitData* unitData, Vec2 posi) {
    for (const Ref<E_Bullet>& bullet : list_enemyBullet) {
        // Index and path must both match, since a reused bullet is only moved and keeps the
        // unitData it was created with.
        if (bullet->isReusable && bullet->unitData->index == unitData->index &&
            bullet->unitData->attackObjectPath == unitData->attackObjectPath) {
            bullet->GetNode().SetPosition(posi);
            co_return bullet;
        }
    }
    const Template* recipe = co_await DataBase::Inst->LoadAsset(unitData->attackObjectPath);
    if (!recipe) throw std::runtime_error("there is no bullet at '" + unitData->attackObjectPath + "'");
    const Ref<E_Bullet> bullet = Instantiate(*recipe, trans_enemyBulletPool.Get(), posi).GetComponent<E_Bullet>();
    // The bullet keeps this pointer for later comparisons, so the data must outlive it.
    bullet->unitData = unitData;
    co_return list_enemyBullet.emplace_back(bullet);
}

}  // namespace duskrun
