#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/random.h"
#include "skills/attack_geometry.h"
#include "skills/older/older_attack.h"
#include "skills/older/older_skill_set.h"
#include "skills/targets_inside.h"

namespace duskrun {
namespace {

constexpr float kZoneRadius = 3.5f;
constexpr float kSecondsBetweenPasses = 0.5f;

/// A patch of fire. Entering it costs nothing: it hurts whoever is inside at each of its passes.
class Player_attackSkill_3 : public OlderObject<> {
    Task<> Live(CancelToken life) override {
        list_areaIn.Clear();
        return AttackObject::Live(life);
    }
    void OnTarget(IDamagable& target, Collider&) override { list_areaIn.Add(target); }
    void OnTriggerExit(Collider& other) override { list_areaIn.Remove(other.GetComponent<IDamagable>()); }
    void OnUpdate() override {
        timer += Time::Delta();
        if (timer < kSecondsBetweenPasses) return;
        timer = 0;
        list_areaIn.ForEach([this](IDamagable& target) { Hit(target); });
    }

    TargetsInside list_areaIn;
    /// It counts on from one life to the next.
    float timer = 0;
};

/// Patches of fire at random places near the hero. Its rest begins when they have burnt out.
class Player_AttackCont_3 : public OlderAttack {
public:
    float createPosi_radius = 12;

    Player_AttackCont_3() : OlderAttack(3, {}) {}

private:
    Task<> Rest(CancelToken stop) override { return RestByRow(stop); }
    Task<> Volley(CancelToken stop) override {
        for (int i = 0; i < Row().createCount; ++i) {
            AttackObject& zone = TakeShot();
            const float distance = Random::Range(0.0f, createPosi_radius);
            const float bearing = Random::Range(0.0f, 1.0f) * 2 * std::numbers::pi_v<float>;
            zone.root->SetPosition(Position() + distance * DirectionOfBearing(bearing));
            Launch(zone, {0, 0});
        }
        co_await Delay(Row().lifeTime, stop);
    }
};

void BuildZone(Node& node) {
    BuildAttack<Player_attackSkill_3>(
        node, {.radius = kZoneRadius, .hasBody = false, .look = {.color = attack_colors::kEmber}});
    node.AddChild("Ground").Add<SpriteRenderer>(Sprite("skills/oil_fire"), SortingLayer::Items, -1);
    AddFlames(node, kZoneRadius, 14);
}

}  // namespace

void AddOlderZones(Node& parent) {
    Templates::Register("attacks/older/zone", BuildZone);
    parent.AddChild("Zones").Add<Player_AttackCont_3>();
}

}  // namespace duskrun
