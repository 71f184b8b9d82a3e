#include "battle/hero/player_manager.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/node_tweens.h"
#include "framework/random.h"
#include "skills/attack_geometry.h"
#include "skills/attack_roster.h"
#include "skills/attack_template.h"
#include "skills/player_attack_base.h"

namespace duskrun {
namespace {

using namespace attack_colors;

constexpr int kEmberDrake = 20;
constexpr int kAshDrake = 21;
constexpr float kBlastRadius = 2.4f;
constexpr int kBlastMs = 200;

/// A fireball. It is harmless on its way to the marked spot, and bursts there.
class Player_attackSkill_020 : public AttackObject {
public:
    Vec2 endPosi{0, 0};
    Ref<ParticleSystem> particle_target, particle_explode;
    /// Milliseconds that the blast lasts.
    int durationExplode = kBlastMs;

    Player_attackSkill_020() { hitSound = kEmberDrake; }

private:
    Task<> Live(CancelToken life) override {
        col->SetEnabled(false);
        TR->color = (isEvolve ? kGold : sparkColor).WithAlpha(TR->color.a);
        particle_target->GetNode().SetPosition(endPosi);
        particle_target->settings.lifetime = LifeSeconds();
        particle_target->Emit(1);
        Own(TweenPosition(GetNode(), endPosi, LifeSeconds())).SetEase(Ease::InSine);
        co_await Delay(lifeTime, life);
        Explode();
        co_await Delay(durationExplode, life);
    }
    void Explode() {
        ShowLook(false);
        TR->Clear();
        particle_explode->Play();
        col->SetEnabled(true);
    }
    /// It stays active for its blast.
    void Hide() override { ShowLook(false); }
};

/// A drake, which drifts after its place beside the hero and looks the way he does.
class Player_attackSkill_020_floatObject : public Component {
public:
    /// What it follows, where beside that it keeps, and where that is now.
    Ref<Node> trans_target;
    Vec2 deltaPosi{0, 0};
    Vec2 targetPosi{0, 0};
    /// The share of the way that it covers each frame.
    float followRate = 0.075f;
    /// Its scale as it was made, what that is multiplied by to look the other way, and whether it does.
    Vec2 initialScale{1, 1};
    Vec2 vec_Flip{-1, 1};
    bool isFlip = false;

    /// It keeps `_deltaPosi` from the hero, unless it has been given something else to follow.
    void Initialize(Vec2 _deltaPosi) {
        initialScale = GetNode().LocalScale();
        deltaPosi = _deltaPosi;
        if (!trans_target) trans_target = Player_Manager::Inst->GetNode();
    }

private:
    void OnUpdate() override {
        if (!trans_target) return;
        targetPosi = trans_target->Position() + deltaPosi;
        GetNode().SetPosition(Lerp(GetNode().Position(), targetPosi, Clamp01(followRate)));
        // It faces the way the hero last walked.
        const bool right = Player_Manager::Inst->lastMoveDirection_x >= 0;
        if (right == isFlip) return;
        isFlip = right;
        GetNode().SetLocalScale(isFlip ? initialScale * vec_Flip : initialScale);
    }
};

/// Ember Drake and Ash Drake: each spits at an aim that sweeps round the hero. At the evolution the first becomes a
/// dragon that spits in mirrored pairs, and the second goes.
class Player_AttackCont_020 : public PlayerAttackBase {
public:
    Ref<Player_AttackCont_020> skillCont_21;
    bool rotateReverse = false;
    /// Turns with the aim, about the hero.
    Ref<Node> trans_rotateMaker;
    float rotateRadius = 9.5f;
    float randomRadius = 2;
    Template pf_object_dragon, pf_object_dragonEvo;
    Vec2 evolvePosition{0, 4.5f};

    explicit Player_AttackCont_020(int index) : PlayerAttackBase(index, SizeRule::FromRow) {}

