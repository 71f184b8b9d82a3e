#include "enemies/e_controller.h"
#include "enemies/enemy_generator.h"
#include "engine/physics/body.h"
#include "framework/random.h"
#include "skills/attack_geometry.h"
#include "skills/attack_roster.h"
#include "skills/attack_template.h"
#include "skills/player_attack_base.h"
#include "skills/ricochet.h"

namespace duskrun {
namespace {

/// A dart that ricochets. Evolved, a firefly that never tires: it flies at an enemy, loops once, and flies at it again.
class Player_attackSkill_010 : public Ricochet {
    /// The squared distance at which the loop begins, and its turn in radians a frame.
    static constexpr float kLoopDistance = 5;
    static constexpr float kLoopStep = 0.3f;

    Task<> Live(CancelToken life) override {
        if (!isEvolve) return AttackObject::Live(life);
        return LiveForever(life);
    }

    void OnUpdate() override {
        if (!isEvolve) {
            ReflectionCheck();
        } else if (Time::Delta() > 0 && KeepTarget()) {
            Chase();
        }
    }

    bool KeepTarget() {
        if (!target_) {
            target_ = EnemyGenerator::Inst->Get_RandomEnemy_Cont();
            if (!target_) return false;
            RB->Stop();
        }
        if (target_->mIDamagable->Get_RestHP() > 0) return true;
        target_ = nullptr;
        looping_ = false;
        RB->Stop();
        return false;
    }

    void Chase() {
        const Vec2 toTarget = target_->GetNode().Position() - GetNode().Position();
        if (looping_) {
            heading_ = DirectionOfBearing(bearing_);
            bearing_ += kLoopStep;
            looping_ = bearing_ <= loopEnd_;
        } else if (SqrLength(toTarget) >= kLoopDistance) {
            heading_ = Normalized(toTarget);
        } else {
            looping_ = true;
            bearing_ = std::atan2(heading_.x, heading_.y);
            loopEnd_ = bearing_ + 2 * kPi;
            return;
        }
        Steer(heading_ * Length(moveVector));
    }

    Ref<E_controller> target_;
    Vec2 heading_{0, 0};
    bool looping_ = false;
    float bearing_ = 0;
    float loopEnd_ = 0;
};

/// Glow Dart: darts in random directions. The evolution ends the volleys and sets its fireflies free once.
class Player_AttackCont_010 : public PlayerAttackBase {
public:
    Player_AttackCont_010() : PlayerAttackBase(10) {}

private:
    Task<> Volley(CancelToken) override {
        for (int i = 0; i < Row().createCount; ++i) {
            const Vec2 direction = DirectionOfBearing(Random::Range(0.0f, kRoughFullTurn));
            AttackObject& dart = Take();
            dart.root->SetRotation(FacingRotation(direction));
            dart.Initialize(Values(direction));
        }
        return {};
    }

    void OnEvolved() override {
        StopLoop();
        for (int i = 0; i < Row().createCount; ++i) Make().Initialize(Values({1, 1}));
    }
};

}  // namespace

void AddGlowDart(Node& parent) {
    RegisterAttack<Player_attackSkill_010>(
        "attacks/glow_dart",
        {.radius = 0.8f, .look = {.art = "skills/glow_dart", .glow = 4}, .trailWidth = 0.6f, .trailTime = 0.25f});
    RegisterAttack<Player_attackSkill_010>(
        "attacks/glow_dart_evo",
        {.radius = 1,
         .look = {.art = "skills/firefly", .color = Color::Hex(0xE4FF73), .glow = 7, .motes = 30},
         .trailWidth = 1,
         .trailTime = 0.4f});
    parent.AddChild("GlowDart").Add<Player_AttackCont_010>();
}

}  // namespace duskrun
