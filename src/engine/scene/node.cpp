/*
 * Keeps a tree of nodes in which parents own their children, and passes changes on to the
 * components attached. Activity is pushed down at once: the switches of the whole branch are set
 * first, then the hooks run. World transforms are pulled instead: a write marks the branch as
 * stale, and UpdateWorld later works each node out from its parent. Destroying a node only marks
 * it and tells the world.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/task/scheduler.h"
#include "engine/task/task.h"

namespace duskrun {
namespace {

/// Destroys its node after a while.
class Fuse : public Component {
public:
    Task<> Burn(float seconds) {
        if (!co_await DelaySeconds(seconds, DestroyToken()).OrCancelled()) GetNode().Destroy();
    }
};

}  // namespace

Node::Node(std::string name, Node* parent) : parent_(parent), name_(std::move(name)) {
    if (parent) active_ = parent->active_;
}

// Does not take the node out of its parent's list, so whoever deletes one on its own must call
// LeaveParent first. Its children go down with it.
Node::~Node() {
    for (Node* child : children_) delete child;
    for (const auto& component : components_) {
        if (component->Has(Hook::TransformChanged)) --transformWatchers_;
    }
}

Node& Node::Create(std::string name) { return World::Current().Root().AddChild(std::move(name)); }

Node& Node::AddChild(std::string name) {
    Node& child = *children_.emplace_back(new Node(std::move(name), this));
    NotifyChildrenChanged();
    return child;
}

std::string Node::Path() const { return Parent() ? parent_->Path() + "/" + name_ : name_; }

void Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    if (layer == layer_) return;
    layer_ = layer;
    for (const auto& component : components_) component->OnLayerChanged();
}

void Node::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    if (parent_) parent_->NotifyChildrenChanged();
    RefreshActive();
}

void Node::RefreshActive() {
    // Every switch is set before any hook runs, so that each hook sees the whole change.
    std::vector<Component*> affected;
    SpreadActive(affected);
    const bool deactivated = !active_;
    for (Component* component : affected) {
        if (deactivated && component->routineCount_ > 0) World::Get<Scheduler>().StopRoutinesOf(*component);
    }
    // Each call compares with the switches as they are now, so if an earlier hook has turned the
    // node back, the rest find nothing to do.
    for (Component* component : affected) component->SyncActivation();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // Below a node that stays as it was nothing changes either: a child switched off by itself
    // stays inactive whatever its parent does, and its branch is skipped.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (Node* child : children_) child->SpreadActive(affected);
}

void Node::Destroy() {
    if (std::exchange(doomed_, true)) return;
    World::Current().Doom(*this);
}

void Node::DestroyAfter(float seconds) { GetOrAdd<Fuse>().Burn(seconds); }

void Node::DestroyChildren() {
    for (Node* child : children_) child->Destroy();
}

bool Node::IsDoomed() const {
    if (doomed_) return true;
    return Parent() ? parent_->IsDoomed() : !kept_ && World::Current().IsLeavingScene();
}

void Node::KeepAcrossScenes() {
    // SurvivesLoads and IsDoomed read kept_ only on the topmost node, so this one has to move to
    // the top.
    if (Parent()) SetParent(nullptr);
    kept_ = true;
}

bool Node::SurvivesLoads() const { return Parent() ? parent_->SurvivesLoads() : kept_; }

void Node::SetParent(Node* parent, bool keepWorldTransform) {
    if (!parent) parent = &World::Current().Root();
    if (parent == this || parent->IsBelow(*this)) throw std::logic_error(Path() + " cannot be its own ancestor");
    // Read while still under the old parent, since these are worked out through it.
    const Vec2 position = Position(), scale = WorldScale();
    const float rotation = Rotation();

    LeaveParent();
    parent_ = parent;
    parent->children_.push_back(this);
    parent->NotifyChildrenChanged();
    SpreadParentChange();
    SpreadTransformChange(*this);
    if (keepWorldTransform) {
        const Vec2 outer = parent->WorldScale();
        // World scale 2 under a parent of scale 4 becomes a local 0.5. A zero scale cannot be
        // divided by, so the local one then stays.
        if (outer.x != 0 && outer.y != 0) SetLocalScale(scale / outer);
        SetRotation(rotation);
        SetPosition(position);
    }
    // Comes last, so that the hooks see the node in its final place.
    RefreshActive();
}

void Node::LeaveParent() {
    std::erase(parent_->children_, this);
    parent_->NotifyChildrenChanged();
}

void Node::SpreadParentChange() {
    for (const auto& component : components_) component->OnParentChanged();
    for (Node* child : children_) child->SpreadParentChange();
}

void Node::NotifyChildrenChanged() {
    for (const auto& component : components_) component->OnChildrenChanged();
}

bool Node::IsBelow(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->IsBelow(ancestor));
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A dead end is not final: with two children named a, the path a/b tries the second if the
        // first has no b.
        if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The node is already out of the list, so the bound is its end: with four siblings, index 9 is
    // cut to 3 and the node comes last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
    parent_->NotifyChildrenChanged();
}

void Node::SetLocalPosition(Vec2 position) {
    if (position == position_) return;
    position_ = position;
    SpreadTransformChange(*this);
}

void Node::SetLocalRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    SpreadTransformChange(*this);
}

void Node::SetLocalScale(Vec2 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    SpreadTransformChange(*this);
}

float Node::Rotation() const {
    if (!worldStale_) return worldRotation_;
    return WorldRotation();
}

float Node::WorldRotation() const {
    if (!Parent()) return rotation_;
    const bool mirrored = parent_->LocalToWorld().Determinant() < 0;
    // A mirroring parent turns its children the other way: under a parent at 10 degrees, a local
    // 30 gives 40, or -20 if mirrored. SetRotation undoes the same rule.
    return parent_->Rotation() + (mirrored ? -rotation_ : rotation_);
}

Vec2 Node::WorldScale() const { return Parent() ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetPosition(Vec2 world) {
    if (!Parent()) return SetLocalPosition(world);
    const Affine& outer = parent_->LocalToWorld();
    const bool onlyShifts = outer.x == Vec2{1, 0} && outer.y == Vec2{0, 1};
    SetLocalPosition(onlyShifts ? world - outer.origin : outer.Inverse().Point(world));
}

void Node::SetRotation(float degrees) {
    if (!Parent()) return SetLocalRotation(degrees);
    const float relative = degrees - parent_->Rotation();
    SetLocalRotation(parent_->LocalToWorld().Determinant() < 0 ? -relative : relative);
}

void Node::SpreadTransformChange(Node& written) {
    // Only the written node is stamped. Those below get the newer number through the maximum in
    // UpdateWorld: an own stamp of 4 under a parent's version 7 gives 7.
    stamp_ = ++lastStamp_;
    SpreadStale(written);
}

void Node::SpreadStale(Node& written) {
    // A node is only brought up to date after its ancestors, so below a stale node all are stale.
    if (worldStale_ && transformWatchers_ == 0) return;
    worldStale_ = true;
    // If no child was brought up to date since the last walk, all below are stale already.
    // Watchers must hear of each write, so while there are any the walk goes on regardless.
    if (childFresh_ || transformWatchers_ != 0) {
        for (Node* child : children_) child->SpreadStale(written);
        childFresh_ = false;
    }
    if (!Has(Hook::TransformChanged)) return;
    for (const auto& component : components_) {
        if (component->Has(Hook::TransformChanged)) component->OnTransformChanged(written);
    }
}

void Node::UpdateWorld() const {
    const Affine local = Affine::From(position_, rotation_, scale_);
    world_ = Parent() ? parent_->LocalToWorld() * local : local;
    worldRotation_ = WorldRotation();
    version_ = std::max(stamp_, parent_ ? parent_->TransformVersion() : 0);
    worldStale_ = false;
    // Without this the parent's next change could skip its children, and this node would keep an
    // outdated world transform.
    if (parent_) parent_->childFresh_ = true;
}

// Takes ownership of the component. Its node is set only here, after construction, which is why a
// constructor cannot use GetNode. The entries of componentHooks_ match components_ one for one,
// and hooks_ is their union.
void Node::Attach(Component* component, std::uint16_t typeIndex, std::uint16_t hooks) {
    components_.emplace_back(component);
    componentHooks_.push_back(hooks);
    component->node_ = this;
    component->typeIndex_ = typeIndex;
    component->hooks_ = hooks;
    hooks_ |= hooks;
    if (component->Has(Hook::TransformChanged)) ++transformWatchers_;
    World::Current().Adopt(*component);
}

void Node::Detach(const Component& component) {
    // Comes before the erase, which may free the component.
    if (component.Has(Hook::TransformChanged)) --transformWatchers_;
    std::erase_if(components_, [&](const auto& held) { return held.get() == &component; });
    componentHooks_.clear();
    // Another component may have the same hook, so the union is built anew instead of clearing the
    // removed one's bits.
    hooks_ = 0;
    for (const auto& held : components_) {
        componentHooks_.push_back(held->hooks_);
        hooks_ |= held->hooks_;
    }
}

Node::Match Node::FindOwn(Query query) const {
    for (const auto& component : components_) {
        if (void* cast = query.cache.Cast(*component, component->typeIndex_, query.slowCast)) {
            return {cast, component->Id()};
        }
    }
    return {};
}

Node::Match Node::FindBelow(Query query, bool includeInactive) const {
    if (const Match own = FindOwn(query); own.object) return own;
    for (const Node* child : children_) {
        // Asks for the child's own switch, not whether it is active in the tree, so a search from
        // an inactive node still finds what is below it.
        if (!includeInactive && !child->activeSelf_) continue;
        if (const Match below = child->FindBelow(query, includeInactive); below.object) return below;
    }
    return {};
}

Node::Match Node::FindAbove(Query query) const {
    const Match own = FindOwn(query);
    return own.object || !parent_ ? own : parent_->FindAbove(query);
}

// Adds to the matches already there, a node's own before those of its children.
void Node::FindAll(Query query, Reach reach, std::vector<Match>& matches) const {
    for (const auto& component : components_) {
        if (void* cast = query.cache.Cast(*component, component->typeIndex_, query.slowCast)) {
            matches.push_back({cast, component->Id()});
        }
    }
    if (reach == Reach::Own) return;
    for (const Node* child : children_) {
        if (reach == Reach::AllBelow || child->activeSelf_) child->FindAll(query, reach, matches);
    }
}

}  // namespace duskrun
