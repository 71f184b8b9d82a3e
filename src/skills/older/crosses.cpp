#include "engine/anim/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/node_tweens.h"
#include "skills/older/older_attack.h"
#include "skills/older/older_skill_set.h"

namespace duskrun {
namespace {

constexpr float kBombRadius = 1.4f;

/// A star that all but stops at the end of its flight, and swells and whirls there.
class Player_attackSkill_7 : public OlderObject<> {
public:
    Ref<ParticleSystem> particle_attack;

private:
    static constexpr int kBurstMs = 1000;
    static constexpr float kBurstSpeed = 0.1f;
    static constexpr float kBurstScale = 3;
    static constexpr float kSwellSeconds = 0.1f;

    Task<> Live(CancelToken life) override {
        initialScale = GetNode().LocalScale();
        co_await Delay(lifeTime, life);
        RB->SetVelocity(RB->Velocity() * kBurstSpeed);
        particle_attack->Play();
        Own(TweenScale(GetNode(), initialScale * kBurstScale, kSwellSeconds));
        Own(TweenRotateBy(GetNode(), 360, kBurstMs / 1000.0f)).SetEase(Ease::OutSine);
        co_await Delay(kBurstMs, life);
    }
    void Hide() override {
        GetNode().SetLocalScale(initialScale);
        AttackObject::Hide();
    }

    Vec2 initialScale{1, 1};
};

/// A cross of stars.
class Player_AttackCont_7 : public OlderAttack {
public:
    Player_AttackCont_7() : OlderAttack(7, {.recallsObjects = true}) {}

private:
    Task<> Volley(CancelToken) override {
        for (int i = 0; i < Row().createCount; ++i) LaunchAt(TakeShot(), CrossAngle(i));
        return {};
    }
};

/// A bomb flies through everything until its fuse runs out. It is not pooled: its blast is its end.
class Player_attackSkill_10 : public OlderObject<> {
public:
    static constexpr float scaleChangeRate = 3;
    int duration_explode = 750;
    Ref<ParticleSystem> obejct_bom;

private:
    Task<> Live(CancelToken life) override {
        co_await Delay(lifeTime, life);
        RB->Stop();
        ShowLook(false);
        obejct_bom->Play();
        GetComponent<CircleCollider>()->SetRadius(kBombRadius * scaleChangeRate);
        co_await Delay(duration_explode, life);
    }
    void Hide() override {
        AttackObject::Hide();
        GetNode().Destroy();
    }
};

/// A cross of bombs. A lit fuse cannot be called back, so they still go off when it is stopped.
class Player_AttackCont_10 : public OlderAttack {
public:
    Player_AttackCont_10() : OlderAttack(10, {.usesHeroAttack = true}) {}

private:
    Task<> Volley(CancelToken) override {
        for (int i = 0; i < Row().createCount; ++i) LaunchAt(Make(), CrossAngle(i));
        return {};
    }
};

}  // namespace

void AddOlderCrosses(Node& parent) {
    using namespace attack_colors;
    Templates::Register("attacks/older/star", [](Node& node) {
        BuildAttack<Player_attackSkill_7>(
            node, {.radius = 1, .look = {.art = "skills/older/star", .color = kGold, .glow = 3}})
            .particle_attack = AddShards(node, 10, kGold);
    });
    Templates::Register("attacks/older/bomb", [](Node& node) {
        BuildPointingRight<Player_attackSkill_10>(
            node, {.radius = kBombRadius, .look = {.art = "skills/powder_keg", .color = kGold, .motes = 30}})
            .obejct_bom = AddBlast(node, kBombRadius * Player_attackSkill_10::scaleChangeRate);
    });
    parent.AddChild("Stars").Add<Player_AttackCont_7>();
    parent.AddChild("Bombs").Add<Player_AttackCont_10>();
}

}  // namespace duskrun
