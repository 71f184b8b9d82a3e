#pragma once

#include <vector>

#include "data/enemy_tables.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun {

class E_controller;

/// How an enemy hurts the hero: by touch, and by an endless loop of attack units drawn from its rows. It also plays the
/// units that a spent bullet or a dead enemy leaves behind. The patterns are in e_attack_patterns.cpp.
class E_Attack : public Component {
public:
    Ref<E_controller> mE_controller;
    std::vector<const AttackUnitData*> attackUnitAllDatas;
    int damage_col = 0;
    /// A bullet deals this times its unit's `damage`.
    int damage_base = 0;
    /// From its first death unit on, its bullets hurt other enemies too.
    bool isIndiscriminate = false;

    void Initialize(E_controller& cont);
    Task<> Attack_BulletStart();
    /// Plays one unit, whose bullets leave from `createTrans`. The unit must outlive them.
    Task<> AttackStart(const AttackUnitData& selectAttackData, Node& createTrans, CancelToken CT);
    /// Plays the death unit with this id from `baseTrans`, and lasts as long as its bullets. Any death unit makes the
    /// enemy's bullets indiscriminate, so the flag is not looked at; callers pass false.
    Task<> BulleteDeath_CreateEndAttackUnit(Ref<Node> baseTrans, int deadAttackId, bool isIndiscriminate);
    void DeadCall_AttackEndCheck();
    /// An older damage formula, which leaves bosses as they are.
    void DamageSet();

private:
    /// One playing of a unit.
    struct Play {
        const AttackUnitData* unit;
        /// Bullets leave from where the node stands at each shot, or, once it is gone, from the spot.
        Ref<Node> muzzle;
        Vec2 spot{0, 0};
        CancelToken token;
        /// Left by a spent bullet or a dead enemy, rather than aimed by a living one.
        bool afterDeath = false;

        Vec2 Origin() const { return muzzle ? muzzle->Position() : spot; }
        Wait Pause(int milliseconds) const { return Delay(milliseconds, token); }
    };

    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnTriggerStay(Collider& other) override { Touch(other); }
    void OnDestroy() override { DeadCall_AttackEndCheck(); }

    void Touch(Collider& other);
    /// Warns of the attack that starts after `inMs`, if this is an elite or a boss.
    void Announce(const AttackUnitData& unit, int inMs);

    Task<> PlayPattern(Play play);
    Task<> StandAndShoot(Play play, Task<> (E_Attack::*volley)(Play));
    Task<> Stream(Play play);
    Task<> Ring(Play play);
    Task<> Fan(Play play);
    /// Shoots past the hero, by these angles in turn.
    Task<> OffsetShots(Play play, float evenDegrees, float oddDegrees);
    Task<> Dashes(Play play);
    Task<> DashesWithRings(Play play);
    Task<> ScatterTraps(Play play);
    Task<> CircleOfTraps(Play play);

    Task<> WindUp(Play play);
    void StartDash(const AttackUnitData& unit);
    Task<> Fire(const AttackUnitData* unit, Vec2 position, Vec2 direction);
    Task<> FireRing(const AttackUnitData* unit, Vec2 position, float firstDegrees);
    float AimAngle() const;

    /// The first ends the loop, the second the death units.
    CancelSource CTS;
    CancelSource CTS_Dead;
};

}  // namespace duskrun
