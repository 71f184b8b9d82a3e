/*
 * Couples animator states to the fighters' flags, speed and triggers. Hooks for the hero's attack
 * and damage reach him through ninja::Instance(), while the enemy hooks take the enemy component
 * from the animator that calls them. Flags raised on entry are lowered on exit, so enter and exit
 * must stay paired.
 */
#include "devtools/prototype/behaviours.h"

#include "devtools/prototype/enemy.h"
#include "devtools/prototype/names.h"
#include "devtools/prototype/ninja.h"

namespace duskrun::prototype {

void ClearsOnExit::OnStateExit(Animator& animator) {
    for (const std::string& trigger : triggers_) animator.ResetTrigger(trigger);
}

void CrouchLayer::OnStateExit(Animator& animator) {
    // The override replaces the base hook, so without this call "crouch" would stay set.
    ClearsOnExit::OnStateExit(animator);
    animator.SetBool("onAir", false);
}

void LayerBehaviour::OnStateUpdate(Animator& animator) {
    // A hidden hero keeps his layer; otherwise the node is put back on kNinjaLayer at every
    // update.
    if (animator.GetNode().Layer() != kHiddenNinjaLayer) animator.GetNode().SetLayer(kNinjaLayer);
}

void AttackBehaviour::OnStateEnter(Animator& animator) {
    animator.SetFloat("speed", 0);
    animator.ResetTrigger("kunaiReached");
    if (ninja::Instance()->ranged) ninja::Instance()->SetStance(false);
}

void AttackBehaviour::OnStateUpdate(Animator&) {
    ninja& hero = *ninja::Instance();
    if (hero.OnGround && !hero.OnWall) hero.SetSpeedX(0);
}

void AttackBehaviour::OnStateExit(Animator& animator) {
    ClearsOnExit::OnStateExit(animator);
    ninja& hero = *ninja::Instance();
    // Undoes the change of stance made on entry, provided rangedRemind still asks for the ranged
    // one.
    if (hero.rangedRemind && !hero.ranged) hero.SetStance(true);
}

void DamageBehaviour::OnStateEnter(Animator&) {
    ninja& hero = *ninja::Instance();
    hero.TakingDamage = true;
    if (hero.OnGround) hero.SetSpeedX(0);
}

void DamageBehaviour::OnStateExit(Animator&) { ninja::Instance()->TakingDamage = false; }

void DeathBehaviour::OnStateEnter(Animator& animator) {
    // The timer outlives the state. Left at 3 from an earlier death, it would bring the hero back
    // on the first update of the next.
    deathTimer = 0;
    if (animator.GetNode().HasTag(kNinjaTag)) animator.SetBool("onAir", false);
}

void DeathBehaviour::OnStateUpdate(Animator& animator) {
    deathTimer += Time::Delta();
    if (deathTimer >= respawnTime) animator.GetComponent<ninja>()->Respawn();
}

void enemyAttackBehaviour::OnStateEnter(Animator& animator) {
    // While this is set, enemy::Move returns at once, so he stands still through the strike.
    animator.GetComponent<enemy>()->Attack = true;
    animator.SetFloat("speed", 0);
}

void enemyAttackBehaviour::OnStateExit(Animator& animator) {
    enemy& attacker = *animator.GetComponent<enemy>();
    attacker.Attack = false;
    attacker.MeleeCollider->SetEnabled(false);  // a strike that missed must not hurt at a later touch
    ClearsOnExit::OnStateExit(animator);
}

void enemyDamageBehaviour::OnStateEnter(Animator& animator) {
    enemy& victim = *animator.GetComponent<enemy>();
    // Keeps enemy::OnUpdate from running his current state until the exit hook clears it; he still
    // turns to his target.
    victim.TakingDamage = true;
    victim.rb->Stop();
}

void enemyDamageBehaviour::OnStateExit(Animator& animator) { animator.GetComponent<enemy>()->TakingDamage = false; }

}  // namespace duskrun::prototype
