/*
 * Works out from the component's and its node's switches which hooks are due, and calls them.
 */
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace duskrun {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncActivation();
}

void Component::Destroy() { World::Current().Doom(*this); }

CancelToken Component::DestroyToken() {
    if (!destroyed_) destroyed_ = std::make_unique<CancelSource>();
    // A token first asked for while the component is dying comes out already cancelled.
    if (dying_) destroyed_->Cancel();
    return destroyed_->Token();
}

bool Component::SurvivesLoads() const { return node_ && node_->SurvivesLoads(); }

std::string Component::ToString() const {
    return fmt::format("{} ({})", node_ ? node_->Name() : "destroyed", TypeName(typeid(*this)));
}

void Component::SyncActivation() {
    if (!wired_ || !IsAlive()) return;
    if (!created_ && !dying_ && node_->IsActive()) {
        // Set before the hook, so that a SetEnabled inside OnCreate does not run it again.
        created_ = true;
        Invoke([this] { OnCreate(); });
    }
    // Read after OnCreate, which may have switched the component or its node off.
    const bool shouldRun = created_ && enabled_ && !dying_ && node_->IsActive();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (running_) {
        World::Current().Enlist(*this);
        Invoke([this] { OnEnable(); });
    } else {
        Invoke([this] { OnDisable(); });
    }
}

void Component::ReportCurrentError() const { ReportError(std::current_exception(), ToString()); }

}  // namespace duskrun
