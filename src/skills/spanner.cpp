#include "engine/physics/body.h"
#include "framework/random.h"
#include "skills/attack_geometry.h"
#include "skills/attack_roster.h"
#include "skills/attack_template.h"
#include "skills/player_attack_base.h"

namespace duskrun {
namespace {

/// A spanner rises and falls in an arc. Evolved, a cog that flies straight.
class Player_attackSkill_012 : public AttackObject {
public:
    /// The velocity at the end of the fall: the launch's, upside down.
    Vec2 returnVector{0, 0};

    using AttackObject::ChangeSpeed;
    /// Only the upward part of `vec` is scaled: the sideways speed holds for the whole arc.
    void ChangeSpeed(Vec2 vec, float rate) { RB->SetVelocity({vec.x, vec.y * rate}); }

private:
    Task<> Live(CancelToken life) override { return isEvolve ? AttackObject::Live(life) : Arc(life); }

    Task<> Arc(CancelToken life) {
        returnVector = {moveVector.x, -moveVector.y};
        ChangeSpeed(moveVector, {moveVector.x, 0}, LifeSeconds() / 2);
        co_await WaitLifeTime(lifeTime / 2, life);
        Own(TweenValue(*this, 0.0f, 1.0f, LifeSeconds() / 3, [this](float t) {
            ChangeSpeed(returnVector, t);
        })).SetEase(Ease::OutSine);
        co_await WaitLifeTime(lifeTime / 2, life);
    }
};

/// Spanner: tossed upwards one after the other. Evolved, a full circle of cogs at once.
class Player_AttackCont_012 : public PlayerAttackBase {
public:
    Vec2 throwAngle_MinMax{60, 120};

    Player_AttackCont_012() : PlayerAttackBase(12) {}

private:
    /// The way of the throw being made.
    Vec2 moveVector{0, 0};

    Task<> Volley(CancelToken stop) override {
        if (!isEvolve) return OneByOne(stop, [this](int) { NormalAttack(); });
        EvolveAttack();
        return {};
    }

    void NormalAttack() {
        moveVector = DirectionOf(Random::Range(throwAngle_MinMax.x, throwAngle_MinMax.y));
        FirePlain(moveVector);
    }

    /// A full circle of cogs at once.
    void EvolveAttack() {
        for (int i = 0; i < Row().createCount; ++i) {
            const float angle = RingAngle(i, Row().createCount);
            AttackObject& cog = Take();
            cog.root->SetRotation(angle);
            cog.Initialize(Values(DirectionOf(angle)));
        }
    }
};

}  // namespace

void AddSpanner(Node& parent) {
    using namespace attack_colors;
    RegisterAttack<Player_attackSkill_012>(
        "attacks/spanner",
        {.radius = 1.6f, .look = {.art = "skills/spanner", .spin = 200, .color = kCream}, .trailWidth = 1});
    RegisterAttack<Player_attackSkill_012>(
        "attacks/spanner_evo", {.radius = 2,
                                .tag = tags::kSword,
                                .look = {.art = "skills/cog", .spin = 200, .color = kGold, .glow = 7, .motes = 14},
                                .trailWidth = 2.4f,
                                .trailTime = 0.25f});
    parent.AddChild("Spanner").Add<Player_AttackCont_012>();
}

}  // namespace duskrun
