#pragma once

#include <functional>

#include "skills/attack_object.h"
#include "skills/weapon/weapon_kind.h"

namespace duskrun {

class ClipPlayer;

/// What a weapon fires or swings. Any rock ends it; whether an enemy does depends on the weapon.
class Player_attackSkill_000 : public AttackObject {
public:
    /// The clip of a slash or a swing, which also hides it afterwards.
    static constexpr const char* kAttackClip = "attack";

    /// The wave that a sickle's slash sends out.
    bool isSubObject = false;
    Ref<ClipPlayer> anim_skill;

    Player_attackSkill_000();

    /// Called once a life: by a rivet when it kills, by a slash when it hits.
    void CureMethod_Set(std::function<void()> action) { cureMethod = std::move(action); }
    /// The cure is looked at on each hit instead.
    void BulletCureCheck() {}

private:
    Task<> Live(CancelToken life) override;
    void Hide() override;
    /// The end of a life, as the weapon's kind has it.
    void EndSet();
    void OnRock(Collider& rock) override;
    void OnTarget(IDamagable& target, Collider& other) override;

    WeaponKind Kind() const { return static_cast<WeaponKind>(skillIndex); }
    bool Pierces() const;

    std::function<void()> cureMethod;
    bool isCured = false;
};

}  // namespace duskrun
