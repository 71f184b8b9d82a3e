/*
 * Keeps a single long-lived aura about the hero and makes it strike in pulses instead of firing
 * new objects. The first level lights the aura and starts the attack loop, whose volleys replay
 * the flare and pulse whichever aura is awake. Later levels give that same aura fresh values,
 * while evolving puts it away and goes through the first-level path again.
 */
#include "engine/anim/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "skills/area_attack.h"
#include "skills/attack_roster.h"
#include "skills/attack_template.h"
#include "skills/player_attack_base.h"

namespace duskrun {
namespace {

constexpr float kAuraRadius = 5;

/// The light around the hero. Evolved, it slows whatever it has once burnt, for good.
class Player_attackSkill_016 : public AreaAttack {
public:
    float speedDownRate = 0.5f;
    Ref<ClipPlayer> flare;

    Player_attackSkill_016() { hitsTheDead = true; }

private:
    Task<> Live(CancelToken life) override { return LiveForever(life); }
    void Strike(IDamagable& target) override {
        Hit(target);
        // The slowdown follows the hit and takes no duration here.
        if (isEvolve) target.AddDebuff(IDamagable::DebuffType::SpeedDown, speedDownRate);
    }
};

/// Lantern Glow: one aura that pulses after each rest. It takes on new values only at a level-up.
class Player_AttackCont_016 : public PlayerAttackBase {
public:
    Player_AttackCont_016() : PlayerAttackBase(16, SizeRule::FromRow) {}

private:
    void OnFirstLevel() override {
        // Evolving comes through here too, so a second aura is lit only if the controller is idle.
        if (currentAttackState != AttackState::Idling) return;
        AttackObject_InitialCreate();
        StartAttack();
    }
    void OnLevelRaised() override { skillObject_LevelUp(); }
    void OnEvolved() override {
        StopLoop();
        // The old aura goes to sleep before a new one is made, since `FirstAwake` could otherwise
        // still pick the old one.
        AllAttackObject_ToReuse();
        OnFirstLevel();
    }
    Task<> Volley(CancelToken) override {
        State_attacking();
        return {};
    }

    void AttackObject_InitialCreate() { Light(Make()); }
    /// The aura takes the new values.
    void skillObject_LevelUp() {
        if (AttackObject* aura = pool.FirstAwake()) Light(*aura);
    }
    void State_attacking() {
        // The cast relies on the pool holding only this skill's objects; both templates registered
        // below build that type. With no aura awake the volley passes without effect.
        if (auto* aura = static_cast<Player_attackSkill_016*>(pool.FirstAwake())) {
            aura->flare->Play();
            aura->Pulse();
        }
    }

    void Light(AttackObject& aura) {
        AttackValues values = Values();
        values.nockBackRate = 0;
        Resize(aura);
        aura.Initialize(values);
    }
};

Template Aura(AttackLook look) {
    return [look](Node& node) {
        auto& aura = BuildAttack<Player_attackSkill_016>(
            node, {.radius = kAuraRadius, .tag = tags::kFire, .hasBody = false, .look = look});
        Node& picture = aura.object_normal->Child(0);
        SpriteRenderer& light = *picture.GetComponent<SpriteRenderer>();
        light.sortingLayer = SortingLayer::Decals;
        light.additive = true;
        // Each flare starts the look at 1.07 of its size and settles to 1 in 0.3 seconds, while
        // the picture dims from full to 0.7 over 0.45 seconds.
        aura.flare = node.Add<ClipPlayer>().Add(Clip("Flare")
                                                    .Scale(aura.object_normal, {{0, 1.07f}, {0.3f, 1, Ease::OutQuad}})
                                                    .Fade(picture, {{0, 1}, {0.45f, 0.7f}}));
    };
}

}  // namespace

void AddLanternGlow(Node& parent) {
    Templates::Register("attacks/lantern_glow", Aura({.art = "skills/lantern_glow", .spin = 20}));
    Templates::Register("attacks/lantern_glow_evo", Aura({.art = "skills/little_sun", .spin = -30}));
    Node& node = parent.AddChild("LanternGlow");
    node.Add<Player_AttackCont_016>().trans_attackObjectParent = node;
}

}  // namespace duskrun
