#pragma once

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/trigger_sweep.h"
#include "engine/scene/world.h"

namespace duskrun {

class Body;

/// Runs the physics of a world: Box2D moves the bodies and keeps the solids apart, a sweep finds what the triggers
/// overlap, and the contacts of both are delivered together. Only the files of this folder include it.
class PhysicsSystem : public System, private b2ContactFilter, private b2ContactListener {
public:
    PhysicsSystem();

    static PhysicsSystem& Get() { return World::Get<PhysicsSystem>(); }

    void Run(Phase phase) override;

    void Add(Body& body) { Insert(bodies_, body); }
    void Remove(Body& body) { Erase(bodies_, body); }
    void Add(Collider& collider) { Insert(colliders_, collider); }
    void Remove(Collider& collider) { Erase(colliders_, collider); }
    std::uint32_t NextTicket() { return ++lastTicket_; }

    const LayerMatrix& Layers() const { return layers_; }
    void SetLayers(const LayerMatrix& layers);
    const std::vector<Collider*>& Colliders() const { return colliders_; }
    ContactTracker& Contacts() { return contacts_; }
    b2World& Simulation() { return simulation_; }
    /// The time Box2D's own steps have taken so far, which the rest of a frame can be weighed against.
    std::chrono::steady_clock::duration SimulationTime() const { return simulationTime_; }
    /// The static body at the origin, which rails are laid against.
    b2Body& Ground() { return *ground_; }

private:
    template <class T>
    static void Insert(std::vector<T*>& list, T& item) {
        item.slot_ = list.size();
        list.push_back(&item);
    }

    template <class T>
    static void Erase(std::vector<T*>& list, T& item) {
        list.back()->slot_ = item.slot_;
        list[item.slot_] = list.back();
        list.pop_back();
    }

    /// Visits each in order, while the objects a few places ahead are fetched from memory: a crowd's bodies,
    /// colliders and nodes lie apart on the heap, and a pass that reached each only when it needed it would spend most
    /// of its time waiting.
    template <class T, class Visit>
    static void ForEachFetchingAhead(const std::vector<T*>& items, Visit&& visit);
    /// What a pass reads besides the body or the collider itself.
    static void FetchParts(const Body& body);
    static void FetchParts(const Collider& collider);

    bool ShouldCollide(b2Fixture* one, b2Fixture* other) override;
    /// Box2D tells of the solids' contacts as they begin and end, so that its whole list of them, most of which go on
    /// from step to step or only come near, is not walked after each step.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Step();
    void FindTriggerContacts();
    void ShowBodies(float progress);

    b2World simulation_{b2Vec2(0, 0)};
    b2Body* ground_;
    std::chrono::steady_clock::duration simulationTime_{};
    LayerMatrix layers_;
    std::vector<Body*> bodies_;
    std::vector<Collider*> colliders_;
    TriggerSweep sweep_;
    ContactTracker contacts_;
    std::uint32_t lastTicket_ = 0;
};

/// The collider that a fixture is a part of.
Collider& ColliderOf(b2Fixture& fixture);

}  // namespace duskrun
