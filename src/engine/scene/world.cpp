/*
 * Runs a scene from building to destruction. Components enter through `Adopt`, wait in `unwired_`
 * while a build is open, and reach the per-frame lists through `Enlist`, by way of `RunStarts` if
 * they have a start hook. `Step` calls those lists between the systems' phases in a fixed order.
 * `Doom` only queues, and `DestroyDoomed` later runs the hooks of a whole batch before it removes
 * any of it. A scene load joins the two halves: it destroys the old top nodes, then builds the new
 * scene.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/preferences.h"
#include "engine/core/random_source.h"
#include "engine/task/scheduler.h"

namespace duskrun {
namespace {

template <class Predicate>
Ref<Node> FindActive(const Node& parent, const Predicate& matches) {
    // Depth first, a child before its descendants. An inactive child is passed over with all below
    // it, since none of that can be active.
    for (Node* child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (matches(*child)) return child;
        if (const Ref<Node> found = FindActive(*child, matches)) return found;
    }
    return {};
}

}  // namespace

World::World(Clock& clock) : clock_(clock), root_(new Node("", nullptr)) {
    if (current_) throw std::logic_error("there is a world already");
    current_ = this;
    Clock::SetCurrent(&clock);
    Time::state_ = Time::kAtStart;
    RandomSource::Global() = RandomSource(clock.Seed());
    RandomSource::Cosmetic() = RandomSource(~clock.Seed());
    Preferences::Unload();
}

World::~World() {
    nextScene_.reset();
    // A destruction hook may start a task or make an object; neither may outlast the systems.
    do {
        RunSystems(Phase::Quitting);
        root_->DestroyChildren();
        DestroyDoomed();
        RunSystems(Phase::Quitting);
    } while (root_->ChildCount() > 0);
    // Last made, first destroyed. A system that gets another in its constructor is listed after
    // it, so the other is still there when its destructor runs.
    while (!systems_.empty()) {
        const auto last = std::move(systems_.back());
        systems_.pop_back();
    }
    Clock::SetCurrent(nullptr);
    current_ = nullptr;
}

World& World::Current() {
    if (!current_) throw std::logic_error("there is no world");
    return *current_;
}

void World::Step() {
    AdvanceTime();
    RunStarts();
    RunSystems(Phase::Input);
    StepPhysics();
    RunSystems(Phase::BeforeUpdate);
    RunHooks(updates_);
    RunSystems(Phase::Tasks);
    RunSystems(Phase::Tweens);
    RunSystems(Phase::Clips);
    RunHooks(lateUpdates_);
    RunSystems(Phase::AfterLateUpdate);
    DestroyDoomed();
    // Passes a copy, because `LoadSceneNow` resets `nextScene_` before it is done with the name.
    if (IsLeavingScene()) LoadSceneNow(std::string(*nextScene_));
    RunSystems(Phase::BeforeDrawing);
}

void World::AdvanceTime() {
    auto& time = Time::state_;
    ++time.frame;
    time.realDelta = clock_.BeginFrame();
    // Capped before scaling, so a long stall moves the game on by at most `kMaxDelta` times the
    // scale. `realDelta` keeps the full length.
    time.unscaledDelta = std::min(time.realDelta, Time::kMaxDelta);
    time.delta = time.unscaledDelta * time.scale;
    time.unscaledElapsed += time.unscaledDelta;
    time.elapsed += time.delta;
}

void World::StepPhysics() {
    auto& time = Time::state_;
    time.unstepped += time.delta;
    // What is left below one step carries over to the next frame: with steps of 0.02 s, 0.05 s
    // gives two and leaves 0.01 s.
    while (time.unstepped >= Time::kFixedDelta) {
        time.unstepped -= Time::kFixedDelta;
        // A fixed update may have set the scale to 0. The steps still owed are then used up
        // without running, instead of being saved for later.
        if (time.scale == 0) continue;
        time.inFixedStep = true;
        RunHooks(fixedUpdates_);
        RunSystems(Phase::PhysicsStep);
        RunSystems(Phase::AfterPhysicsStep);
        time.inFixedStep = false;
    }
}

void World::RunSystems(Phase phase) {
    // By index, since one system may bring in another.
    for (size_t i = 0; i < systems_.size(); ++i) Guarded("engine", [&] { systems_[i]->Run(phase); });
}

void World::RunStarts() {
    while (!unstarted_.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
            // `started_` lets only the first of two entries for a component through. One that is
            // not running is dropped with the flag untouched, so a later `Enlist` can queue it
            // again.
            if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
            component->Invoke([&] { component->OnStart(); });
            Enlist(*component);
        }
    }
}

void World::RunHooks(HookList& list) {
    RunStarts();
    // Clearing the bit lets `Enlist` list the component again. One that stopped and resumed since
    // the last run keeps both bit and place.
    std::erase_if(list.members, [&](const Ref<Component>& member) {
        if (member && !member->running_) member->listed_ &= ~static_cast<std::uint16_t>(list.hook);
        return !member || !member->running_;
    });
    // Newcomers are merged by build order, not by when they were enlisted: members 2, 5, 9 joined
    // by 7, 3 become 2, 3, 5, 7, 9.
    if (!list.joining.empty()) {
        const auto buildOrder = [](const Ref<Component>& member) { return member->buildOrder_; };
        std::erase(list.joining, Ref<Component>());
        std::ranges::sort(list.joining, {}, buildOrder);
        const auto joined = list.members.insert(list.members.end(), list.joining.begin(), list.joining.end());
        std::ranges::inplace_merge(list.members, joined, {}, buildOrder);
        list.joining.clear();
    }
    // Hooks that enlist components add to `joining`, so `members` keeps still during the walk. An
    // earlier hook may have stopped a later member, hence the second look at `running_`.
    for (const Ref<Component>& member : list.members) {
        Component& component = *member;
        if (component.running_) component.Invoke([&] { (component.*list.method)(); });
    }
}

void World::Enlist(Component& component) {
    // Stays off the per-frame lists until `RunStarts` has called its start hook and enlists it
    // again.
    if (!component.started_ && component.Has(Hook::Start)) {
        unstarted_.emplace_back(component);
        return;
    }
    for (HookList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) {
        const auto bit = static_cast<std::uint16_t>(list->hook);
        if (!component.Has(list->hook) || (component.listed_ & bit) != 0) continue;
        component.listed_ |= bit;
        list->joining.emplace_back(component);
    }
}

void World::Adopt(Component& component) {
    component.buildOrder_ = ++builtCount_;
    if (buildDepth_ > 0) {
        unwired_.emplace_back(component);
        return;
    }
    component.wired_ = true;
    component.SyncActivation();
}

void World::Build(const std::function<void()>& wire) {
    ++buildDepth_;
    Guarded("building", wire);
    // Only the outermost build releases the components, so an object instantiated inside a scene's
    // builder waits for the whole scene.
    if (--buildDepth_ > 0) return;
    const auto built = std::exchange(unwired_, {});
    // All are marked before the first is activated, so a hook that reaches another component of
    // the same build finds it wired.
    for (const Ref<Component>& component : built) component->wired_ = true;
    for (const Ref<Component>& component : built) component->SyncActivation();
}

void World::DestroyDoomed() {
    // Destruction hooks may doom more, which lands in the emptied queues and is handled in another
    // round.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        const auto nodes = std::exchange(doomedNodes_, {});
        const auto loneComponents = std::exchange(doomedComponents_, {});

        // These shares keep the components in memory until the round is over, even after they are
        // detached or their node is deleted.
        std::vector<std::shared_ptr<Component>> components;
        for (const Ref<Component>& component : loneComponents) {
            if (component) components.push_back(component->shared_from_this());
        }
        for (const Ref<Node>& node : nodes) {
            if (node) Gather(*node, components);
        }
        RunDestructionHooks(components);

        for (const Ref<Component>& component : loneComponents) {
            if (Component* lone = component.Get()) {
                lone->EndLife();
                lone->GetNode().Detach(*lone);
            }
        }
        for (const Ref<Node>& node : nodes) {
            // Empty if an ancestor earlier in the batch took this node with it. In the reverse
            // order, `LeaveParent` unhooks the child first, so the ancestor does not delete it
            // again.
            if (!node) continue;
            const std::unique_ptr<Node> dead(node.Get());
            dead->LeaveParent();
            EndLives(*dead);
        }
    }
}

void World::RunDestructionHooks(const std::vector<std::shared_ptr<Component>>& components) {
    // The whole batch is marked and brought up to date before the first `OnDestroy` runs.
    for (const auto& component : components) {
        component->dying_ = true;
        component->SyncActivation();
    }
    for (const auto& component : components) {
        if (component->routineCount_ > 0) Get<Scheduler>().StopRoutinesOf(*component);
        // A component doomed both alone and with its node is gathered twice; clearing `created_`
        // keeps `OnDestroy` to one call.
        if (std::exchange(component->created_, false)) component->Invoke([&] { component->OnDestroy(); });
        if (component->destroyed_) component->destroyed_->Cancel();
    }
}

void World::Gather(const Node& node, std::vector<std::shared_ptr<Component>>& components) {
    components.insert(components.end(), node.components_.begin(), node.components_.end());
    for (const Node* child : node.children_) Gather(*child, components);
}

void World::EndLives(Node& node) {
    for (Node* child : node.children_) EndLives(*child);
    for (const auto& component : node.components_) component->EndLife();
    node.EndLife();
}

void World::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

std::vector<std::string> World::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : scenes_) names.push_back(name);
    return names;
}

void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
    nextScene_ = name;
    loadHeld_ = false;
}

void World::LoadSceneHeld(const std::string& name) {
    LoadScene(name);
    // Set last, because `LoadScene` clears it.
    loadHeld_ = true;
}

void World::LoadSceneNow(const std::string& name) {
    LoadScene(name);
    const auto isOfScene = [](const Node* top) { return !top->kept_; };
    // Repeats for the tasks and objects that destruction hooks leave behind.
    do {
        RunSystems(Phase::SceneUnloading);
        // `Destroy` only dooms, so the list of children can be walked here.
        for (Node* top : root_->children_) {
            if (isOfScene(top)) top->Destroy();
        }
        DestroyDoomed();
        RunSystems(Phase::SceneUnloading);
    } while (std::ranges::any_of(root_->children_, isOfScene));

    // Reset before building, so that a load requested by the new scene's hooks is not lost. The
    // name is set first too, for those hooks to read.
    nextScene_.reset();
    sceneName_ = name;
    Build(scenes_.at(name));
    sceneLoaded.Raise(sceneName_);
}

Ref<Node> FindNodeWithTag(std::string_view tag) {
    return FindActive(World::Current().Root(), [&](const Node& node) { return node.HasTag(tag); });
}

Ref<Node> FindNodeNamed(std::string_view name) {
    return FindActive(World::Current().Root(), [&](const Node& node) { return node.Name() == name; });
}

}  // namespace duskrun
