#include "battle/hero/player_manager.h"
#include "engine/physics/body.h"
#include "engine/tween/node_tweens.h"
#include "framework/random.h"
#include "skills/attack_geometry.h"
#include "skills/older/older_attack.h"
#include "skills/older/older_skill_set.h"

namespace duskrun {
namespace {

constexpr float kShotSpin = -1000;
/// Far enough out not to be hidden by the hero and his gauges.
constexpr float kHoverRadius = 6;

/// A firefly that hops from one point near the hero to the next, and so trails him when he walks.
class Player_attackSkill_8_floatUnit : public Component {
public:
    bool isReusable = true;
    /// What it hovers about.
    Ref<Node> targetTrans;
    float radius = 3;

    /// Sets it hovering about the hero. It does so by itself when it first runs.
    void Initialize() {
        GetNode().SetActive(true);
        isReusable = false;
        targetTrans = Player_Manager::Inst->GetNode();
        CTS = {};
        Hover(CTS.Token());
    }
    void ObjectEndToSleep() {
        hop_.Kill();
        GetNode().SetActive(false);
        isReusable = true;
    }
    void ObjectEndToSleep_Force() {
        CTS.Cancel();
        ObjectEndToSleep();
    }

private:
    void OnStart() override { Initialize(); }
    void OnDestroy() override { CTS.Cancel(); }

    Task<> Hover(CancelToken stop) {
        while (targetTrans) {
            const Vec2 side = DirectionOfRadians(Random::Range(0.0f, kRoughFullTurn));
            const float seconds = Random::Range(1.0f, 2.0f);
            hop_ = TweenPosition(GetNode(), targetTrans->Position() + side * radius, seconds);
            if (co_await Delay(static_cast<int>(seconds * 1000), stop).OrCancelled()) break;
        }
        ObjectEndToSleep();
    }

    CancelSource CTS;
    Tween hop_;
};

class Player_attackSkill_8 : public OlderObject<> {
    Task<> Live(CancelToken life) override {
        RB->SetAngularVelocity(kShotSpin);
        return AttackObject::Live(life);
    }
};

void BuildFloatingUnit(Node& node) {
    node.SetName("FloatingUnit");
    AddAttackLook(node, "Look", {.art = "skills/firefly", .glow = 5, .motes = 8});
    node.Add<Player_attackSkill_8_floatUnit>().radius = kHoverRadius;
}

/// Keeps a firefly, which throws spinning stars the way the hero walks.
class Player_AttackCont_8 : public OlderAttack {
public:
    Template pf_floatingUnit;

    Player_AttackCont_8() : OlderAttack(8, {.recallsObjects = true}) {}

    void AttackUnit_ToIdling() override {
        if (!trans_floatingUnit) return;
        OlderAttack::AttackUnit_ToIdling();
        trans_floatingUnit->GetComponent<Player_attackSkill_8_floatUnit>()->ObjectEndToSleep_Force();
    }

private:
    void OnFirstLevel() override {
        StartAttack();
        if (trans_floatingUnit) return;
        trans_floatingUnit = Instantiate(pf_floatingUnit, trans_attackObjectParent.Get(), Position());
    }
    Task<> Volley(CancelToken stop) override {
        return InSuccession(stop, [this, way = WalkedDirection()](int) {
            AttackObject& shot = TakeShot();
            shot.root->SetPosition(trans_floatingUnit->Position());
            Launch(shot, way);
        });
    }

    Ref<Node> trans_floatingUnit;
};

}  // namespace

void AddOlderFloatingUnit(Node& parent) {
    RegisterAttack<Player_attackSkill_8>("attacks/older/spinner",
                                         {.radius = 1, .look = {.art = "skills/older/star"}, .trailWidth = 0.8f});
    parent.AddChild("Firefly").Add<Player_AttackCont_8>().pf_floatingUnit = BuildFloatingUnit;
}

}  // namespace duskrun
