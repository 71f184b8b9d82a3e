#include "engine/physics/body.h"
#include "skills/attack_geometry.h"
#include "skills/attack_roster.h"
#include "skills/attack_template.h"
#include "skills/player_attack_base.h"
#include "skills/player_attack_manager.h"

namespace duskrun {
namespace {

/// A boomerang slows to a halt and comes back faster. Evolved, a whirl that gathers speed along a spiral.
class Player_attackSkill_011 : public AttackObject {
public:
    /// How much faster than it went out a boomerang comes back.
    float returnSpeedRate = 1.75f;
    /// A whirl's heading at launch, in radians, and its full speed, which it reaches at the end of its life.
    float initialMoveAngle = 0;
    float moveSpeed = 0;
    /// The way a whirl heads now.
    Vec2 moveVector_evo{0, 0};
    /// How far a whirl's heading turns in its life, in radians: two full turns.
    float maxRotate = 4 * kPi;

    Player_attackSkill_011() { shrinkTime = 0.25f; }

    using AttackObject::ChangeSpeed;
    void ChangeSpeed(Vec2 vec, float rate) { RB->SetVelocity(vec * rate); }
    /// A whirl `rate` of the way through its life.
    void ChangeSpeed_Rotation(float rate) {
        const float angle = initialMoveAngle + maxRotate * rate;
        moveVector_evo = DirectionOfRadians(angle);
        GetNode().SetRotation(angle * kRadToDeg + 90);
        RB->SetVelocity(moveVector_evo * moveSpeed * rate);
    }

private:
    Task<> Live(CancelToken life) override { return isEvolve ? Spiral(life) : OutAndBack(life); }
    void OnRock(Collider&) override { ObjectEndToSleep(); }

    Task<> OutAndBack(CancelToken life) {
        ChangeSpeed(moveVector, {0, 0}, LifeSeconds() / 2);
        co_await WaitLifeTime(lifeTime / 2, life);
        const Vec2 back = moveVector * -returnSpeedRate;
        Own(TweenValue(*this, 0.0f, 1.0f, LifeSeconds() / 3, [this, back](float t) {
            ChangeSpeed(back, t);
        })).SetEase(Ease::OutSine);
        co_await WaitLifeTime(lifeTime / 3, life);
    }

    Task<> Spiral(CancelToken life) {
        RB->Stop();
        initialMoveAngle = std::atan2(moveVector.y, moveVector.x);
        moveSpeed = Length(moveVector);
        Own(TweenValue(*this, 0.0f, 1.0f, LifeSeconds(), [this](float t) {
            ChangeSpeed_Rotation(t);
        })).SetEase(Ease::Linear);
        co_await WaitLifeTime(lifeTime, life);
    }
};

/// Boomerang: throws spread round the circle, one after the other. Evolved, a ring of whirls at once.
class Player_AttackCont_011 : public PlayerAttackBase {
public:
    Player_AttackCont_011() : PlayerAttackBase(11, SizeRule::FromRow) {}

private:
    /// The target found for the present volley, if there was one.
    Ref<Node> nearTrans;

    Task<> Volley(CancelToken stop) override {
        const int count = Row().createCount;
        if (isEvolve) {
            EvolveAttack();
            return {};
        }
        // The ring is turned by the target's bearing, which is not the same as aiming at it.
        nearTrans = Manager().Get_NearestEnemyTrans();
        const float baseAngle = BearingOf(nearTrans ? DirectionTo(*nearTrans) : HeroDirection());
        const float deltaAngle = 360 / static_cast<float>(count);
        return OneByOne(stop, [=, this](int i) { Attack(baseAngle, deltaAngle, i); }, count);
    }

    /// The `i`th boomerang of a ring that starts at `baseAngle` and has one every `deltaAngle` degrees.
    void Attack(float baseAngle, float deltaAngle, int i) {
        FirePlain(DirectionOf(baseAngle + deltaAngle * static_cast<float>(i)));
    }

    /// A ring of whirls, all at once. They hit without knocking back.
    void EvolveAttack() {
        const int count = Row().createCount;
        for (int i = 0; i < count; ++i) {
            AttackValues values = Values(DirectionOf(RingAngle(i, count)));
            values.nockBackRate = 0;
            Take().Initialize(values);
        }
    }
};

}  // namespace

void AddBoomerang(Node& parent) {
    using namespace attack_colors;
    RegisterAttack<Player_attackSkill_011>("attacks/boomerang",
                                           {.radius = 1.4f,
                                            .tag = tags::kSword,
                                            .look = {.art = "skills/boomerang", .spin = 750, .color = kCream},
                                            .trailWidth = 1.3f,
                                            .trailTime = 0.2f});
    RegisterAttack<Player_attackSkill_011>(
        "attacks/boomerang_evo", {.radius = 1.5f,
                                  .tag = tags::kSword,
                                  .look = {.art = "skills/whirlwind", .spin = 900, .color = kCream, .motes = 12},
                                  .trailWidth = 1.6f,
                                  .trailTime = 0.4f});
    parent.AddChild("Boomerang").Add<Player_AttackCont_011>();
}

}  // namespace duskrun
