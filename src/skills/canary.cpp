#include "engine/physics/body.h"
#include "engine/tween/node_tweens.h"
#include "skills/attack_geometry.h"
#include "skills/attack_roster.h"
#include "skills/attack_template.h"
#include "skills/player_attack_base.h"

namespace duskrun {
namespace {

/// A canary zigzags away. Evolved, it is one of a ring that wheels in on its centre.
class Player_attackSkill_022 : public AttackObject {
public:
    /// Set for a ring: its centre, and where from there this bird starts.
    Ref<Node> ringCentre;
    Vec2 ringOffset{0, 0};

    Player_attackSkill_022() {
        shrinkTime = 0.1f;
        shrinksUnscaled = true;
    }

private:
    static constexpr int kTurns = 6;
    static constexpr float kAppearSeconds = 0.25f;
    /// How far a ring turns in its life, and the shares of that life in which it appears and closes.
    static constexpr float kRingDegrees = 400;
    static constexpr float kAppearShare = 0.1f;
    static constexpr float kClosingShare = 0.8f;

    Task<> Live(CancelToken life) override {
        Node& picture = object_normal->Child(0);
        picture.SetLocalScale(0);
        Own(TweenScale(picture, 1.0f, isEvolve ? LifeSeconds() * kAppearShare : kAppearSeconds));
        return isEvolve ? Wheel(life) : Zigzag(life);
    }
    void OnRock(Collider&) override { ObjectEndToSleep(); }

    Task<> Zigzag(CancelToken life) {
        const int leg = lifeTime / kTurns;
        Vec2 velocity = moveVector;
        for (int turn = 0; turn <= kTurns; ++turn) {
            RB->SetVelocity(velocity);
            Face(velocity.x);
            co_await Delay(turn < kTurns ? leg : leg / 2, life);
            velocity.x = -velocity.x;
        }
    }

    Task<> Wheel(CancelToken life) {
        const auto fly = [this](float t) {
            const Vec2 offset = Rotated(ringOffset, kRingDegrees * t);
            GetNode().SetPosition(ringCentre->Position() + offset * (1 - Clamp01(t / kClosingShare)));
            Face(-offset.y);
        };
        fly(0);
        Own(TweenValue(*this, 0.0f, 1.0f, LifeSeconds(), fly)).SetEase(Ease::Linear);
        co_await Delay(lifeTime, life);
    }

    void Face(float sideways) { object_normal->SetLocalScale({sideways < 0 ? -1 : 1, 1}); }
};

/// Canary: a burst of birds on slanted ways, two upwards and the rest downwards. Evolved, a ring round the hero.
class Player_AttackCont_022 : public PlayerAttackBase {
public:
    /// The slant from the vertical, in degrees.
    float deltaAngle_normal = 60;
    float createRadius = 13;

    Player_AttackCont_022() : PlayerAttackBase(22, SizeRule::FromRow) {}

private:
    Task<> Volley(CancelToken) override {
        for (int i = 0; i < Row().createCount; ++i) {
            if (isEvolve) {
                auto& bird = static_cast<Player_attackSkill_022&>(Take());
                bird.ringCentre = GetNode();
                bird.ringOffset = -createRadius * DirectionOf(RingAngle(i, Row().createCount));
                bird.Initialize(Values());
            } else {
                FirePlain(
                    DirectionOf((i < 2 ? 90.0f : 270.0f) + (i % 2 == 0 ? deltaAngle_normal : -deltaAngle_normal)));
            }
        }
        return {};
    }
    void OnEvolved() override {}
};

}  // namespace

void AddCanary(Node& parent) {
    RegisterAttack<Player_attackSkill_022>(
        "attacks/canary", {.radius = 1.1f, .look = {.art = "skills/canary"}, .trailWidth = 0.7f, .trailTime = 0.45f});
    RegisterAttack<Player_attackSkill_022>(
        "attacks/canary_evo", {.radius = 1.1f,
                               .look = {.art = "skills/canary", .color = Color::Hex(0x9CF5DF), .glow = 4, .motes = 10},
                               .trailWidth = 1.1f,
                               .trailTime = 0.25f});
    parent.AddChild("Canary").Add<Player_AttackCont_022>();
}

}  // namespace duskrun
