#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace duskrun {

/// Writes down the enters and exits of its node: "+name" and "-name" for triggers, "hit name" and "left name" for
/// solids.
class ContactLog : public Component {
public:
    int stays = 0;
    std::function<void(Collider&)> onEnter;

    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    void OnTriggerEnter(Collider& other) override { Enter("+", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { lines_.push_back("-" + other.GetNode().Name()); }
    void OnCollisionEnter(const Collision& collision) override { Enter("hit ", collision.other); }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override {
        lines_.push_back("left " + collision.other.GetNode().Name());
    }

    void Enter(const std::string& prefix, Collider& other) {
        lines_.push_back(prefix + other.GetNode().Name());
        if (onEnter) onEnter(other);
    }

    std::vector<std::string> lines_;
};

/// A world in which each frame is one physics step.
class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { clock.frameSeconds = Time::kFixedDelta; }

    static Node& At(std::string name, Vec2 position) {
        Node& node = Node::Create(std::move(name));
        node.SetPosition(position);
        return node;
    }

    /// A circle of radius 1 with a log.
    static Node& Ball(std::string name, Vec2 position, ColliderKind kind = ColliderKind::Solid) {
        Node& node = At(std::move(name), position);
        node.Add<CircleCollider>(1.0f, kind);
        node.Add<ContactLog>();
        return node;
    }

    static Node& Zone(std::string name, Vec2 position) {
        return Ball(std::move(name), position, ColliderKind::Trigger);
    }

    static Node& Block(std::string name, Vec2 center, Vec2 size) {
        Node& node = At(std::move(name), center);
        node.Add<BoxCollider>(size);
        return node;
    }

    static ContactLog& LogOf(Node& node) { return *node.GetComponent<ContactLog>(); }

    /// What the node has heard by the end of the next step.
    std::vector<std::string> Next(Node& node) {
        Step();
        return LogOf(node).Take();
    }
};

}  // namespace duskrun
