// One physics step of a packed crowd that chases a point while triggers circle through it: on bare Box2D, and as nodes
// of the engine with every contact delivered. The difference is what the engine costs.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/box2d_math.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace duskrun {
namespace {

constexpr int kTriggerCount = 100;
constexpr int kSettlingSteps = 300;
constexpr float kRadius = 1;
constexpr float kDrag = 5;
constexpr float kChaseForce = 20;
constexpr float kTriggerSpeed = 15;
constexpr int kCrowdLayer = 1;
constexpr int kTriggerLayer = 2;

/// A sunflower spiral, which spreads points evenly over a disc.
Vec2 Spiral(int index, float spacing) {
    constexpr float kGoldenAngle = 137.508f;
    const auto n = static_cast<float>(index + 1);
    return DirectionOf(n * kGoldenAngle) * (spacing * std::sqrt(n));
}

// At this spacing the circles start close but apart on average, filling about 1 / 1.44, or 69
// percent, of the disc. A crowd of 1000 reaches out to 1.2 * sqrt(1000), about 38.
Vec2 ChaserStart(int index) { return Spiral(index, 1.2f * kRadius); }
// The 100 triggers reach out to 3 * sqrt(100) = 30, so they start inside a crowd of 1000.
Vec2 TriggerStart(int index) { return Spiral(index, 3 * kRadius); }
Vec2 ChaseForce(Vec2 position) { return Normalized(position) * -kChaseForce; }
// A straight step along the tangent ends slightly farther out. The one degree beyond 90 turns the
// velocity inward by about 0.26 of its 15, which holds the orbit against that drift.
Vec2 OrbitVelocity(Vec2 position) { return Rotated(Normalized(position), 91) * kTriggerSpeed; }

template <class StepOnce>
void Measure(benchmark::State& state, StepOnce step) {
    // The crowd packs together before timing starts, so the measured steps have the contacts of a
    // dense crowd rather than those of the loose spiral.
    for (int i = 0; i < kSettlingSteps; ++i) step();
    for (auto _ : state) step();
}

b2Body* AddBareCircle(b2World& world, Vec2 position, bool trigger) {
    b2BodyDef definition;
    // A kinematic body keeps the velocity it is given and is not pushed by the crowd.
    definition.type = trigger ? b2_kinematicBody : b2_dynamicBody;
    definition.position = ToBox2D(position);
    definition.linearDamping = trigger ? 0 : kDrag;
    definition.fixedRotation = true;
    b2Body* body = world.CreateBody(&definition);

    b2CircleShape circle;
    circle.m_radius = kRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    // Density times area gives a mass of 1, so the chase force of 20 against a drag of 5 settles
    // at a speed of 4 where nothing is in the way.
    fixture.density = 1 / (kPi * kRadius * kRadius);
    fixture.friction = 0;
    fixture.isSensor = trigger;
    body->CreateFixture(&fixture);
    return body;
}

void BarePhysics(benchmark::State& state) {
    b2World world({0, 0});
    // Bodies at rest would otherwise drop out of the simulation and make the step look cheaper.
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);
    std::vector<b2Body*> chasers;
    std::vector<b2Body*> triggers;
    for (int i = 0; i < state.range(0); ++i) chasers.push_back(AddBareCircle(world, ChaserStart(i), false));
    for (int i = 0; i < kTriggerCount; ++i) triggers.push_back(AddBareCircle(world, TriggerStart(i), true));

    Measure(state, [&] {
        // Box2D clears forces after each step, so the chase force has to be applied again every
        // time, from the new position.
        for (b2Body* body : chasers)
            body->ApplyForceToCenter(ToBox2D(ChaseForce(FromBox2D(body->GetPosition()))), true);
        for (b2Body* body : triggers) body->SetLinearVelocity(ToBox2D(OrbitVelocity(FromBox2D(body->GetPosition()))));
        world.Step(Time::kFixedDelta, 4, 2);
    });
}

/// A circle that steers itself each step and counts what it hears.
class Mover : public Component {
public:
    // Holds references only: the counter is shared by all the circles and must outlive them.
    Mover(Body& body, double& heard) : body_(body), heard_(heard) {}

private:
    void OnFixedUpdate() override {
        if (body_.Type() == BodyType::Dynamic) {
            body_.AddForce(ChaseForce(GetNode().Position()));
        } else {
            body_.SetVelocity(OrbitVelocity(GetNode().Position()));
        }
    }
    void OnTriggerEnter(Collider&) override { ++heard_; }
    void OnTriggerExit(Collider&) override { ++heard_; }
    void OnCollisionStay(const Collision&) override { ++heard_; }

    Body& body_;
    double& heard_;
};

void AddEngineCircle(Vec2 position, bool trigger, double& heard) {
    Node& node = Node::Create("Circle");
    node.SetPosition(position);
    node.SetLayer(trigger ? kTriggerLayer : kCrowdLayer);
    Body& body = node.Add<Body>(trigger ? BodyType::Kinematic : BodyType::Dynamic);
    body.SetDrag(trigger ? 0 : kDrag);
    body.FreezeRotation(true);
    node.Add<CircleCollider>(kRadius, trigger ? ColliderKind::Trigger : ColliderKind::Solid);
    node.Add<Mover>(body, heard);
}

void EnginePhysics(benchmark::State& state) {
    // The counter and the clock are declared before the world, so they are destroyed after it and
    // its movers.
    double heard = 0;
    ManualClock clock;
    // Each frame lasts one fixed step, to match the single step of the bare world.
    clock.frameSeconds = Time::kFixedDelta;
    World world(clock);
    LayerMatrix layers = LayerMatrix::None();
    // Triggers do not meet each other here, just as Box2D makes no contacts between two kinematic
    // bodies in the bare version.
    layers.Allow(kCrowdLayer, {kCrowdLayer, kTriggerLayer});
    Physics::SetLayers(layers);
    for (int i = 0; i < state.range(0); ++i) AddEngineCircle(ChaserStart(i), false, heard);
    for (int i = 0; i < kTriggerCount; ++i) AddEngineCircle(TriggerStart(i), true, heard);

    Measure(state, [&] { world.Step(); });
    // The hooks heard while settling are in the total too, so those 300 steps belong in the
    // divisor: after 700 timed steps it is 1000.
    state.counters["hooksPerStep"] = heard / static_cast<double>(kSettlingSteps + state.iterations());
}

BENCHMARK(BarePhysics)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(EnginePhysics)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duskrun
