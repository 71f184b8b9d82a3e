/*
 * Picks a walking direction by scoring standing still and sixteen headings and taking the
 * cheapest. `LookAround` takes a fresh snapshot of enemies and bullets, `ChooseGoal` names one
 * place worth going to, and each heading then pays for the danger met along it and is credited for
 * progress towards the goal. Nothing is remembered between calls but the heading that the caller
 * passes back in. It reads the live battle, so the hero, the enemy and item generators and the
 * `GameWatcher` must exist before a call.
 */
#include "drive/bot_steering.h"

#include <optional>

#include "battle/field/game_clear_gate.h"
#include "battle/hero/player_hp.h"
#include "battle/hero/player_manager.h"
#include "battle/items/item_controller.h"
#include "battle/items/item_generator.h"
#include "battle/layers.h"
#include "enemies/e_bullet.h"
#include "enemies/e_controller.h"
#include "enemies/enemy_generator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace duskrun {
namespace {

constexpr int kHeadings = 16;
/// The moments ahead, in seconds, at which a heading is judged.
constexpr std::array kLookAhead{0.12f, 0.3f, 0.55f};
constexpr float kSight = 26;
constexpr float kHeroRadius = 0.9f;
/// A threat is felt from this far outside its body.
constexpr float kComfort = 4.5f;
/// How close it likes to stand to what it is fighting.
constexpr float kFightingDistance = 8;

struct Threat {
    Vec2 position, velocity;
    float radius, weight;
};

struct Goal {
    Vec2 position;
    /// What a step towards it is worth.
    float pull = 0;
};

struct Surroundings {
    Vec2 hero;
    float speed;
    std::vector<Threat> threats;
    std::optional<Vec2> prey;
};

void Notice(Surroundings& around, const Collider& collider, Vec2 velocity, float weight) {
    const Rect bounds = collider.Bounds();
    if (Distance(bounds.Center(), around.hero) > kSight) return;
    // The hero's radius is added to the threat's, so that later on he can be treated as a point: a
    // body 2 wide gets a radius of 1.9.
    around.threats.push_back({bounds.Center(), velocity, bounds.Width() / 2 + kHeroRadius, weight});
}

Surroundings LookAround() {
    const Player_Manager& hero = *Player_Manager::Inst;
    Surroundings around{hero.GetNode().Position(), hero.mMoveController2D->walkSpeed};
    const EnemyGenerator& field = *EnemyGenerator::Inst;
    for (const auto* list : {&field.list_enemyCont, &field.list_enemyCont_forWall}) {
        for (const auto& enemy : *list) {
            if (!enemy->GetNode().IsActive() || !enemy->Get_isAlive()) continue;
            const bool isWall = enemy->Type() == EnemyData::EnemyType::Wall;
            const float weight = isWall ? 0.5f : enemy->Type() == EnemyData::EnemyType::Normal ? 1 : 3;
            Notice(around, *enemy->collider_this, enemy->GetComponent<Body>()->Velocity(), weight);
            const Vec2 at = enemy->GetNode().Position();
            // Prey is the nearest living enemy that is no wall. It is kept even beyond `kSight`,
            // where `Notice` drops the threat, so that he can walk to a distant enemy.
            if (!isWall && (!around.prey || SqrDistance(at, around.hero) < SqrDistance(*around.prey, around.hero)))
                around.prey = at;
        }
    }
    for (const auto& bullet : field.list_enemyBullet) {
        if (bullet->isActive) Notice(around, *bullet->GetComponentInChildren<Collider>(), bullet->RB->Velocity(), 2);
    }
    return around;
}

float Appeal(const ItemController& item) {
    using enum SO_ItemSetting::ItemType;
    if (item.inBox) return 2;
    switch (item.itemData->Type) {
        case GetExp: return 1;
        case GetCoin: return 0.5f;
        case GetHp: return Player_Manager::Inst->mPlayer_HP->HpFillRate < 0.7f ? 10 : 0;
        case BossTreasure: return 1000;
        case Treasure: return 12;
        default: return 4;
    }
}

Goal ChooseGoal(const Surroundings& around) {
    if (GameWatcher::Inst->isSpawnGoalGate) {
        if (const auto gate = FindObjectOfType<GameClearGate>()) return {gate->GetNode().Position(), 1};
    }
    // Beyond the screen it knows only of chests, which an arrow points at.
    Goal best;
    float bestScore = 0;
    for (const auto& item : ItemGenerator::Inst->list_itemContPool) {
        if (item->isReusable || item->isGet || !item->itemData) continue;
        const Vec2 at = item->GetNode().Position();
        const float distance = Distance(at, around.hero), appeal = Appeal(*item);
        const float score = appeal / (distance + 4);
        // A score of zero never passes, so a loose `GetHp` item is ignored at 70% health or more.
        // Exp 4 away scores 1 / 8 = 0.125 and loses to a chest 60 away with 12 / 64 = 0.1875.
        // Beyond sight only an appeal above 10 counts, which leaves the two kinds of treasure.
        if (score <= bestScore || (distance > kSight && appeal <= 10)) continue;
        bestScore = score;
        best = {at, appeal > 4 ? 1 : 0.55f};
    }
    const bool preyIsFar = around.prey && Distance(*around.prey, around.hero) > kFightingDistance;
    const bool mustFight = GameWatcher::Inst->IsBossPhase() || bestScore < 0.05f;
    // A goal with a pull of 1 is never given up for a fight. Exp 20 away scores 1 / 24, about
    // 0.042, which is under 0.05, so he goes for distant prey instead.
    return preyIsFar && mustFight && best.pull < 1 ? Goal{*around.prey, 0.5f} : best;
}

float Danger(const Surroundings& around, Vec2 heading, float freeDistance) {
    float danger = 0;
    for (const float seconds : kLookAhead) {
        const Vec2 hero = around.hero + heading * std::min(around.speed * seconds, freeDistance);
        for (const Threat& threat : around.threats) {
            const float gap = Distance(threat.position + threat.velocity * seconds, hero) - threat.radius;
            const float closeness = std::max(1 - gap / kComfort, 0.0f);
            // Closeness is 1 where the bodies touch, 0.125 (cubed) at a gap of 2.25 and 0 from 4.5
            // on; it grows past 1 as they overlap, so a deeper overlap costs more. A gap under 0.3
            // adds a flat 2.5: a touch by a threat of weight 2 costs 7 at that moment.
            danger += threat.weight * (closeness * closeness * closeness + (gap < 0.3f ? 2.5f : 0));
        }
    }
    return danger;
}

/// How far he can walk this way before something solid stops him.
float FreeDistance(Vec2 from, Vec2 heading, float limit) {
    const LayerMask solids = LayerBit(layers::kRock) | LayerBit(layers::kFieldEdge) | LayerBit(layers::kArenaWall);
    float free = limit;
    for (const float side : {-0.7f, 0.7f}) {
        const Vec2 shoulder = from + Vec2{-heading.y, heading.x} * side;
        // Two rays, 0.7 to either side of the middle, can catch an edge that would graze a
        // shoulder and that a single ray would pass.
        if (const auto hit = Physics::Raycast(shoulder, heading, limit, solids))
            free = std::min(free, hit->distance - kHeroRadius);
    }
    return std::max(free, 0.0f);
}

}  // namespace

