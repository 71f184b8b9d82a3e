/*
 * Carries an attack object through its lives: `Initialize` wakes it, `Run` awaits `Live`, and the
 * end leads through an optional shrink to `Sleep`, which frees it for the pool. `BreakOff`
 * separates one life from the next by cancelling waits and killing tweens. Trigger contacts count
 * only while `living_` is true.
 */
#include "skills/attack_object.h"

#include "battle/tags.h"
#include "engine/anim/trail.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/node_tweens.h"
#include "services/sound/sound_cont.h"
#include "skills/hit_sparks.h"

namespace duskrun {

void AttackObject::Initialize(const AttackValues& values) {
    // Comes first, so that nothing left from the previous life can act on the new values.
    const CancelToken life = BreakOff();
    static_cast<AttackValues&>(*this) = values;
    isReusable = false;
    living_ = true;

    GetNode().SetActive(true);
    ShowLook(true);
    col->SetEnabled(true);
    if (RB) RB->SetVelocity(moveVector);
    if (TR) TR->Clear();
    Run(life);
}

Task<> AttackObject::Run(CancelToken life) {
    co_await Live(life);
    // `Live` may also return because it was cancelled. Without this check, an old life would put
    // the new one to sleep.
    if (!life.IsCancelled()) ObjectEndToSleep();
}

Task<> AttackObject::Live(CancelToken life) { co_await WaitLifeTime(lifeTime, life).OrCancelled(); }

Task<> AttackObject::SleepAfter(int milliseconds) {
    // `BreakOff` cancels the token held by `Run`, so this delay alone now ends the life, unless it
    // is cancelled in turn.
    if (!co_await Delay(milliseconds, BreakOff()).OrCancelled()) ObjectEndToSleep();
}

void AttackObject::ObjectEndToSleep() {
    if (!living_) return;
    if (shrinkTime <= 0) return ObjectEndToSleep_Force();
    // `isReusable` stays false until `Sleep`, so the object is not marked free while it shrinks.
    living_ = false;
    // Must come before `Own`, or it would kill the shrinking tween as well.
    BreakOff();
    col->SetEnabled(false);
    Own(TweenScale(GetNode(), 0.0f, shrinkTime)).Unscaled(shrinksUnscaled).OnComplete([this] { Sleep(); });
}

void AttackObject::ObjectEndToSleep_Force() {
    // Tests `isReusable`, not `living_`, so it can also cut short a shrink in progress.
    if (isReusable) return;
    living_ = false;
    BreakOff();
    col->SetEnabled(false);
    Sleep();
}

void AttackObject::Sleep() {
    if (RB) RB->Stop();
    if (TR) TR->Clear();
    isReusable = true;
    Hide();
}

void AttackObject::Hide() { GetNode().SetActive(false); }

void AttackObject::ShowLook(bool shown) {
    // An evolved object without an evolved look keeps its normal one.
    const bool evolvedLook = isEvolve && obejct_evo;
    if (object_normal) object_normal->SetActive(shown && !evolvedLook);
    if (obejct_evo) obejct_evo->SetActive(shown && evolvedLook);
}

CancelToken AttackObject::BreakOff() {
    for (const Tween& tween : tweens_) tween.Kill();
    tweens_.clear();
    return CTS.Restart();
}

Tween AttackObject::Own(Tween tween) {
    // Finished tweens are dropped here, so the list does not grow through a long life.
    std::erase_if(tweens_, [](const Tween& old) { return !old.IsActive(); });
    return tweens_.emplace_back(std::move(tween));
}

void AttackObject::ChangeSpeed(Vec2 from, Vec2 to, float seconds) {
    // `RB` must be set, as each step writes the velocity through it.
    Own(TweenValue(*this, from, to, seconds, [this](Vec2 now) { RB->SetVelocity(now); })).SetEase(Ease::OutSine);
}

void AttackObject::OnTriggerEnter(Collider& other) {
    const Node& node = other.GetNode();
    if (!living_ || node.HasTag(tags::kPlayer)) return;
    // Rocks are sorted out before the damage test, so they never reach `OnTarget`.
    if (node.HasTag(tags::kDigable)) return OnRock(other);
    const Ref<IDamagable> target = node.GetComponent<IDamagable>();
    if (target && (hitsTheDead || target->Get_RestHP() > 0)) OnTarget(*target, other);
}

void AttackObject::OnTarget(IDamagable& target, Collider&) { Hit(target); }

bool AttackObject::Hit(IDamagable& target) {
    HitSparks::On(target, sparkColor);
    const bool killed = target.AttackDamage(damage, colorType, nockBackRate);
    // With `kOwnSkillSound` and skill 12, index 12 is played; a `hitSound` of 0 or more replaces
    // the skill's index.
    if (hitSound != kSilent) SoundCont::Inst->PlaySE_Hit(hitSound == kOwnSkillSound ? skillIndex : hitSound);
    return killed;
}

}  // namespace duskrun
