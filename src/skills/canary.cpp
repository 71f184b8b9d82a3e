#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/tween/node_tweens.h"
#include "skills/attack_geometry.h"
#include "skills/attack_roster.h"
#include "skills/attack_template.h"
#include "skills/player_attack_base.h"

namespace duskrun {
namespace {

/// A canary zigzags away. Evolved, it is one of a ring that wheels in on its centre.
class Player_attackSkill_022 : public AttackObject {
public:
    /// Set for a ring: its centre, how far it turns, and where from the centre this bird starts.
    Ref<Node> ringCentre;
    float ringDegrees = 0;
    Vec2 ringOffset{0, 0};
    /// The life is cut into this many legs, each with the sideways way the other way round.
    int returnCount = 6;

    /// A spiralling flight, which no canary flies: its heading at the start, its full speed, where it heads now and
    /// how far in radians it turns in a life.
    float initialMoveAngle = 0;
    float moveSpeed = 0;
    Vec2 moveVector_evo{0, 0};
    float maxRotate = 4 * kPi;

    Player_attackSkill_022() {
        shrinkTime = 0.1f;
        shrinksUnscaled = true;
    }

    using AttackObject::ChangeSpeed;
    void ChangeSpeed(Vec2 vec, float rate) { RB->SetVelocity(vec * rate); }
    void ChangeSpeed_Rotation(float rate) {
        const float angle = initialMoveAngle + maxRotate * rate;
        moveVector_evo = DirectionOfRadians(angle);
        GetNode().SetLocalRotation(angle * kRadToDeg + 90);
        RB->SetVelocity(moveSpeed * rate * moveVector_evo);
    }

private:
    static constexpr float kAppearSeconds = 0.25f;
    /// The shares of a ring's life in which it appears and closes.
    static constexpr float kAppearShare = 0.1f;
    static constexpr float kClosingShare = 0.8f;

    Task<> Live(CancelToken life) override {
        Node& picture = object_normal->Child(0);
        picture.SetLocalScale(0);
        Own(TweenScale(picture, 1.0f, isEvolve ? LifeSeconds() * kAppearShare : kAppearSeconds));
        return isEvolve ? Wheel(life) : Zigzag(life);
    }
    void OnRock(Collider&) override { ObjectEndToSleep(); }

    Task<> Zigzag(CancelToken life) {
        const int leg = lifeTime / returnCount;
        Vec2 velocity = moveVector;
        for (int turn = 0; turn <= returnCount; ++turn) {
            RB->SetVelocity(velocity);
            Face(velocity.x);
            co_await WaitLifeTime(turn < returnCount ? leg : leg / 2, life);
            velocity.x = -velocity.x;
        }
    }

    Task<> Wheel(CancelToken life) {
        const auto fly = [this](float t) {
            const Vec2 offset = Rotated(ringOffset, ringDegrees * t);
            GetNode().SetPosition(ringCentre->Position() + offset * (1 - Clamp01(t / kClosingShare)));
            Face(-offset.y);
        };
        fly(0);
        Own(TweenValue(*this, 0.0f, 1.0f, LifeSeconds(), fly)).SetEase(Ease::Linear);
        co_await WaitLifeTime(lifeTime, life);
    }

    void Face(float sideways) { object_normal->SetLocalScale({sideways < 0 ? -1 : 1, 1}); }
};

/// The centre of one ring of canaries, busy until the ring's life is over.
class Player_attackSkill_022_rotParent : public Component {
public:
    /// Seconds since `Initialize`, and the ring's life in seconds.
    float timer = 0;
    bool isReusable = false;
    float lifeTime = 0;

    void Initialize(float _lifeTime) {
        timer = 0;
        lifeTime = _lifeTime;
        isReusable = false;
    }
    void ToReusable() { isReusable = true; }

private:
    void OnUpdate() override {
        if (isReusable) return;
        timer += Time::Delta();
        if (timer < lifeTime) return;
        timer = 0;
        isReusable = true;
    }
};

/// Canary: a burst of birds on slanted ways, two upwards and the rest downwards. Evolved, a ring round the hero.
class Player_AttackCont_022 : public PlayerAttackBase {
public:
    /// The slant from the vertical, in degrees.
    float deltaAngle_normal = 60;
    /// Where the ring centres sit; the controller itself unless set, so that a ring goes along with the hero.
    Ref<Node> trans_rotationParent;
    std::vector<Ref<Player_attackSkill_022_rotParent>> object_evoLotations;
    float createRadius = 13;
    /// How far a ring turns in its life, in degrees.
    float rotationAngle = 400;

    Player_AttackCont_022() : PlayerAttackBase(22, SizeRule::FromRow) {}

private:
    Task<> Volley(CancelToken) override {
        if (isEvolve) {
            EvolveAttack();
        } else {
            State_attacking();
        }
        return {};
    }
    void OnEvolved() override {}

    void State_attacking() {
        for (int i = 0; i < Row().createCount; ++i) {
            FirePlain(DirectionOf((i < 2 ? 90.0f : 270.0f) + (i % 2 == 0 ? deltaAngle_normal : -deltaAngle_normal)));
        }
    }

    void EvolveAttack() {
        Player_attackSkill_022_rotParent& ring = FreeRing();
        ring.GetNode().SetPosition(Position());
        for (int i = 0; i < Row().createCount; ++i) {
            auto& bird = static_cast<Player_attackSkill_022&>(Take());
            bird.ringCentre = ring.GetNode();
            bird.ringDegrees = rotationAngle;
            bird.ringOffset = -createRadius * DirectionOf(RingAngle(i, Row().createCount));
            bird.Initialize(Values());
        }
        ring.Initialize(static_cast<float>(lifeTime) / 1000);
    }

    Player_attackSkill_022_rotParent& FreeRing() {
        for (const Ref<Player_attackSkill_022_rotParent>& ring : object_evoLotations) {
            if (ring && ring->isReusable) return *ring;
        }
        Node& parent = trans_rotationParent ? *trans_rotationParent : GetNode();
        return *object_evoLotations.emplace_back(&parent.AddChild("Ring").Add<Player_attackSkill_022_rotParent>());
    }
};

}  // namespace

void AddCanary(Node& parent) {
    RegisterAttack<Player_attackSkill_022>(
        "attacks/canary", {.radius = 1.1f, .look = {.art = "skills/canary"}, .trailWidth = 0.7f, .trailTime = 0.45f});
    RegisterAttack<Player_attackSkill_022>(
        "attacks/canary_evo", {.radius = 1.1f,
                               .look = {.art = "skills/canary", .color = Color::Hex(0x9CF5DF), .glow = 4, .motes = 10},
                               .trailWidth = 1.1f,
                               .trailTime = 0.25f});
    parent.AddChild("Canary").Add<Player_AttackCont_022>();
}

}  // namespace duskrun
