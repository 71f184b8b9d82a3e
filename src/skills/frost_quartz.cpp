#include "engine/anim/particle_system.h"
#include "engine/physics/collider.h"
#include "skills/attack_geometry.h"
#include "skills/attack_roster.h"
#include "skills/attack_template.h"
#include "skills/player_attack_base.h"

namespace duskrun {
namespace {

/// One shield of the ring. A rock switches it off until the ring next comes on.
class Player_attackSkill_017 : public AttackObject {
public:
    /// Played as it comes on and as it goes off; the template has one burst of splinters for both.
    Ref<ParticleSystem> particle_ON, particle_OFF;

    void ObjectAvtivate(bool on) {
        if (on != on_) (on ? particle_ON : particle_OFF)->Play();
        on_ = on;
        ShowLook(on);
        col->SetEnabled(on);
    }

private:
    Task<> Live(CancelToken life) override { return LiveForever(life); }
    void OnRock(Collider&) override { ObjectAvtivate(false); }

    bool on_ = false;
};

/// Frost Quartz: a ring of shields that turns about the hero for its life time, and is gone for its cool-down.
class Player_AttackCont_017 : public PlayerAttackBase {
public:
    float ShieldRadius = 6;
    float ShieldRadius_Evolve = 7.5f;

    Player_AttackCont_017() : PlayerAttackBase(17) {}

private:
    Task<> Cycle(CancelToken stop) override {
        Switch(AttackState::Attacking);
        co_await Delay(lifeTime, stop);
        Switch(AttackState::Resting);
        co_await Rest(stop);
    }
    void OnEvolved() override {}

    void OnUpdate() override {
        PlayerAttackBase::OnUpdate();
        if (!IsOn()) return;
        const float turn = static_cast<float>(Row().moveSpeed) * Time::Delta();
        GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + turn, 360.0f));
    }

    void OnParametersChanged() override { IceShield_LevelUp(); }

    /// Lays the ring out anew.
    void IceShield_LevelUp() {
        while (pool.Count() < Row().createCount) pool.Make(TemplateOf(false), GetNode());
        for (int i = 0; i < pool.Count(); ++i) {
            const float angle = RingAngle(i, pool.Count());
            Player_attackSkill_017& shield = Shield(i);
            Resize(shield);
            shield.root->SetLocalPosition(DirectionOf(angle) * (isEvolve ? ShieldRadius_Evolve : ShieldRadius));
            shield.root->SetLocalRotation(angle - 90);
            shield.Initialize(Values());
            shield.ObjectAvtivate(IsOn());
        }
    }

    void Switch(AttackState state) {
        currentAttackState = state;
        ObjectActivate(IsOn());
    }
    void ObjectActivate(bool _isActivate) {
        for (int i = 0; i < pool.Count(); ++i) Shield(i).ObjectAvtivate(_isActivate);
    }
    bool IsOn() const { return currentAttackState == AttackState::Attacking; }
    Player_attackSkill_017& Shield(int i) const { return static_cast<Player_attackSkill_017&>(pool.At(i)); }
};

void BuildShield(Node& node) {
    using attack_colors::kIce;
    auto& shield = BuildAttack<Player_attackSkill_017>(
        node, {.radius = 1.5f,
               .hasBody = false,
               .look = {.art = "skills/frost_quartz", .color = kIce, .motes = 8},
               .evolvedLook = {.art = "skills/glacier_ward", .spin = -200, .color = kIce, .glow = 7, .motes = 28}});
    shield.particle_ON = shield.particle_OFF = AddShards(node, 7, kIce);
}

}  // namespace

void AddFrostQuartz(Node& parent) {
    Templates::Register("attacks/frost_quartz", BuildShield);
    Templates::Register("attacks/frost_quartz_evo", BuildShield);
    parent.AddChild("FrostQuartz").Add<Player_AttackCont_017>();
}

}  // namespace duskrun
