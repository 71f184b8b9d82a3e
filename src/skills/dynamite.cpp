#include "engine/anim/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "services/sound/sound_cont.h"
#include "skills/attack_geometry.h"
#include "skills/attack_roster.h"
#include "skills/attack_template.h"
#include "skills/player_attack_base.h"

namespace duskrun {
namespace {

constexpr float kBombRadius = 1.4f;
/// How many times the bomb's own size its blast is.
constexpr float kBlastScale = 3;
constexpr float kBlastRadius = kBlastScale * kBombRadius;

/// A bomb flies until it meets an enemy or a rock, or its fuse runs out. It is not pooled: its blast is its end.
class Player_attackSkill_014 : public AttackObject {
public:
    Ref<ParticleSystem> blast;
    /// The trigger, and its radius as the template has it, which the blast multiplies by `scaleChangeRate`.
    Ref<CircleCollider> circleCollider;
    float col_radius = 0;
    float scaleChangeRate = kBlastScale;
    /// Milliseconds that the blast lasts.
    int explodeTime = 600;

    Player_attackSkill_014() { hitSound = kSilent; }

private:
    Task<> Live(CancelToken life) override {
        co_await Delay(lifeTime, life);
        Explode();
    }
    void OnRock(Collider&) override { Explode(); }
    void OnTarget(IDamagable& target, Collider&) override {
        Hit(target);
        Explode();
    }
    void Hide() override {
        AttackObject::Hide();
        GetNode().Destroy();
    }

    void Explode() {
        if (!IsLiving() || std::exchange(isExploded, true)) return;
        SoundCont::Inst->PlaySE_Hit(skillIndex);
        RB->Stop();
        ShowLook(false);
        blast->Play();
        if (!circleCollider) {
            circleCollider = GetComponent<CircleCollider>();
            col_radius = circleCollider->Radius();
        }
        circleCollider->SetRadius(scaleChangeRate * col_radius);
        SleepAfter(explodeTime);
    }

    bool isExploded = false;
};

/// Dynamite: each bomb of a volley is thrown at a target of its own.
class Player_AttackCont_014 : public PlayerAttackBase {
public:
    Player_AttackCont_014() : PlayerAttackBase(14, SizeRule::FromRow) {}

private:
    Task<> Volley(CancelToken) override {
        State_attacking();
        return {};
    }
    void OnEvolved() override {}

    void State_attacking() {
        for (int i = 0; i < Row().createCount; ++i) {
            const Vec2 aim = RandomAim();
            AttackObject& bomb = Make();
            bomb.root->SetRotation(FacingRotation(aim));
            bomb.Initialize(Values(aim));
        }
    }
};

Template Bomb(const char* art) {
    return [art](Node& node) {
        BuildAttack<Player_attackSkill_014>(
            node, {.radius = kBombRadius,
                   .tag = tags::kFire,
                   .look = {.art = art, .spin = 420, .color = attack_colors::kGold, .motes = 30}})
            .blast = AddBlast(node, kBlastRadius);
    };
}

}  // namespace

void AddDynamite(Node& parent) {
    Templates::Register("attacks/dynamite", Bomb("skills/dynamite"));
    Templates::Register("attacks/dynamite_evo", Bomb("skills/powder_keg"));
    parent.AddChild("Dynamite").Add<Player_AttackCont_014>();
}

}  // namespace duskrun
