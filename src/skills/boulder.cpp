#include "battle/hero/player_manager.h"
#include "engine/physics/body.h"
#include "skills/attack_geometry.h"
#include "skills/attack_roster.h"
#include "skills/attack_template.h"
#include "skills/player_attack_base.h"
#include "skills/ricochet.h"

namespace duskrun {
namespace {

constexpr const char* kSpikeTemplate = "attacks/boulder_spike";

/// The boulder rolls about the view for good. When it has been out of it for too long, it comes back to the hero.
class Player_attackSkill_018 : public Ricochet {
public:
    /// The speed it keeps: that of the way it was last given.
    float moveSpeed = 0;
    /// Seconds outside the view, in all, after which it is put back on the hero.
    float duration_restart = 3;

    Player_attackSkill_018() {
        turnsAlong = sidewaysFirst = false;
        turnsAtPause = true;
    }

private:
    Task<> Live(CancelToken life) override { return LiveForever(life); }

    void OnUpdate() override {
        if (!ReflectionCheck()) return;
        timer_restart += Time::Delta();
        if (timer_restart < duration_restart) return;
        timer_restart = 0;
        GetNode().SetPosition(Player_Manager::Inst->GetNode().Position());
    }

    float timer_restart = 0;
};

/// A spike shot from the evolved ball. It pierces, passes rocks and hits without a sound.
class Player_attackSkill_018_spike : public AttackObject {
public:
    /// How many times the way it is given it flies.
    float sppedRate = 3;

    Player_attackSkill_018_spike() { hitSound = kSilent; }
};

/// Boulder: one ball, which takes on new values only at a level-up. Evolved, it also shoots spikes round the circle.
class Player_AttackCont_018 : public PlayerAttackBase {
public:
    Vec2 startMoveVector{1, 1};
    std::string pf_spikeObject = kSpikeTemplate;
    /// The spikes: their directions, and their life and interval in milliseconds.
    int createCount_spike = 10;
    int lifeTime_spike = 400;
    int duration_generatingRestTime = 110;

    Player_AttackCont_018() : PlayerAttackBase(18, SizeRule::FromRow) {}

private:
    void OnFirstLevel() override { AttackObject_InitialCreate(); }
    void OnLevelRaised() override { skillObject_LevelUp(); }
    void OnEvolved() override {
        skillObject_LevelUp();
        Evolve_AttackStart();
    }

    void AttackObject_InitialCreate() { Roll(Take(TemplateOf(false))); }
    /// The live ball takes the new values.
    void skillObject_LevelUp() {
        AttackObject* ball = pool.FirstAwake();
        if (!ball) return;
        Resize(*ball);
        Log("rate:{0} // LevelScale:{1}", objectSizeRate, Row().objectScale);
        Roll(*ball);
    }
    /// The spikes, one at each rest.
    Task<> Evolve_AttackStart() { return StartAttack(); }

    /// It keeps the way it was going. The speed power-up does not reach it.
    void Roll(AttackObject& ball) {
        AttackValues values = Values();
        values.moveVector = startMoveVector * static_cast<float>(Row().moveSpeed);
        static_cast<Player_attackSkill_018&>(ball).moveSpeed = Length(values.moveVector);
        const Vec2 way = Normalized(ball.RB->Velocity());
        if (way != Vec2{0, 0}) values.moveVector = way * Length(values.moveVector);
        ball.Initialize(values);
    }

    Task<> Rest(CancelToken stop) override { return RestFor(duration_generatingRestTime, stop); }

    Task<> Volley(CancelToken) override {
        State_attacking();
        return {};
    }

    /// One spike, from the ball, a step further round the circle than the last.
    void State_attacking() {
        const AttackObject* ball = pool.FirstAwake();
        if (!ball) return;
        const float angle = RingAngle(spikeCount, createCount_spike);
        spikeCount = (spikeCount + 1) % createCount_spike;

        auto& spike = static_cast<Player_attackSkill_018_spike&>(
            Place(list_skill018_spike_pool.Take(pf_spikeObject, *trans_attackObjectParent)));
        spike.root->SetPosition(ball->root->Position());
        spike.root->SetRotation(angle - 90);
        AttackValues values = Values(DirectionOf(angle) * spike.sppedRate);
        values.lifeTime = lifeTime_spike;
        spike.Initialize(values);
    }

    AttackPool list_skill018_spike_pool;
    int spikeCount = 0;
};

}  // namespace

void AddBoulder(Node& parent) {
    using namespace attack_colors;
    const AttackShape ball{
        .radius = 1.6f,
        .look = {.art = "skills/boulder", .spin = -300, .color = kCream, .motes = 8},
        .evolvedLook = {.art = "skills/geode", .spin = -380, .color = kGold, .glow = 7, .motes = 20}};
    RegisterAttack<Player_attackSkill_018>("attacks/boulder", ball);
    RegisterAttack<Player_attackSkill_018>("attacks/boulder_evo", ball);
    RegisterAttack<Player_attackSkill_018_spike>(kSpikeTemplate, {.radius = 0.45f,
                                                                  .look = {.art = "skills/geode_spike", .color = kGold},
                                                                  .trailWidth = 0.8f,
                                                                  .trailTime = 0.1f});
    parent.AddChild("Boulder").Add<Player_AttackCont_018>();
}

}  // namespace duskrun