    void Initialize(Player_AttackManager& manager, const SO_SkillParameter& skillData) override {
        PlayerAttackBase::Initialize(manager, skillData);
        rotateVec = rotateReverse ? 1.0f : -1.0f;
        normalPosition = GetNode().LocalPosition();
    }

    void LevelUp(int level) override {
        if (level != skillLevelParameter::kEvolvedLevel || skillIndex == kEmberDrake) {
            return PlayerAttackBase::LevelUp(level);
        }
        StopLoop();
        if (createdDragon) createdDragon->SetActive(false);
        trans_rotateMaker->SetActive(false);
        GetNode().SetActive(false);
    }

private:
    /// The aim's angles are radians, these too.
    static constexpr float kAimAfterEvolution = 90;
    static constexpr float kAimLimit = 360;
    static constexpr float kAimPerSpeed = 0.1f;
    static constexpr int kAimResetMs = 300;
    static constexpr int kRestartMs = 500;

    void OnFirstLevel() override {
        trans_rotateMaker->SetActive(true);
        if (!createdDragon) Summon(pf_object_dragon);
        StartAttack();
    }
    void OnEvolved() override { Merge(); }

    Task<> Merge() {
        skillCont_21->LevelUp(skillLevelParameter::kEvolvedLevel);
        GetNode().SetLocalPosition(evolvePosition);
        if (createdDragon) createdDragon->SetActive(false);
        Summon(pf_object_dragonEvo);
        StopLoop();
        co_await Delay(kAimResetMs);
        rotateAngle = kAimAfterEvolution;
        co_await Delay(kRestartMs);
        StartAttack();
    }

    void Summon(const Template& dragon) {
        createdDragon = Instantiate(dragon, trans_attackObjectParent.Get(), Position());
        createdDragon->GetComponent<Player_attackSkill_020_floatObject>()->Initialize(GetNode().LocalPosition());
    }

    void OnUpdate() override {
        PlayerAttackBase::OnUpdate();
        if (currentAttackState == AttackState::Idling) return;
        rotateAngle += Time::Delta() * rotateVec * objectMoveSpeed * kAimPerSpeed;
        trans_rotateMaker->SetLocalRotation(rotateAngle * kRadToDeg);
        if (std::abs(rotateAngle) >= kAimLimit) rotateAngle = 0;
    }

    Task<> Volley(CancelToken stop) override {
        return OneByOne(stop, [this](int) { isEvolve ? EvoAttack() : NormalAttack(); });
    }

    void NormalAttack() { SpitAt(rotateAngle); }
    /// A shot, and one at the aim mirrored across the hero's horizontal.
    void EvoAttack() {
        SpitAt(rotateAngle);
        SpitAt(-rotateAngle);
    }

    void SpitAt(float aim) {
        // It only ever strays upwards.
        randomDeltaAngle = Random::Range(0.0f, kRoughFullTurn / 2);
        const Vec2 stray = DirectionOfRadians(randomDeltaAngle) * Random::Range(0.0f, randomRadius);
        BulleteCreateAndFire(Player_Manager::Inst->GetNode().Position() + rotateRadius * DirectionOfRadians(aim) +
                             stray);
    }

    /// A fireball from the dragon to `_endPosi`.
    void BulleteCreateAndFire(Vec2 _endPosi) {
        AttackObject* asleep = pool.FirstAsleep(TemplateOf(false));
        auto& fireball = static_cast<Player_attackSkill_020&>(asleep ? Place(*asleep) : Get_AttackUnit());
        fireball.root->SetPosition(createdDragon->Position());
        fireball.endPosi = _endPosi;
        fireball.Initialize(Values());
    }
    AttackObject& Get_AttackUnit() { return Place(pool.Make(TemplateOf(false), *trans_attackObjectParent)); }

