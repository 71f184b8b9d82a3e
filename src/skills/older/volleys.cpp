/*
 * Three attack controllers live here with the objects they fire: bolts sent one after another
 * along a shared aim, splinters thrown at random angles, and nails laid out in even fans. Each
 * controller's Volley takes its objects through TakeShot, sends them off with Launch or LaunchAt,
 * and reads how many to fire from the current row. AddOlderVolleys registers a template for each
 * kind of object and hangs each controller on a child node of its own under the given parent.
 */
#include "framework/random.h"
#include "skills/attack_geometry.h"
#include "skills/older/older_attack.h"
#include "skills/older/older_skill_set.h"
#include "skills/player_attack_manager.h"

namespace duskrun {
namespace {

/// A bolt ends in the first living target that it meets.
class Player_attackSkill_0 : public OlderObject<> {
public:
    Player_attackSkill_0() { hitsTheDead = false; }

private:
    void OnTarget(IDamagable& target, Collider&) override {
        Hit(target);
        ObjectEndToSleep();
    }
};

/// Bolts, side by side, at where the nearest enemy stood when the volley began.
class Player_AttackCont_0 : public OlderAttack {
public:
    float deltaPosi = 1.5f;

    Player_AttackCont_0()
        : OlderAttack(
              0, {.usesHeroAttack = true, .rereadsEveryLevel = true, .recallsObjects = true, .growsObjects = true}) {}

private:
    Task<> Volley(CancelToken stop) override {
        const Ref<Node> nearest = Manager().Get_NearestEnemyTrans();
        const Vec2 aim = nearest ? DirectionTo(*nearest) : WalkedDirection();
        // Volley is no coroutine and returns at once, so its locals are gone when the later bolts
        // fire. That is why aim is captured by value; by reference it would dangle.
        return InSuccession(stop, [this, aim](int) {
            AttackObject& bolt = TakeShot();
            Scatter(bolt, deltaPosi);
            bolt.root->SetRotation(FacingRotation(aim));
            Launch(bolt, aim);
        });
    }
};

class Player_attackSkill_2 : public OlderObject<> {};

/// Splinters, all at once and each its own way.
class Player_AttackCont_2 : public OlderAttack {
public:
    Player_AttackCont_2() : OlderAttack(2, {}) {}

private:
    Task<> Rest(CancelToken stop) override { return RestByRow(stop); }
    Task<> Volley(CancelToken) override {
        for (int i = 0; i < Row().createCount; ++i) {
            // The roll is made in radians and turned into degrees, which LaunchAt takes. A bearing
            // of 0 launches at 90, straight up, and one of 30 at 60.
            const float bearing = Random::Range(0.0f, kRoughFullTurn) * kRadToDeg;
            LaunchAt(TakeShot(), 90 - bearing);
        }
        return {};
    }
};

class Player_attackSkill_5 : public OlderObject<> {};

/// Two fans of nails, upwards and downwards.
class Player_AttackCont_5 : public OlderAttack {
public:
    /// The width of a fan, whose edges stay empty, and the middle of each.
    float baseAngle = 90;
    std::vector<int> startAngle{90, 270};

    Player_AttackCont_5() : OlderAttack(5, {}) {}

private:
    Task<> Volley(CancelToken) override {
        const int count = Row().createCount;
        // Two nails need three gaps: 90 / 3 = 30. The fan around 90 starts at 45, so they leave at
        // 75 and 105. A single nail flies through the middle, 45 + 45 = 90. The count holds for
        // each fan, so a volley fires twice createCount.
        const float gap = baseAngle / static_cast<float>(count + 1);
        for (const int middle : startAngle) {
            const float edge = static_cast<float>(middle) - baseAngle / 2;
            for (int i = 1; i <= count; ++i) LaunchAt(TakeShot(), edge + gap * static_cast<float>(i));
        }
        return {};
    }
};

}  // namespace

void AddOlderVolleys(Node& parent) {
    using namespace attack_colors;
    RegisterAttack<Player_attackSkill_0>(
        "attacks/older/bolt",
        {.radius = 0.8f, .look = {.art = "skills/older/bolt", .color = kGold}, .trailWidth = 0.6f});
    Templates::Register("attacks/older/splinter", [](Node& node) {
        BuildPointingRight<Player_attackSkill_2>(
            node,
            {.radius = 0.8f, .look = {.art = "skills/geode_spike", .color = kIce, .glow = 3}, .trailWidth = 0.6f});
    });
    Templates::Register("attacks/older/nail", [](Node& node) {
        BuildPointingRight<Player_attackSkill_5>(
            node, {.radius = 0.8f, .look = {.art = "skills/rivet", .color = kCream}, .trailWidth = 0.6f});
    });
    parent.AddChild("Bolts").Add<Player_AttackCont_0>();
    parent.AddChild("Splinters").Add<Player_AttackCont_2>();
    parent.AddChild("Nails").Add<Player_AttackCont_5>();
}

}  // namespace duskrun
