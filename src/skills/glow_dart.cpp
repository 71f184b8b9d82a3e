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
public:
    /// The squared distance at which the loop begins, the turn of one loop, and its turn a frame; in radians.
    float rotateStartMinDistance = 5;
    float rechase_minAngle = 2 * kPi;
    float rotationSpeed = 0.3f;

    /// The firefly's step of a frame: it keeps a live target, or finds one, and flies at it or loops.
    void Evolve_TargetChaser() {
        if (Time::Delta() > 0 && KeepTarget()) Chase();
    }

private:
    Task<> Live(CancelToken life) override {
        if (!isEvolve) return AttackObject::Live(life);
        return LiveForever(life);
    }

    void OnUpdate() override {
        if (!isEvolve) {
            ReflectionCheck();
        } else {
            Evolve_TargetChaser();
        }
    }

    bool KeepTarget() {
        if (!trans_target) {
            trans_target = EnemyGenerator::Inst->Get_RandomEnemy_Cont();
            if (!trans_target) return false;
            IF_target = trans_target->mIDamagable;
            RB->Stop();
        }
        if (IF_target->Get_RestHP() > 0) return true;
        trans_target = nullptr;
        looping_ = false;
        RB->Stop();
        return false;
    }

    void Chase() {
        const Vec2 toTarget = trans_target->GetNode().Position() - GetNode().Position();
        if (looping_) {
            targetVector = DirectionOfBearing(startAngle);
            startAngle += rotationSpeed;
            looping_ = startAngle <= rechase_startCount;
        } else if (SqrLength(toTarget) >= rotateStartMinDistance) {
            targetVector = Normalized(toTarget);
        } else {
            looping_ = true;
            startAngle = std::atan2(targetVector.x, targetVector.y);
            rechase_startCount = startAngle + rechase_minAngle;
            return;
        }
        Steer(targetVector * Length(moveVector));
    }

    /// The firefly's target, its heading, and, while it loops, its bearing and the bearing at which the loop ends.
    Ref<E_controller> trans_target;
    Ref<IDamagable> IF_target;
    Vec2 targetVector{0, 0};
    bool looping_ = false;
    float startAngle = 0;
    float rechase_startCount = 0;
};

/// Glow Dart: darts in random directions. The evolution ends the volleys and sets its fireflies free once.
class Player_AttackCont_010 : public PlayerAttackBase {
public:
    Player_AttackCont_010() : PlayerAttackBase(10) {}

private:
    void AttackUnit_ToIdling() override {
        StopForGood();
        AttackUnit_ForceEnd();
    }
    Task<> Volley(CancelToken) override {
        State_attacking();
        return {};
    }
    void OnEvolved() override { EvolveAttack_Start(); }

    void State_attacking() {
        for (int i = 0; i < Row().createCount; ++i) {
            const Vec2 direction = DirectionOfBearing(Random::Range(0.0f, kRoughFullTurn));
            AttackObject& dart = Take();
            dart.root->SetRotation(FacingRotation(direction));
            dart.Initialize(Values(direction));
        }
    }
    /// The volleys end, and the fireflies are set free for good.
    void EvolveAttack_Start() {
        StopLoop();
        for (int i = 0; i < Row().createCount; ++i) Make().Initialize(Values({1, 1}));
    }
    /// Every object in play goes to sleep at once.
    void AttackUnit_ForceEnd() { AllAttackObject_ToReuse(); }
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