    /// Which way the aim sweeps, and where the controller sits beside the hero until the evolution.
    float rotateVec = -1;
    Vec2 normalPosition{0, 0};
    /// The way, in radians, of the last shot's stray from its aim.
    float randomDeltaAngle = 0;
    float rotateAngle = 0;
    Ref<Node> createdDragon;
};

Template Fireball(const char* art, Color color) {
    return [=](Node& node) {
        auto& fireball = BuildAttack<Player_attackSkill_020>(
            node, {.radius = kBlastRadius,
                   .tag = tags::kFire,
                   .hasBody = false,
                   .look = {.art = art, .spin = 600, .color = color, .glow = 4},
                   .evolvedLook = {.art = "skills/dragon_fire", .spin = 600, .color = kGold, .glow = 5},
                   .trailWidth = 1.1f});
        fireball.particle_explode = AddBlast(node, kBlastRadius, color);
        fireball.particle_target = node.AddChild("Target").Add<ParticleSystem>(
            ParticleSettings{.sprite = Sprite("fx/ring"),
                             .size = 2 * kBlastRadius,
                             .sizeOverLife = {{0, 0.9f}, {1, 0.3f}},
                             .color = color,
                             .colorOverLife = {{0, {1, 1, 1, 0}}, {1, {1, 1, 1, 0.8f}}},
                             .worldSpace = true,
                             .sortingLayer = SortingLayer::Decals});
    };
}

Template Dragon(AttackLook look) {
    return [look](Node& node) {
        node.SetName("Drake");
        node.Add<Player_attackSkill_020_floatObject>();
        Node& body = AddAttackLook(node, "Look", look);
        body.Child(0).GetComponent<SpriteRenderer>()->sortingOrder = 1;  // over its own fireballs
        auto& player = body.Add<ClipPlayer>();
        player.Add(Clip("Appear").Scale("", {{0, 0}, {0.35f, 1, Ease::OutBack}}).Then("Hover"));
        player.Add(Clip("Hover")
                       .Move("", {{0, {0, 0}}, {0.4f, {0, 0.45f}, Ease::InOutSine}, {0.8f, {0, 0}, Ease::InOutSine}})
                       .Stretch("", {{0, {1, 1}}, {0.2f, {0.94f, 1.05f}}, {0.6f, {1.05f, 0.96f}}, {0.8f, {1, 1}}})
                       .Loop());
        player.playOnEnable = true;
    };
}

Player_AttackCont_020& AddDrake(Node& parent, int index, Vec2 place, AttackLook look) {
    Node& node = parent.AddChild("DrakeController");
    node.SetLocalPosition(place);
    auto& drake = node.Add<Player_AttackCont_020>(index);
    drake.pf_object_dragon = Dragon(look);
    drake.pf_object_dragonEvo = Dragon({.art = "skills/twilight_dragon", .color = kGold, .glow = 10, .motes = 14});

    drake.trans_rotateMaker = parent.AddChild("DrakeAim");
    drake.trans_rotateMaker->SetActive(false);
    Node& sight = drake.trans_rotateMaker->AddChild("Sight");
    sight.SetLocalPosition({drake.rotateRadius, 0});
    sight.Add<SpriteRenderer>(Sprite("skills/drake_sight"), SortingLayer::Decals).color = look.color.WithAlpha(0.6f);
    return drake;
}

}  // namespace

void AddDrakes(Node& parent) {
    for (const std::string suffix : {"", "_evo"}) {
        Templates::Register("attacks/ember_drake" + suffix, Fireball("skills/ember_fire", kEmber));
        Templates::Register("attacks/ash_drake" + suffix, Fireball("skills/ash_fire", kIce));
    }
    auto& ember = AddDrake(parent, kEmberDrake, {-3.4f, 2.4f}, {.art = "skills/ember_drake", .color = kEmber});
    auto& ash = AddDrake(parent, kAshDrake, {3.4f, 2.4f}, {.art = "skills/ash_drake", .color = kIce});
    ash.rotateReverse = true;
    ember.skillCont_21 = ash;
}

}  // namespace duskrun
