/*
 * Drives a coroutine from its start to its end. Start enters it in the scheduler's list and
 * resumes it, Resume runs it to its next wait, and End destroys it and then resumes the tasks that
 * await it. A stop that arrives while the coroutine runs only sets stopped_, and Resume calls End
 * once control is back.
 */
#include "engine/task/task_state.h"

#include "engine/task/scheduler.h"

namespace duskrun {

TaskState::~TaskState() {
    if (!error_ || errorSeen_) return;
    try {
        std::rethrow_exception(error_);
    } catch (const Cancelled&) {
        // That is how a cancelled task ends.
    } catch (...) {
        ReportError(error_, "task of " + ownerName_);
    }
}

void TaskState::Start(std::coroutine_handle<> coroutine, const Component* owner, bool isRoutine) {
    if (!owner) owner = Component::Acting();
    if (owner) owner_ = std::const_pointer_cast<Component>(owner->weak_from_this().lock());
    coroutine_ = coroutine;
    isRoutine_ = isRoutine && owner_;
    auto& tasks = World::Get<Scheduler>().tasks_;
    entry_ = tasks.insert(tasks.end(), shared_from_this());
    if (isRoutine_) {
        ++owner_->routineCount_;
        if (!owner_->IsAlive() || !owner_->GetNode().IsActive()) return Stop();
    }
    Resume();
}

void TaskState::Resume() {
    if (done_ || stopped_) return;
    const auto self = shared_from_this();
    Component* const outer = std::exchange(Component::acting_, owner_.get());
    running_ = true;
    coroutine_.resume();
    running_ = false;
    Component::acting_ = outer;
    if (stopped_ || coroutine_.done()) End();
}

void TaskState::Stop() {
    if (done_) return;
    stopped_ = true;
    if (!running_) End();
}

void TaskState::End() {
    // The list entry and the promise inside the coroutine both hold this state, and both go below.
    const auto self = shared_from_this();
    done_ = true;
    // A coroutine that still reached its end after a stop counts as finished, so its awaiters get
    // the result and not Cancelled.
    stopped_ = !coroutine_.done();
    coroutine_.destroy();
    World::Get<Scheduler>().tasks_.erase(entry_);
    if (isRoutine_) --owner_->routineCount_;
    if (error_) ownerName_ = owner_ ? owner_->ToString() : "the scene";
    owner_.reset();  // a component may hold its own task, and must not be held in return
    for (const auto& awaiter : std::exchange(awaiters_, {})) awaiter->Resume();
}

void TaskState::RethrowError() {
    errorSeen_ = true;
    if (stopped_) throw Cancelled();
    if (error_) std::rethrow_exception(error_);
}

}  // namespace duskrun
