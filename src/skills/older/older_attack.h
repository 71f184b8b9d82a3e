#pragma once

#include "skills/attack_template.h"
#include "skills/player_attack_base.h"

namespace duskrun {

/// A controller of the older skill set. Unlike the present skills it never evolves, knows only the power-ups among the
/// hero's rates, and attacks until it is stopped, whatever becomes of the run.
class OlderAttack : public PlayerAttackBase {
public:
    /// Where the members of the set differ.
    struct Rules {
        /// Otherwise the row's `damageRate` is the damage itself.
        bool usesHeroAttack = false;
        /// Otherwise the working values of level 1 stay until a rate changes.
        bool rereadsEveryLevel = false;
        /// Otherwise its objects finish their life when it is stopped.
        bool recallsObjects = false;
        /// Whether the speed and area power-ups reach its objects.
        bool growsObjects = false;
    };

    OlderAttack(int index, Rules rules) : PlayerAttackBase(index), rules_(rules) {}

    /// A level that has no row keeps the present one.
    void LevelUp(int level) final;
    void AttackUnit_ToIdling() override;

protected:
    void OnParametersChanged() override;

    /// A rest as long as the present row asks, while the gauge shows `coolTime`.
    Task<> RestByRow(CancelToken stop);
    /// Fires the row's count of objects, with a short wait after each.
    Task<> InSuccession(CancelToken stop, std::function<void(int)> fire);

    /// A free object of the row's template, standing on the controller.
    AttackObject& TakeShot() { return Take(Row().pf_attackObject); }
    void Launch(AttackObject& object, Vec2 direction) const;
    /// Launches an object whose picture points right, turned to this angle.
    void LaunchAt(AttackObject& object, float degrees) const;

    /// The way the hero last walked: none before his first step.
    static Vec2 WalkedDirection();
    /// The angle of an arm of a cross that lies diagonal to the hero's way.
    static float CrossAngle(int arm);
    /// Moves the object up to this far along each axis.
    static void Scatter(AttackObject& object, float deltaPosi);

private:
    bool KeepsAttacking() const final { return currentAttackState != AttackState::Idling; }

    Rules rules_;
};

/// An object of the older set. It hits without a sound, and does not look whether its target still lives.
template <std::derived_from<AttackObject> Base = AttackObject>
class OlderObject : public Base {
public:
    OlderObject() {
        this->hitSound = AttackObject::kSilent;
        this->hitsTheDead = true;
    }
};

/// Builds an object whose picture is turned to point right.
template <std::derived_from<AttackObject> T>
T& BuildPointingRight(Node& node, const AttackShape& shape) {
    T& object = BuildAttack<T>(node, shape);
    object.object_normal->SetLocalRotation(-90);
    return object;
}

}  // namespace duskrun
