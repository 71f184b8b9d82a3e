#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace duskrun {

/// The moments at which the engine's systems act, in the order of a frame.
enum class Phase {
    Input,
    /// Once for each 0.02 s of scaled time, after the components' fixed update.
    PhysicsStep,
    /// Follows each physics step and its contacts.
    AfterPhysicsStep,
    BeforeUpdate,
    Tasks,
    Tweens,
    Clips,
    AfterLateUpdate,
    /// After destruction and scene loads: all is as it will be drawn.
    BeforeDrawing,
    /// Not part of every frame: the scene is about to go, and none of its destruction hooks has run yet.
    SceneUnloading,
    /// The world ends, and none of its destruction hooks has run yet.
    Quitting,
};

/// A part of the engine with state of its own, such as the physics. It is made at its first `World::Get`, and outlives
/// every node.
class System {
public:
    virtual ~System() = default;
    virtual void Run(Phase) {}
};

/// Holds the scene, and steps it frame by frame. There is one at a time.
class World {
public:
    /// Wires the objects of a scene.
    using SceneBuilder = std::function<void()>;

    /// Seeds the random streams from the clock and starts time afresh.
    explicit World(Clock& clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists() { return current_ != nullptr; }

    /// The world's one system of this type.
    template <std::derived_from<System> T>
    static T& Get() {
        static Ref<T> cached;
        if (!cached) cached = Ref<T>(&Current().Adopt(std::make_unique<T>()), Current().life_.Id());
        return *cached;
    }

    /// One frame, up to but without drawing.
    void Step();

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return scenes_.contains(name); }
    std::vector<std::string> SceneNames() const;
    const std::string& SceneName() const { return sceneName_; }
    /// Replaces the scene at the end of the frame. Throws for an unknown name.
    void LoadScene(const std::string& name);
    /// Like `LoadScene`, but nothing happens until `ReleaseSceneLoad`.
    void LoadSceneHeld(const std::string& name);
    void ReleaseSceneLoad() { loadHeld_ = false; }
    /// Replaces the scene at once. Only between frames.
    void LoadSceneNow(const std::string& name);
    /// The scene goes at the end of this frame.
    bool IsLeavingScene() const { return nextScene_ && !loadHeld_; }
    /// Raised after a scene's creation and enable hooks.
    Event<const std::string&> sceneLoaded;

    /// The hidden parent of the scene's top objects and of the surviving ones.
    Node& Root() const { return *root_; }

    /// Holds back the hooks of all that `wire` makes until it returns. Builds may nest.
    void Build(const std::function<void()>& wire);

private:
    friend class Component;
    friend class Node;

    /// The components that have one of the per-frame hooks, in the order of building.
    struct HookList {
        Hook hook;
        void (Component::*method)();
        std::vector<Ref<Component>> members;
        std::vector<Ref<Component>> joining;
    };

    template <class T>
    T& Adopt(std::unique_ptr<T> system) {
        return static_cast<T&>(*systems_.emplace_back(std::move(system)));
    }
    void Adopt(Component& component);
    void Enlist(Component& component);
    void Doom(Component& component) { doomedComponents_.emplace_back(component); }
    void Doom(Node& node) { doomedNodes_.emplace_back(node); }

    void AdvanceTime();
    void StepPhysics();
    void RunSystems(Phase phase);
    void RunStarts();
    void RunHooks(HookList& list);
    void DestroyDoomed();
    static void RunDestructionHooks(const std::vector<std::shared_ptr<Component>>& components);
    static void Gather(const Node& node, std::vector<std::shared_ptr<Component>>& components);
    static void EndLives(Node& node);

    static inline World* current_ = nullptr;

    Clock& clock_;
    /// Ends with the world, and with it every cached reference to a system.
    Object life_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unique_ptr<Node> root_;

    std::map<std::string, SceneBuilder> scenes_;
    std::string sceneName_;
    std::optional<std::string> nextScene_;
    bool loadHeld_ = false;

    int buildDepth_ = 0;
    std::uint64_t builtCount_ = 0;
    std::vector<Ref<Component>> unwired_;
    std::vector<Ref<Component>> unstarted_;
    HookList fixedUpdates_{Hook::FixedUpdate, &Component::OnFixedUpdate};
    HookList updates_{Hook::Update, &Component::OnUpdate};
    HookList lateUpdates_{Hook::LateUpdate, &Component::OnLateUpdate};
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Ref<Node>> doomedNodes_;
};

/// The first component of this type in the scene. It walks the whole tree.
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    return World::Current().Root().GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().Root().GetComponentsInChildren<T>(includeInactive);
}

/// The first active node with this tag, or with this name. They walk the whole tree.
Ref<Node> FindNodeWithTag(std::string_view tag);
Ref<Node> FindNodeNamed(std::string_view name);

}  // namespace duskrun
