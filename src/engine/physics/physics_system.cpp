/*
 * Drives each step in a fixed order: bodies prepare, solids fit their fixtures, Box2D simulates,
 * bodies are shown where they ended, triggers are swept, and contacts are delivered. Box2D's
 * callbacks note solid pairs in the same tracker that the sweep gives trigger pairs to, so one
 * delivery covers both.
 */
#include "engine/physics/physics_system.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/fetch_ahead.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace duskrun {
namespace {

constexpr int kVelocityIterations = 4;
constexpr int kPositionIterations = 2;

}  // namespace

// FetchParts reads pointers out of the item, so the item itself is fetched first. The extra cache
// line covers an object that does not start on a line boundary.
template <class T, class Visit>
void PhysicsSystem::ForEachFetchingAhead(const std::vector<T*>& items, Visit&& visit) {
    duskrun::ForEachFetchingAhead(
        items, [](const T* item) { FetchAhead(item, sizeof(T) + kCacheLine); },
        [](const T* item) { FetchParts(*item); }, [&](T* item) { visit(*item); });
}

void PhysicsSystem::FetchParts(const Body& body) {
    FetchAhead(body.host_, 2 * kCacheLine);
    FetchAhead(body.handle_, 2 * kCacheLine);
}

void PhysicsSystem::FetchParts(const Collider& collider) { FetchAhead(collider.host_, 2 * kCacheLine); }

// Relies on the fixture's user data holding the address of its collider.
Collider& ColliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

PhysicsSystem::PhysicsSystem() {
    const b2BodyDef ground;
    ground_ = simulation_.CreateBody(&ground);
    simulation_.SetContactFilter(this);
    simulation_.SetContactListener(this);
    simulation_.SetAllowSleeping(false);
    // Each time-of-impact event rescans every contact, which a crowd pressing on a wall cannot afford.
    simulation_.SetContinuousPhysics(false);
}

void PhysicsSystem::Run(Phase phase) {
    switch (phase) {
        case Phase::PhysicsStep: Step(); break;
        case Phase::BeforeUpdate: ShowBodies(Time::StepFraction()); break;
        case Phase::SceneUnloading:
        case Phase::Quitting:
            contacts_.Clear();
            layers_ = {};
            simulation_.SetGravity({0, 0});
            break;
        default: break;
    }
}

void PhysicsSystem::SetLayers(const LayerMatrix& layers) {
    layers_ = layers;
    // Box2D asks the filter when a pair first comes near, not in every step, so fixtures that
    // stayed would keep answers from the old layers.
    for (Collider* collider : colliders_) collider->DropFixtures();
}

bool PhysicsSystem::ShouldCollide(b2Fixture* one, b2Fixture* other) {
    const Collider& first = ColliderOf(*one);
    const Collider& second = ColliderOf(*other);
    return layers_.Meet(first.layer_, second.layer_) && !first.Ignores(second);
}

void PhysicsSystem::Step() {
    ForEachFetchingAhead(bodies_, [](Body& body) { body.BeforeStep(); });
    ForEachFetchingAhead(colliders_, [](Collider& collider) {
        if (!collider.IsTrigger()) collider.FitFixtures();
    });
    const auto start = std::chrono::steady_clock::now();
    simulation_.Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);
    simulationTime_ += std::chrono::steady_clock::now() - start;
    // A progress of 1 puts bodies at the end of the step, so the sweep and the hooks don't see a
    // blend of two steps. BeforeUpdate shows the blend later.
    ShowBodies(1);
    FindTriggerContacts();
    contacts_.Deliver();
}

// Called for each pair of fixtures, so two solids of two parts each can begin up to four times;
// the tracker adds these up.
void PhysicsSystem::BeginContact(b2Contact* contact) {
    contacts_.BeginSolids(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()));
}

// Box2D also calls this when a touching fixture is destroyed, which keeps the count of touching
// parts right.
void PhysicsSystem::EndContact(b2Contact* contact) {
    contacts_.EndSolids(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()));
}

void PhysicsSystem::FindTriggerContacts() {
    ForEachFetchingAhead(colliders_, [this](Collider& collider) {
        if (collider.Refresh()) sweep_.Add(collider, collider.bounds_, collider.layer_, collider.IsTrigger());
    });
    sweep_.Run(layers_, [this](Collider& one, Collider& other) {
        // The sweep goes by bounds, which can overlap where the outlines do not, as at the corners
        // around a circle.
        if (!one.outline_.Overlaps(other.outline_)) return;
        // The same life of one body, which must still be alive; comparing the names first spares the look-ups.
        const bool shareBody = one.body_.Id() == other.body_.Id() && one.body_;
        if (!shareBody && !one.Ignores(other)) contacts_.Add(one, other);
    });
}

void PhysicsSystem::ShowBodies(float progress) {
    ForEachFetchingAhead(bodies_, [progress](Body& body) { body.Show(progress); });
}

}  // namespace duskrun
