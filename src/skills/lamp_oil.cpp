#include "engine/anim/clip_player.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "framework/random.h"
#include "skills/area_attack.h"
#include "skills/attack_geometry.h"
#include "skills/attack_roster.h"
#include "skills/attack_template.h"
#include "skills/player_attack_base.h"

namespace duskrun {
namespace {

constexpr float kBottleRadius = 1;
constexpr float kFireRadius = 3.5f;

/// A bottle that bursts, at the end of its flight or on a rock, into a patch of fire that burns for its life time.
class Player_attackSkill_019 : public AreaAttack {
public:
    Ref<Node> obejct_fire;
    Ref<Node> obejct_fireEvo;
    /// Milliseconds of flight, and seconds between two burns of what stands in the fire.
    int durationMove = 750;
    float duration_addDamage = 0.5f;

    void ObjectActivate_Bottle(bool _isActive) { ShowLook(_isActive); }
    /// The fire of the bottle's kind; the other stays hidden.
    void ObjectActivate_Fire(bool _isActive) {
        obejct_fire->SetActive(_isActive && !isEvolve);
        obejct_fireEvo->SetActive(_isActive && isEvolve);
    }

private:
    Task<> Live(CancelToken life) override {
        SetBurning(false);
        co_await Delay(durationMove, life);
        Explode();
    }
    void OnRock(Collider&) override { Explode(); }

    void Explode() {
        if (isExploded) return;
        RB->Stop();
        SetBurning(true);
        SleepAfter(lifeTime);
    }

    void SetBurning(bool burning) {
        isExploded = burning;
        ObjectActivate_Bottle(!burning);
        ObjectActivate_Fire(burning);
        GetComponent<CircleCollider>()->SetRadius(burning ? kFireRadius : kBottleRadius);
    }

    void OnUpdate() override {
        if (!isExploded || !IsLiving()) return;
        timer += Time::Delta();
        if (timer < duration_addDamage || list_areaIn.IsEmpty()) return;
        Pulse();
        timer = 0;
    }

    bool isExploded = false;
    float timer = 0;
};

/// Lamp Oil: bottles thrown one after the other, evenly round the circle from a random start.
class Player_AttackCont_019 : public PlayerAttackBase {
public:
    Player_AttackCont_019() : PlayerAttackBase(19, SizeRule::FromRow) {}

private:
    Task<> Volley(CancelToken stop) override {
        const int count = Row().createCount;
        const float randomAngle = Random::Range(0.0f, 360.0f);
        const float deltaAngle = 360 / static_cast<float>(count);
        return OneByOne(stop, [=, this](int i) { Attack(randomAngle, deltaAngle, i); }, count);
    }
    void OnEvolved() override {}

    /// The `i`th bottle of a volley that starts at `randomAngle` and has one every `deltaAngle` degrees.
    void Attack(float randomAngle, float deltaAngle, int i) {
        AttackValues values = Values(DirectionOf(randomAngle + deltaAngle * static_cast<float>(i)));
        values.nockBackRate = 0;
        Take(TemplateOf(false)).Initialize(values);
    }
};

Node& AddFire(Node& parent, const char* art, float flames) {
    Node& fire = parent.AddChild("Fire");
    fire.AddChild("Pool").Add<SpriteRenderer>(Sprite(art), SortingLayer::Decals, 1);
    AddFlames(fire, kFireRadius, flames);
    auto& player = fire.Add<ClipPlayer>();
    player.Add(Clip("Spill").Scale("Pool", {{0, 0.3f}, {0.2f, 1, Ease::OutBack}}).Then("Burn"));
    player.Add(Clip("Burn").Scale("Pool", {{0, 1}, {0.3f, 0.96f, Ease::InOutSine}, {0.6f, 1, Ease::InOutSine}}).Loop());
    player.playOnEnable = true;
    return fire;
}

void BuildBottle(Node& node) {
    using attack_colors::kEmber;
    auto& bottle = BuildAttack<Player_attackSkill_019>(
        node, {.radius = kBottleRadius,
               .tag = tags::kFire,
               .look = {.art = "skills/lamp_oil", .spin = 500, .color = kEmber, .motes = 16},
               .evolvedLook = {.art = "skills/magma_flask", .spin = 500, .color = kEmber, .glow = 5, .motes = 24}});
    bottle.obejct_fire = AddFire(node, "skills/oil_fire", 22);
    bottle.obejct_fireEvo = AddFire(node, "skills/magma_pool", 26);
}

}  // namespace

void AddLampOil(Node& parent) {
    Templates::Register("attacks/lamp_oil", BuildBottle);
    Templates::Register("attacks/lamp_oil_evo", BuildBottle);
    parent.AddChild("LampOil").Add<Player_AttackCont_019>();
}

}  // namespace duskrun
