/*
 * Drops spikes on random enemies near the hero, one strike after the other. The controller picks a
 * target, takes an object from the plain or evolved template, places it and starts its life. The
 * object then plays a single clip that holds the fall, the landing, the ripple and the fade.
 */
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "skills/attack_roster.h"
#include "skills/attack_template.h"
#include "skills/player_attack_base.h"
#include "skills/player_attack_manager.h"

namespace duskrun {
namespace {

constexpr float kFallSeconds = 0.09f;

/// A spike that drops on a spot and hurts whatever stands or steps there.
class Player_attackSkill_015 : public AttackObject {
public:
    Ref<ClipPlayer> anim;

private:
    Task<> Live(CancelToken life) override {
        anim->Play();
        return AttackObject::Live(life);
    }
    /// It stays active for its splinters.
    void Hide() override { ShowLook(false); }
};

/// Stalactite: one strike after the other on a target near the hero. The evolution reaches further.
class Player_AttackCont_015 : public PlayerAttackBase {
public:
    /// Squared distances.
    float targetRad_normal = 400;
    float targetRad_evo = 600;

    Player_AttackCont_015() : PlayerAttackBase(15) {}

private:
    Task<> Volley(CancelToken stop) override {
        // The form is copied when the volley starts, so an evolution in the middle of it does not
        // change the strikes still to come.
        return OneByOne(stop, [this, evolved = isEvolve](int) { evolved ? EvoAttack() : NormalAttack(); });
    }
    void OnEvolved() override {}

    void NormalAttack() { Strike(false); }
    void EvoAttack() { Strike(true); }

    void Strike(bool evolved) {
        // The limits are squared: 400 is a reach of 20, 600 one of about 24.5.
        const Ref<Node> target = Manager().Get_RandomEnemyInArea(evolved ? targetRad_evo : targetRad_normal);
        // Without a target the strike is dropped before an object is taken.
        if (!target) return;
        AttackValues values = Values();
        // Set from the volley's copy, so that the values agree with the template taken below.
        values.isEvolve = evolved;
        AttackObject& spike = Take(TemplateOf(evolved));
        spike.root->SetPosition(target->Position());
        spike.Initialize(values);
    }
};

Template Spike(float radius, AttackLook look) {
    // Captured by value, because the builder runs after this function has returned.
    return [=](Node& node) {
        auto& spike = BuildAttack<Player_attackSkill_015>(node, {.radius = radius, .hasBody = false, .look = look});
        // The clip moves this picture and not the node, which stands on the spot from the start.
        Node& picture = spike.object_normal->Child(0);
        Node& ripple = spike.object_normal->AddChild("Ripple");
        auto& ring = ripple.Add<SpriteRenderer>(Sprite("fx/ring"), SortingLayer::Decals);
        ring.size = Vec2{2.3f, 1.7f} * radius;
        ring.color = look.color;
        ParticleSystem& shards = AddShards(node, 10, look.color);
        // The picture falls 12 units in 0.09 s; the squash begins and the shards burst at that
        // moment, so these tracks share kFallSeconds. The last call holds a reference to the
        // shards, which must live as long as the clip.
        spike.anim = node.Add<ClipPlayer>().Add(
            Clip("Fall")
                .Move(picture, {{0, {0, 12}}, {kFallSeconds, {0, 0}, Ease::InQuad}})
                .Stretch(picture, {{kFallSeconds, {0.9f, 1.15f}}, {0.13f, {1.15f, 0.8f}}, {0.22f, {1, 1}}})
                .Fade(picture, {{0, 0.3f}, {kFallSeconds, 1}, {0.3f, 1}, {0.4f, 0}})
                .Scale(ripple, {{0, 0.3f}, {0.3f, 1, Ease::OutCubic}})
                .Fade(ripple, {{0.15f, 1}, {0.4f, 0}})
                .Call(kFallSeconds, [&shards](Node&) { shards.Play(); }));
    };
}

}  // namespace

void AddStalactite(Node& parent) {
    using namespace attack_colors;
    Templates::Register("attacks/stalactite", Spike(2.4f, {.art = "skills/stalactite", .color = kCream}));
    Templates::Register("attacks/stalactite_evo",
                        Spike(3.4f, {.art = "skills/crystal_fall", .color = kIce, .glow = 8}));
    parent.AddChild("Stalactite").Add<Player_AttackCont_015>();
}

}  // namespace duskrun
