/*
 * Declares the state hooks that animator layers attach to their states. Types built on
 * ClearsOnExit differ mainly in the trigger names they pass up, and those with more to do override
 * further hooks. An override of OnStateExit has to call the base version, or its triggers are not
 * cleared.
 */
#pragma once

#include "engine/anim/animator.h"

// What runs with the states of the hero's and the enemies' animators.
namespace duskrun::prototype {

/// Forgets triggers that were set while its state played.
class ClearsOnExit : public StateBehaviour {
public:
    // Takes the names by value and moves them in; the list stays the same for the life of the
    // behaviour.
    explicit ClearsOnExit(std::vector<std::string> triggers) : triggers_(std::move(triggers)) {}
    void OnStateExit(Animator& animator) override;

private:
    std::vector<std::string> triggers_;
};

struct JumpBehaviour : ClearsOnExit {
    JumpBehaviour() : ClearsOnExit({"jump"}) {}
};

struct ShootBehaviour : ClearsOnExit {
    ShootBehaviour() : ClearsOnExit({"shoot"}) {}
};

struct StandLayer : ClearsOnExit {
    StandLayer() : ClearsOnExit({"jump", "standup"}) {}
};

struct CrouchLayer : ClearsOnExit {
    CrouchLayer() : ClearsOnExit({"crouch"}) {}
    void OnStateExit(Animator& animator) override;
};

// These three add nothing to StateBehaviour.
struct LandingBehaviour : StateBehaviour {};
struct MusketReloadBehaviour : StateBehaviour {};
struct WalkBehaviour : StateBehaviour {};

struct LayerBehaviour : StateBehaviour {
    void OnStateUpdate(Animator& animator) override;
};

/// Holds the hero still, and out of his ranged stance, through a slash or a throw.
struct AttackBehaviour : ClearsOnExit {
    AttackBehaviour() : ClearsOnExit({"attack", "throw"}) {}
    void OnStateEnter(Animator& animator) override;
    void OnStateUpdate(Animator& animator) override;
    void OnStateExit(Animator& animator) override;
};

// Marks the hero as being hurt for as long as the state plays.
struct DamageBehaviour : StateBehaviour {
    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;
};

struct DeathBehaviour : StateBehaviour {
    // In seconds, compared with deathTimer, which adds up frame times from 0 at entry.
    float respawnTime = 3;
    float deathTimer = 0;

    void OnStateEnter(Animator& animator) override;
    void OnStateUpdate(Animator& animator) override;
};

// Raises enemy::Attack during a strike or shot and closes the strike's collider at the end.
struct enemyAttackBehaviour : ClearsOnExit {
    enemyAttackBehaviour() : ClearsOnExit({"attack", "throw"}) {}
    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;
};

struct enemyDamageBehaviour : StateBehaviour {
    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;
};

// Clears "attack" and "throw" too: being pulled does not stop an enemy's state from setting them,
// and a leftover one would start a strike as soon as he is back on his feet.
struct pulledBehaviour : ClearsOnExit {
    pulledBehaviour() : ClearsOnExit({"pulled", "attack", "throw"}) {}
};

}  // namespace duskrun::prototype
