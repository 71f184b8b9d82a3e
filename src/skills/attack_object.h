#pragma once

#include <vector>

#include "battle/damagable.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/task/wait.h"
#include "engine/tween/tween.h"

namespace duskrun {

class Body;
class Trail;

/// What a controller hands to an object for one life.
struct AttackValues {
    int skillIndex = 0;
    int damage = 0;
    /// Milliseconds.
    int lifeTime = 0;
    /// The velocity at the start.
    Vec2 moveVector{0, 0};
    SO_Ani_DamageColor::ColorType colorType = SO_Ani_DamageColor::ColorType::White;
    bool isEvolve = false;
    float nockBackRate = 0;
};

/// Something that the hero's attacks put on the field: a shot, a blade, a patch of fire. It sleeps in a pool, lives
/// once for each `Initialize`, and hurts what it enters meanwhile.
///
/// As it is, it flies straight for its life time, pierces, and passes rocks. A kind that does otherwise overrides the
/// hooks. However a life ends, its waits and its `Own`ed tweens end with it, so they never touch the next one.
class AttackObject : public Component, public AttackValues {
public:
    /// Values of `hitSound` besides a skill's index.
    static constexpr int kOwnSkillSound = -1;
    static constexpr int kSilent = -2;

    /// Asleep, and free to be handed out.
    bool isReusable = true;
    int hitSound = kOwnSkillSound;
    /// Otherwise it passes over targets that have no HP left.
    bool hitsTheDead = false;
    /// Seconds for which it shrinks away, harmless, between its life and its sleep.
    float shrinkTime = 0;
    /// Whether it shrinks on real time, and so also while the game stands still.
    bool shrinksUnscaled = false;
    Color sparkColor = Color::Hex(0xFFE873);

    /// The top of its template, which is what gets placed and scaled.
    Ref<Node> root;
    Ref<Collider> col;
    /// These may be absent.
    Ref<Body> RB;
    Ref<Trail> TR;
    /// With both looks, each life shows the one that fits `isEvolve`.
    Ref<Node> object_normal;
    Ref<Node> obejct_evo;

    /// Begins a life, in place of the present one if there is one.
    void Initialize(const AttackValues& values);
    /// Ends the life. Once it has ended, this does nothing.
    void ObjectEndToSleep();
    /// The same without the shrinking.
    void ObjectEndToSleep_Force();
    bool IsLiving() const { return living_; }

protected:
    /// The story of one life, which ends when this does. Give `life` to every wait. It begins with the object shown,
    /// its collider on and its velocity set.
    virtual Task<> Live(CancelToken life);
    /// Takes it off the field. The collider is off already.
    virtual void Hide();
    virtual void OnRock(Collider& /*rock*/) {}
    /// It has entered something that can be hurt.
    virtual void OnTarget(IDamagable& target, Collider& other);

    /// One hit with its sound and sparks. True if it killed.
    bool Hit(IDamagable& target);
    /// The wait for the whole of a life, or a phase of it. It throws `Cancelled` when `token` is, unless `OrCancelled`.
    static Wait WaitLifeTime(int milliseconds, CancelToken token) { return Delay(milliseconds, std::move(token)); }
    /// A `Live` for what lasts until it is put to sleep.
    Task<> LiveForever(CancelToken life) { co_await UntilCancelled(life); }
    /// Ties a tween to this life.
    Tween Own(Tween tween);
    /// Drops what is left of `Live`, and ends the life after this many milliseconds instead.
    Task<> SleepAfter(int milliseconds);
    /// Eases the velocity from one value to the other.
    void ChangeSpeed(Vec2 from, Vec2 to, float seconds);
    void ShowLook(bool shown);
    float LifeSeconds() const { return static_cast<float>(lifeTime) / 1000; }

private:
    void OnTriggerEnter(Collider& other) final;
    void OnDestroy() override { CTS.Cancel(); }

    Task<> Run(CancelToken life);
    /// Ends the waits and tweens so far, and answers the token for those that follow.
    CancelToken BreakOff();
    void Sleep();

    CancelSource CTS;
    std::vector<Tween> tweens_;
    bool living_ = false;
};

}  // namespace duskrun
