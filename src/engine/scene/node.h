#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace duskrun {

/// An object of the scene: a name, a place relative to its parent, children, and the components that make it something.
/// A `Node&` is good until the end of the frame; keep a `Ref<Node>` in a field or across a wait.
class Node final : public Object {
public:
    ~Node() override;

    /// A new object at the top of the scene.
    static Node& Create(std::string name);
    Node& AddChild(std::string name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    /// The physics layer, 0 to 31. Children do not inherit it.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    /// Its own switch.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Its own switch and those of all its ancestors.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    /// Destroys it with all below it at the end of the frame.
    void Destroy();
    /// The same after this much scaled time.
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// It or an ancestor goes at the end of this frame, by `Destroy` or with its scene.
    bool IsDoomed() const;
    /// Moves it to the top of the scene, and keeps it there through every scene load.
    void KeepAcrossScenes();
    bool SurvivesLoads() const override;

    /// Null at the top of the scene.
    Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// Becomes the last child of `parent`, or of the scene's top for null.
    void SetParent(Node* parent, bool keepWorldTransform = true);
    bool IsBelow(const Node& ancestor) const;
    /// Not to be walked while children are added or reordered.
    std::span<Node* const> Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(static_cast<size_t>(index)); }
    /// The descendant at this path of names, active or not.
    Ref<Node> Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    Vec2 LocalPosition() const { return position_; }
    /// Degrees, counter-clockwise; not wrapped.
    float LocalRotation() const { return rotation_; }
    Vec2 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    Vec2 Position() const { return LocalToWorld().origin; }
    float Rotation() const;
    /// The product of its own and its ancestors' scales.
    Vec2 WorldScale() const;
    void SetPosition(Vec2 world);
    void SetRotation(float degrees);
    const Affine& LocalToWorld() const {
        if (worldStale_) UpdateWorld();
        return world_;
    }
    /// Changes whenever the world transform may have: the latest write to this node or an ancestor.
    std::uint64_t TransformVersion() const {
        // No write above an up-to-date node has come since it was brought up to date, or it would be stale.
        if (!worldStale_) return version_;
        std::uint64_t version = stamp_;
        for (const Node* above = parent_; above; above = above->parent_) version = std::max(version, above->stamp_);
        return version;
    }

    /// While a scene or a template is being built, the hooks wait until all of it is wired. Otherwise they run at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component, component_type::Index<T>(), component_type::HooksOf<T>());
        return *component;
    }
    /// Not to be walked while components are added.
    std::span<const std::shared_ptr<Component>> Components() const { return components_; }
    /// Whether one of its components overrides the hook.
    bool Has(Hook hook) const { return (hooks_ & static_cast<std::uint16_t>(hook)) != 0; }
    /// Whether the component at this index overrides the hook, without touching the component itself.
    bool ComponentHas(std::size_t index, Hook hook) const {
        return (componentHooks_[index] & static_cast<std::uint16_t>(hook)) != 0;
    }

    /// The component at this index seen as `T`, or null. Each class's answer is remembered, which a walk over many
    /// components of few classes needs: a `dynamic_cast` compares the names of the classes on its way.
    template <class T>
    T* ComponentAs(std::size_t index) const {
        Component& component = *components_[index];
        const Query query = Query::For<T>();
        return static_cast<T*>(query.cache.Cast(component, component.typeIndex_, query.slowCast));
    }

    // `T` may be a base class or an interface. Searches of children begin with this node and go depth first.

    template <class T>
    Ref<T> GetComponent() const {
        return FindOwn(Query::For<T>()).template As<T>();
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = GetComponent<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return FindBelow(Query::For<T>(), includeInactive).template As<T>();
    }
    /// The nearest on this node or above it, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return FindAbove(Query::For<T>()).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Collect<T>(Reach::Own);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Collect<T>(includeInactive ? Reach::AllBelow : Reach::ActiveBelow);
    }

private:
    friend class World;
    using Query = component_type::Query;
    using Match = component_type::Match;
    enum class Reach { Own, ActiveBelow, AllBelow };

    Node(std::string name, Node* parent);

    void Attach(Component* component, std::uint16_t typeIndex, std::uint16_t hooks);
    void Detach(const Component& component);
    void LeaveParent();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void SpreadTransformChange(Node& written);
    void SpreadStale(Node& written);
    void SpreadParentChange();
    void NotifyChildrenChanged();
    void UpdateWorld() const;
    /// Worked out from the ancestors; `Rotation` answers from the last update while it holds.
    float WorldRotation() const;

    Match FindOwn(Query query) const;
    Match FindBelow(Query query, bool includeInactive) const;
    Match FindAbove(Query query) const;
    void FindAll(Query query, Reach reach, std::vector<Match>& matches) const;
    template <class T>
    std::vector<Ref<T>> Collect(Reach reach) const {
        std::vector<Match> matches;
        FindAll(Query::For<T>(), reach, matches);
        std::vector<Ref<T>> found;
        for (const Match& match : matches) found.push_back(match.As<T>());
        return found;
    }

    mutable bool worldStale_ = true;
    /// Whether a child may have been brought up to date since the children were last marked; below a node whose
    /// children are all stale, a write need not visit them.
    mutable bool childFresh_ = false;
    bool activeSelf_ = true;
    bool active_ = true;
    bool doomed_ = false;
    bool kept_ = false;
    std::uint16_t hooks_ = 0;
    /// When a transform of this node itself was last written, from a count shared by all nodes.
    std::uint64_t stamp_ = 0;
    static inline std::uint64_t lastStamp_ = 0;
    /// The components alive that override the transform hook. While there are none, a subtree that is stale already
    /// is not walked again.
    static inline int transformWatchers_ = 0;
    /// Null only for the world's hidden root.
    Node* parent_;
    /// Owned.
    std::vector<Node*> children_;
    mutable Affine world_;
    /// The transform version and the world rotation that `world_` was worked out at.
    mutable std::uint64_t version_ = 0;
    mutable float worldRotation_ = 0;
    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    int layer_ = 0;
    /// Shared with the components' running tasks.
    std::vector<std::shared_ptr<Component>> components_;
    /// The hooks of each component, side by side, so that a search for the few that hear a contact reads no others.
    std::vector<std::uint16_t> componentHooks_;
    std::string name_;
    std::string tag_;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return GetNode().GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return GetNode().GetComponentInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent() const {
    return GetNode().GetComponentInParent<T>();
}

}  // namespace duskrun