Vec2 ChooseHeading(Vec2 lastHeading) {
    const Surroundings around = LookAround();
    const Goal goal = ChooseGoal(around);
    const Vec2 toGoal = Normalized(goal.position - around.hero);
    const float reach = around.speed * kLookAhead.back() + kHeroRadius;

    // Standing still is judged too. Pushing against a rock on the way to a goal beats it, and digs the rock away.
    Vec2 best{0, 0};
    float bestCost = Danger(around, best, 0);
    for (int i = 0; i < kHeadings; ++i) {
        const Vec2 heading = DirectionOf(360.0f * static_cast<float>(i) / kHeadings);
        const float free = FreeDistance(around.hero, heading, reach);
        // A blocked way still keeps three quarters of its progress: straight at a goal with pull 1
        // it earns 0.75, and 1 when free for the whole reach. With no goal the pull is 0 and
        // progress drops out.
        const float progress = Dot(heading, toGoal) * goal.pull * (0.75f + 0.25f * free / reach);
        // The small bonus for the last heading settles near ties, so that he does not swing
        // between two ways of equal cost.
        const float cost = Danger(around, heading, free) - progress - 0.04f * Dot(heading, lastHeading);
        if (cost < bestCost) std::tie(best, bestCost) = std::pair(heading, cost);
    }
    return best;
}

}  // namespace duskrun
