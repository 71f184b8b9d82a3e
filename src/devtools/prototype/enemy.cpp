/*
 * Runs a guard from sight to death and back. enemysight refreshes Target at fixed steps, OnUpdate
 * lets the current state act on it, and the states call back into Move and ChangeState. Hits
 * arrive through the trigger and collision hooks, go through TakeDamage, and end in either
 * StrikeBack or the Death and respawn routines. Health at 0 is what marks him dead, so nothing
 * else has to be reset for him to act again.
 */
#include "devtools/prototype/enemy.h"

#include "devtools/prototype/enemy_states.h"
#include "devtools/prototype/names.h"
#include "devtools/prototype/ninja.h"
#include "devtools/prototype/projectiles.h"
#include "engine/core/random_source.h"
#include "engine/render/debug_lines.h"
#include "engine/render/visibility.h"

namespace duskrun::prototype {
namespace {

constexpr int kMusketDamage = 30;
constexpr int kAlertedKatanaDamage = 30;
constexpr int kCorpseSeconds = 2;
constexpr float kRespawnSeconds = 1;
constexpr float kRespawnHealth = 100;
constexpr float kRespawnHeight = 40;

// Range leaves out its upper end, hence the + 1: Roll(5, 9) can give 9.
int Roll(int lowest, int highest) { return RandomSource::Global().Range(lowest, highest + 1); }

}  // namespace

void enemy::OnStart() {
    enemyHealthStat.Initialize();
    ninja::Instance()->Dead.Add(this, &enemy::RemoveTarget);
    ChangeState(std::make_shared<IdleState>());
    // Physics cannot push him sideways; Move walks him by setting his position.
    rb->FreezeX(true);
    rb->FreezeRotation(true);
    startpos = GetNode().Position();
}

// Also asked by enemysight, so a guard off camera gets no target.
bool enemy::IsAwake() const { return !IsDead() && IsSeen(*Renderer); }

void enemy::OnUpdate() {
    if (!IsAwake()) return;
    // The copy keeps a state alive while it replaces itself.
    if (const auto state = currentState; !TakingDamage) state->Execute();
    LookAtTarget();
}

// Drops the enemy's hold on the old state. A state that calls this from Execute lives on through
// OnUpdate's copy and may still finish its own code.
void enemy::ChangeState(std::shared_ptr<IEnemyState> newState) {
    currentState = std::move(newState);
    currentState->Enter(*this);
}

void enemy::Move() {
    if (Attack) return;
    const Vec2 at = GetNode().Position();
    // Only the turning point ahead counts. Once it is reached, a patrol turns round, while a guard
    // in RangedState halts there and keeps facing the hero.
    if (facingRight ? at.x < rightTurnBackPoint->Position().x : at.x > leftTurnBackPoint->Position().x) {
        anim->SetFloat("speed", 1);
        GetNode().SetPosition(at + GetDirection() * speed * Time::Delta());
    } else if (dynamic_cast<PatrolState*>(currentState.get())) {
        ChangeDirection();
    } else if (dynamic_cast<RangedState*>(currentState.get())) {
        anim->SetFloat("speed", 0);
    }
}

void enemy::LookAtTarget() {
    if (Target) Face(*Target);
}

void enemy::Face(const Node& other) {
    // A negative product means the other is behind: at x 5 facing right, a node at 3 gives -2 and
    // he turns. At exactly 0 he stays as he is, so a hero straight overhead does not make him
    // flip.
    if (Dot(other.Position() - GetNode().Position(), GetDirection()) < 0) ChangeDirection();
}

void enemy::ChangeDirection() {
    facingRight = !facingRight;
    // Mirrors the children as well, so sight line, strike box and shot point swing to the new
    // side. The sign must change together with facingRight.
    GetNode().SetLocalScale({-GetNode().LocalScale().x, 1});
}

void enemy::RemoveTarget() {
    Target = nullptr;
    ChangeState(std::make_shared<IdleState>());
}

// Facing the hero first points the sight line at him. If Target is still empty when RangedState
// next runs, it falls back to idling.
void enemy::StrikeBack() {
    Face(ninja::Instance()->GetNode());
    ChangeState(std::make_shared<RangedState>());
}

void enemy::Fire() {
    audioSource->PlayOneShot(shotSound);
    Node& shot = Instantiate(bullet, nullptr, bulletStartPos->Position());
    // Target is empty if the hero slipped out of sight since the throw began; the facing is passed
    // along with it.
    shot.GetComponent<enemyBulletTrail>()->Initialize(Target, GetDirection());
}

void enemy::OnTriggerEnter(Collider& other) {
    const Node& source = other.GetNode();
    if (source.HasTag(kStarTag)) TakeDamage(Roll(5, 9), false, false);
    if (source.HasTag(kMusketBallTag)) TakeDamage(kMusketDamage, false, false);
    if (source.HasTag(kKatanaTag) && damageableFromKatana) {
        // Caught unaware, he takes at least 100, which empties the default bar of 100. Alerted, he
        // takes 30 a hit and falls at the fourth: 70, 40, 10, 0.
        TakeDamage(Target ? kAlertedKatanaDamage : Roll(100, 149), false, true);
        katanaDamageableReactivation(other);
    }
}

void enemy::OnCollisionEnter(const Collision& collision) {
    const Node& source = collision.other.GetNode();
    if (source.HasTag(kArrowTag)) TakeDamage(Roll(10, 19), false, false);
    if (source.HasTag(kNinjaTag) && !source.GetComponent<ninja>()->IsDead()) StrikeBack();
}

Routine enemy::katanaDamageableReactivation(Ref<Collider> katana) {
    damageableFromKatana = false;
    // One swing counts once: the guard can be cut again only after the katana's collider has been
    // switched off.
    co_await WaitWhile([katana] { return katana->IsEnabled(); });
    damageableFromKatana = true;
}

void enemy::TakeDamage(int damage, bool silentDamageSource, bool blood) {
    healthCanvas->SetActive(true);
    enemyHealthStat.SetCurrentVal(enemyHealthStat.CurrentVal() - static_cast<float>(damage));
    if (blood) SpawnAt(bloodParticles, GetNode());
    enemyHealthStat.HandleBar();
    if (IsDead()) {
        // "damage" leads to "Hurt" from other states too, so one left over from an earlier hit
        // could pull him out of "Dead".
        anim->ResetTrigger("damage");
        anim->SetTrigger("die");
        Death(kCorpseSeconds);
        // Leaves before StrikeBack, which would put a dead guard into RangedState.
        return;
    }
    anim->SetTrigger("damage");
    if (!silentDamageSource) StrikeBack();
}

Routine enemy::Death(int deathTime) {
    rb->SetEnabled(false);
    RemoveTarget();
    for (Node* child : GetNode().Children()) {
        // Matches part of the name, so arrows with something added to theirs are found too.
        if (child->Name().find(kArrowName) != std::string::npos) child->Destroy();
    }
    co_await DelaySecondsUnscaled(deathTime);
    healthCanvas->SetActive(false);
    respawn();
}

Routine enemy::respawn() {
    anim->ResetAllTriggers();
    // Comes on top of the 2 seconds in Death, so he is back about 3 seconds after dying, whatever
    // the time scale.
    co_await DelaySecondsUnscaled(kRespawnSeconds);
    anim->SetTrigger("reset");
    rb->SetEnabled(true);
    // Makes IsDead false again; until then OnUpdate returns early.
    enemyHealthStat.SetCurrentVal(kRespawnHealth);
    GetNode().SetPosition(startpos + Vec2{0, kRespawnHeight});
}

void enemysight::OnFixedUpdate() {
    // Cleared before each look, so a target lasts only while the line keeps meeting the hero.
    enemy->Target = nullptr;
    if (!enemy->IsAwake()) return;
    const Vec2 from = sightStart->Position(), to = sightEnd->Position();
    // Reports the first thing on the line, so terrain in front of the hero hides him.
    const auto hit = Physics::Linecast(from, to, targetLayers);
    if (!hit || !hit->collider->GetNode().HasTag(kNinjaTag)) return DebugLines::Line(from, to, {0, 1, 0, 1});

    DebugLines::Line(from, hit->point, Color::Red());
    if (hit->collider->GetComponent<ninja>()->IsDead()) {
        enemy->RemoveTarget();
    } else {
        enemy->Target = hit->collider->GetNode();
    }
}

}  // namespace duskrun::prototype
