#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/task/cancellation.h"

namespace duskrun {

class Collider;
class Node;
struct Collision;

/// The hooks that are called only on components that override them, as bits of a mask.
enum class Hook : std::uint16_t {
    FixedUpdate = 1 << 0,
    Update = 1 << 1,
    LateUpdate = 1 << 2,
    TriggerEnter = 1 << 3,
    TriggerStay = 1 << 4,
    TriggerExit = 1 << 5,
    CollisionEnter = 1 << 6,
    CollisionStay = 1 << 7,
    CollisionExit = 1 << 8,
    TransformChanged = 1 << 9,
    Start = 1 << 10,
};

/// A piece of behaviour on a node, made by `Node::Add`. Override the hooks it needs, privately if you like.
/// Include "engine/scene/node.h" to use it.
class Component : public Object, public std::enable_shared_from_this<Component> {
public:
    /// Throws once the node is destroyed, and in the constructor.
    Node& GetNode() const { return *node_; }

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between its `OnEnable` and its `OnDisable`.
    bool IsActiveAndEnabled() const { return running_; }

    /// Removes this component alone at the end of the frame. `GetNode().Destroy()` removes the whole object.
    void Destroy();
    /// Cancelled when the component is destroyed.
    CancelToken DestroyToken();
    bool SurvivesLoads() const override;

    bool Has(Hook hook) const { return (hooks_ & static_cast<std::uint16_t>(hook)) != 0; }
    /// "name (Type)", for logs.
    std::string ToString() const;

    /// Runs a hook on behalf of this component: an error ends it and counts as a fault, and tasks of plain functions
    /// that it starts belong to this component.
    template <class Callback>
    void Invoke(Callback&& callback);
    /// The component whose hook or task is running; null if there is none.
    static Component* Acting() { return acting_; }

    /// Once, when the node is first active, after its scene or template is wired. Also on a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. All that is destroyed together can still be reached during it.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // For the engine's own components. These come at once, whether or not the component is active or created yet, and
    // must only take note: they may not throw or change the tree.

    /// The world transform changed, because that of `written` (this node or an ancestor) was set.
    virtual void OnTransformChanged(Node& /*written*/) {}
    virtual void OnLayerChanged() {}
    /// The node or an ancestor has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, or switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class World;
    friend class TaskState;

    /// Calls the hooks that are due after a change of the component's or the node's switches.
    void SyncActivation();
    void ReportCurrentError() const;

    static inline Component* acting_ = nullptr;

    Ref<Node> node_;
    std::uint64_t buildOrder_ = 0;
    std::unique_ptr<CancelSource> destroyed_;
    std::uint16_t typeIndex_ = 0;
    std::uint16_t hooks_ = 0;
    /// The hooks for which the world has it on a list.
    std::uint16_t listed_ = 0;
    int routineCount_ = 0;
    bool enabled_ = true;
    bool wired_ = false;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool dying_ = false;
};

template <class Callback>
void Component::Invoke(Callback&& callback) {
    Component* const outer = acting_;
    acting_ = this;
    try {
        callback();
    } catch (...) {
        ReportCurrentError();
    }
    acting_ = outer;
}

}  // namespace duskrun
