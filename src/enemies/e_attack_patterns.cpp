/*
 * Turns an attack unit into movement, bullets and pauses. PlayPattern picks a coroutine by the
 * unit's type; the patterns read their counts and pauses from the unit, and shoot through Fire or
 * FireRing. Pauses use the token in Play, which is how a running pattern is stopped. Play is
 * passed by value, so each coroutine owns its copy and does not depend on the caller's.
 */
#include "battle/run/game_watcher.h"
#include "enemies/attack_angles.h"
#include "enemies/e_attack.h"
#include "enemies/e_bullet.h"
#include "enemies/e_controller.h"
#include "enemies/e_model.h"
#include "enemies/e_move.h"
#include "enemies/enemy_generator.h"
#include "enemies/spawn_geometry.h"

namespace duskrun {
namespace {

using AttackType = AttackUnitData::AttackType;

constexpr int kRingsPerDash = 4;
/// Traps land this far from the hero; the upper bounds are left out.
constexpr int kNearestTrap = 15;
constexpr int kFarthestScatteredTrap = 30;
constexpr int kWidestTrapCircle = 25;
// A trap has no direction to fly in.
constexpr Vec2 kStill{0, 0};

Vec2 HeroPosition() { return EnemyGenerator::Inst->targetPlayer->Position(); }

}  // namespace

Task<> E_Attack::PlayPattern(Play play) {
    // An empty task counts as a finished pattern, so the caller simply goes on.
    if (GameWatcher::Inst->HasEnded()) return {};
    switch (play.unit->AType) {
        case AttackType::bullet_line: return StandAndShoot(play, &E_Attack::Stream);
        case AttackType::bullet_allAround: return StandAndShoot(play, &E_Attack::Ring);
        case AttackType::bullet_ougi: return StandAndShoot(play, &E_Attack::Fan);
        case AttackType::bullete_hensa: return OffsetShots(play, -kOffsetShotDegrees, kOffsetShotDegrees);
        case AttackType::bullet_hensa_l: return OffsetShots(play, kOffsetShotDegrees, kOffsetShotDegrees);
        case AttackType::bullet_hensa_r: return OffsetShots(play, -kOffsetShotDegrees, -kOffsetShotDegrees);
        case AttackType::tackle:
        case AttackType::tackleReadyLine: return Dashes(play);
        case AttackType::tackleBullet: return DashesWithRings(play);
        case AttackType::bullet_playerAroundRrandom: return ScatterTraps(play);
        case AttackType::bullet_playerAroundCircle: return CircleOfTraps(play);
        case AttackType::generateEnemy:
            // Summoning takes a single call, then leaves the switch for the empty task below.
            EnemyGenerator::Inst->EnemyGenerate_BossSkill(*play.unit, mE_controller->GetNode().Position());
    }
    return {};
}

// Holds the enemy in place while a volley is repeated, then lets it move again. The pause also
// follows the last volley, so the enemy stands still for that long after it.
Task<> E_Attack::StandAndShoot(Play play, Task<> (E_Attack::*volley)(Play)) {
    mE_controller->mE_Move->SetState(E_Move::MoveState::StopAttackingNow, true);
    for (int repeat = 0; repeat < play.unit->unitCreateCount; ++repeat) {
        co_await (this->*volley)(play);
        co_await play.Pause(play.unit->unitCreateDuration);
    }
    mE_controller->mE_Move->SetState(E_Move::MoveState::Normal, false);
}

Task<> E_Attack::Stream(Play play) {
    // Aimed once for the whole stream, so a hero who steps aside avoids the remaining shots. The
    // origin is read anew for each shot.
    const Vec2 aim = mE_controller->mE_Move->DirectionToPlayer();
    for (int shot = 0; shot < play.unit->createCount; ++shot) {
        co_await WindUp(play);
        co_await Fire(play.unit, play.Origin(), aim);
        co_await play.Pause(play.unit->duration);
    }
}

Task<> E_Attack::Ring(Play play) {
    co_await WindUp(play);
    // The aim is read after the wind-up, so the ring is turned to where the hero is when it
    // leaves.
    co_await FireRing(play.unit, play.Origin(), AimAngle());
}

Task<> E_Attack::Fan(Play play) {
    co_await WindUp(play);
    const float aim = AimAngle();
    for (int shot = 0; shot < play.unit->createCount; ++shot) {
        // Five shots go at 0, 15, -15, 30 and -30 degrees from an aim that stays fixed for the
        // whole fan.
        co_await Fire(play.unit, play.Origin(), DirectionOf(aim + FanAngle(shot)));
        co_await play.Pause(play.unit->duration);
    }
}

// Does not stop the enemy or wind up. The aim is read again for each shot, so the offsets follow a
// moving hero; with -30 and 30 the shots pass on alternate sides.
Task<> E_Attack::OffsetShots(Play play, float evenDegrees, float oddDegrees) {
    for (int repeat = 0; repeat < play.unit->unitCreateCount; ++repeat) {
        for (int shot = 0; shot < play.unit->createCount; ++shot) {
            co_await Fire(play.unit, play.Origin(),
                          DirectionOf(AimAngle() + (shot % 2 == 0 ? evenDegrees : oddDegrees)));
            co_await play.Pause(play.unit->duration);
        }
        co_await play.Pause(play.unit->unitCreateDuration);
    }
}

Task<> E_Attack::Dashes(Play play) {
    const AttackUnitData& unit = *play.unit;
    const bool aims = unit.AType == AttackType::tackleReadyLine;
    const int dashAndRest = unit.lifeTime + unit.unitCreateDuration;
    // Counts from 1, so `dash < unit.unitCreateCount` below means that another dash follows.
    for (int dash = 1; dash <= unit.unitCreateCount; ++dash) {
        if (aims) {
            // An aimed dash gets ready, warns and waits before each of its dashes.
            mE_controller->mE_Move->AttackMove_ready(unit.readyTime);
            Announce(unit, unit.readyTime);
            co_await play.Pause(unit.readyTime);
        }
        StartDash(unit);
        // Other dashes have no waiting phase, so the next one is announced as this one starts; the
        // attack loop has announced the first. A dash of 600 ms and a rest of 900 announce it 1500
        // ms ahead.
        if (!aims && dash < unit.unitCreateCount) Announce(unit, dashAndRest);
        co_await play.Pause(dashAndRest);
        mE_controller->mE_Model->AttackAnim_SetBool_Tackle(false);
    }
}

Task<> E_Attack::DashesWithRings(Play play) {
    const AttackUnitData& unit = *play.unit;
    for (int dash = 0; dash < unit.unitCreateCount; ++dash) {
        StartDash(unit);
        // Fixed once per dash. With two bullets in a ring, they leave at 90 and 270 degrees from
        // the aim, one to each side of the path.
        const float sideways = AimAngle() + 90;
        for (int ring = 0; ring < kRingsPerDash; ++ring) {
            co_await FireRing(&unit, mE_controller->GetNode().Position(), sideways);
            // Spreads the four rings over the dash: 1000 ms gives one every 250. The division
            // drops any remainder.
            co_await play.Pause(unit.lifeTime / kRingsPerDash);
        }
        mE_controller->mE_Model->AttackAnim_SetBool_Tackle(false);
        co_await play.Pause(unit.unitCreateDuration);
    }
}

Task<> E_Attack::ScatterTraps(Play play) {
    for (int repeat = 0; repeat < play.unit->unitCreateCount; ++repeat) {
        // Taken once per round, so the traps surround the place where the hero stood when the
        // round began.
        const Vec2 center = HeroPosition();
        for (int trap = 0; trap < play.unit->createCount; ++trap) {
            const Vec2 direction = RandomDirection();
            // Whole distances from 15 to 29.
            const int distance = Random::Range(kNearestTrap, kFarthestScatteredTrap);
            co_await Fire(play.unit, center + direction * static_cast<float>(distance), kStill);
            co_await play.Pause(play.unit->duration);
        }
        co_await play.Pause(play.unit->unitCreateDuration);
    }
}

Task<> E_Attack::CircleOfTraps(Play play) {
    const Vec2 center = HeroPosition();
    // One radius, from 15 to 24, serves all the traps. Six of them stand 60 degrees apart, counted
    // from angle zero and not from the aim.
    const float radius = static_cast<float>(Random::Range(kNearestTrap, kWidestTrapCircle));
    for (int trap = 0; trap < play.unit->createCount; ++trap) {
        co_await Fire(play.unit, center + DirectionOf(RingAngle(trap, play.unit->createCount)) * radius, kStill);
        co_await play.Pause(play.unit->duration);
    }
    co_await play.Pause(play.unit->unitCreateDuration);
}

// Starts the shooting animation and waits until the moment it calls for the shot. A lead of zero
// means there is nothing to wait for or to warn of.
Task<> E_Attack::WindUp(Play play) {
    const int lead = mE_controller->mE_Model->AttackAnim_SetTrig_Bullet();
    if (lead == 0) co_return;
    // A death unit leaves from a spent bullet or a corpse, not from the enemy's muzzle, and a stream has taken its aim
    // already: a warning would point the wrong way.
    if (!play.afterDeath && play.unit->AType != AttackType::bullet_line) Announce(*play.unit, lead);
    co_await play.Pause(lead);
}

// Only starts the dash; the caller has to wait out its lifeTime.
void E_Attack::StartDash(const AttackUnitData& unit) {
    mE_controller->mE_Model->AttackAnim_SetBool_Tackle(true);
    mE_controller->mE_Move->AttackMove(unit.speed * 10, unit.lifeTime);
}

Task<> E_Attack::Fire(const AttackUnitData* unit, Vec2 position, Vec2 direction) {
    const Ref<E_Bullet> bullet = co_await EnemyGenerator::Inst->CreateBullet(unit, position);
    bullet->Initialize(*unit, direction, *this);
    // Play may have stopped while the bullet was being created, so it is checked afterwards and
    // the new bullet is handed back at once.
    if (GameWatcher::Inst->IsPlayStopped()) bullet->BulleteToReusable_Cancel();
}

// Starts all the shots before waiting for any, so the ring leaves together. The task ends when the
// last bullet has been created; with a createCount of zero the loop is skipped, and RingAngle
// never divides by zero.
Task<> E_Attack::FireRing(const AttackUnitData* unit, Vec2 position, float firstDegrees) {
    std::vector<Task<>> shots;
    for (int shot = 0; shot < unit->createCount; ++shot) {
        shots.push_back(Fire(unit, position, DirectionOf(firstDegrees + RingAngle(shot, unit->createCount))));
    }
    return WhenAll(std::move(shots));
}

// Reads the direction at the moment of the call, so a pattern that needs a fixed aim must keep the
// result.
float E_Attack::AimAngle() const { return AngleOf(mE_controller->mE_Move->DirectionToPlayer()); }

}  // namespace duskrun
