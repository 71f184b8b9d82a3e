#include "engine/physics/physics_system.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace duskrun {
namespace {

constexpr int kVelocityIterations = 4;
constexpr int kPositionIterations = 2;

}  // namespace

Collider& ColliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

PhysicsSystem::PhysicsSystem() {
    const b2BodyDef ground;
    ground_ = simulation_.CreateBody(&ground);
    simulation_.SetContactFilter(this);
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
    for (Collider* collider : colliders_) collider->DropFixtures();
}

bool PhysicsSystem::ShouldCollide(b2Fixture* one, b2Fixture* other) {
    const Collider& first = ColliderOf(*one);
    const Collider& second = ColliderOf(*other);
    return layers_.Meet(first.layer_, second.layer_) && !first.Ignores(second);
}

void PhysicsSystem::Step() {
    for (Body* body : bodies_) body->BeforeStep();
    for (Collider* collider : colliders_) {
        if (!collider->IsTrigger()) collider->FitFixtures();
    }
    simulation_.Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);
    ShowBodies(1);
    FindSolidContacts();
    FindTriggerContacts();
    contacts_.Deliver();
}

void PhysicsSystem::FindSolidContacts() {
    for (b2Contact* contact = simulation_.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        contacts_.Add(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()));
    }
}

void PhysicsSystem::FindTriggerContacts() {
    for (Collider* collider : colliders_) {
        if (collider->Refresh()) sweep_.Add(*collider, collider->bounds_, collider->layer_, collider->IsTrigger());
    }
    sweep_.Run(layers_, [this](Collider& one, Collider& other) {
        const bool shareBody = one.body_ && one.body_ == other.body_;
        if (!shareBody && one.outline_.Overlaps(other.outline_) && !one.Ignores(other)) contacts_.Add(one, other);
    });
}

void PhysicsSystem::ShowBodies(float progress) {
    for (Body* body : bodies_) body->Show(progress);
}

}  // namespace duskrun
