#include "engine/anim/line.h"
#include "skills/attack_geometry.h"
#include "skills/older/older_attack.h"
#include "skills/older/older_skill_set.h"
#include "skills/player_attack_manager.h"
#include "skills/ricochet.h"

namespace duskrun {
namespace {

/// A dart that the edges of the view turn back. It draws its whole path, and passes rocks.
class Player_attackSkill_6 : public OlderObject<Ricochet> {
public:
    bool isReflection = false;
    Ref<Line> line;

private:
    Task<> Live(CancelToken life) override {
        line->points.clear();
        return AttackObject::Live(life);
    }
    void OnRock(Collider&) override {}
    void OnUpdate() override {
        if (!isReflection) return;
        line->points.push_back(GetNode().Position());
        ReflectionCheck();
    }
};

/// A fan of darts behind the hero.
class Player_AttackCont_6 : public OlderAttack {
public:
    float deltaAngle = 10;

    Player_AttackCont_6() : OlderAttack(6, {}) {}

private:
    Task<> Volley(CancelToken) override {
        const Vec2 behind = -WalkedDirection();
        const float middle = std::atan2(behind.y, behind.x) * kRadToDeg;
        for (int i = 0; i < Row().createCount; ++i) {
            const Vec2 direction = DirectionOf(middle - deltaAngle * FanStep(i));
            AttackObject& dart = TakeShot();
            dart.root->SetRotation(HeadingRotation(direction));
            Launch(dart, direction);
        }
        return {};
    }
};

/// A boomerang slows to a stop, and comes back faster than it left.
class Player_attackSkill_9 : public OlderObject<> {
public:
    float returnSpeedRate = 1.5f;

private:
    Task<> Live(CancelToken life) override {
        ChangeSpeed(moveVector, {0, 0}, LifeSeconds() / 2);
        co_await Delay(lifeTime / 2, life);
        ChangeSpeed({0, 0}, -moveVector * returnSpeedRate, LifeSeconds() / 2);
        co_await Delay(lifeTime / 2, life);
    }
};

/// A ring of boomerangs. With nobody about, they all go the hero's way.
class Player_AttackCont_9 : public OlderAttack {
public:
    float deltaPosi = 1.5f;

    Player_AttackCont_9() : OlderAttack(9, {.usesHeroAttack = true, .recallsObjects = true}) {}

private:
    Task<> Volley(CancelToken stop) override {
        const Vec2 way = WalkedDirection();
        const int count = Row().createCount;
        // The ring only takes its turn from the enemy's bearing: it is not aimed at him.
        std::optional<float> first;
        if (const Ref<Node> nearest = Manager().Get_NearestEnemyTrans()) first = BearingOf(DirectionTo(*nearest));
        return InSuccession(stop, [this, way, count, first](int i) {
            AttackObject& boomerang = TakeShot();
            Scatter(boomerang, deltaPosi);
            Launch(boomerang, first ? DirectionOf(*first + RingAngle(i, count)) : way);
        });
    }
};

void BuildDart(Node& node) {
    constexpr Color kGlow = Color::Hex(0x8CF5B0);
    auto& dart =
        BuildAttack<Player_attackSkill_6>(node, {.radius = 1, .look = {.art = "skills/glow_dart", .color = kGlow}});
    dart.isReflection = true;
    dart.line = node.Add<Line>();
    dart.line->colorAlong = {{0, kGlow.WithAlpha(0)}, {1, kGlow.WithAlpha(0.7f)}};
    dart.line->sortingOrder = -1;
}

}  // namespace

void AddOlderTurningShots(Node& parent) {
    Templates::Register("attacks/older/dart", BuildDart);
    RegisterAttack<Player_attackSkill_9>("attacks/older/boomerang",
                                         {.radius = 1.5f, .look = {.art = "skills/boomerang", .spin = 720}});
    parent.AddChild("Darts").Add<Player_AttackCont_6>();
    parent.AddChild("Boomerangs").Add<Player_AttackCont_9>();
}

}  // namespace duskrun
