#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "skills/attack_roster.h"
#include "skills/attack_template.h"
#include "skills/player_attack_base.h"
#include "skills/ricochet.h"

namespace duskrun {
namespace {

/// A wheel that ricochets, and also bounces straight away from each enemy it hits.
class Player_attackSkill_013 : public Ricochet {
public:
    /// The launch speed, which every bounce off an enemy gives back.
    float moveSpeed = 0;

    Player_attackSkill_013() { shrinkTime = 0.35f; }

    /// Sends the wheel away from `colPosi` at its launch speed.
    void Bound_ChangeVector(Vec2 colPosi) {
        if (RB) RB->SetVelocity(Normalized(GetNode().Position() - colPosi) * moveSpeed);
    }

private:
    Task<> Live(CancelToken life) override {
        // A wheel keeps the size of its first flight.
        if (!initialScale) initialScale = GetNode().LocalScale();
        GetNode().SetLocalScale(*initialScale);
        moveSpeed = Length(moveVector);
        co_await WaitLifeTime(lifeTime, life).OrCancelled();
    }

    void OnUpdate() override { ReflectionCheck(); }

    void OnTarget(IDamagable& target, Collider& other) override {
        // Sent away from the enemy without being turned: only the edges and rocks turn it along its way.
        Bound_ChangeVector(other.GetNode().Position());
        Hit(target);
    }

    std::optional<Vec2> initialScale;
};

/// Cart Wheel: each wheel of a volley rolls at a target of its own.
class Player_AttackCont_013 : public PlayerAttackBase {
public:
    Player_AttackCont_013() : PlayerAttackBase(13) {}

private:
    Task<> Volley(CancelToken) override {
        State_attacking();
        return {};
    }
    void State_attacking() {
        for (int i = 0; i < Row().createCount; ++i) Take().Initialize(Values(RandomAim()));
    }
    void OnEvolved() override {}
};

}  // namespace

void AddCartWheel(Node& parent) {
    using namespace attack_colors;
    RegisterAttack<Player_attackSkill_013>(
        "attacks/cart_wheel",
        {.radius = 1.3f, .look = {.art = "skills/cart_wheel", .spin = 1000, .color = kGold, .motes = 14}});
    RegisterAttack<Player_attackSkill_013>(
        "attacks/cart_wheel_evo",
        {.radius = 1.5f,
         .tag = tags::kFire,
         .look = {.art = "skills/cart_wheel_evo", .spin = 1000, .color = kEmber, .glow = 8, .motes = 40},
         .trailWidth = 2.8f,
         .trailTime = 0.22f});
    parent.AddChild("CartWheel").Add<Player_AttackCont_013>();
}

}  // namespace duskrun
