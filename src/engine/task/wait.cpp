/*
 * Enters a wait in its token's list and in a queue of the scheduler, tests it there once a pass,
 * and takes it out of both before its task resumes.
 */
#include "engine/task/wait.h"

#include "engine/task/scheduler.h"

namespace duskrun {
namespace {

/// Keeps sixty frames of 1/60 s from falling short of a second.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

bool Wait::await_resume() const {
    if (error_) std::rethrow_exception(error_);
    if (!quiet_) token_.ThrowIfCancelled();
    return token_.IsCancelled();
}

void Wait::Begin(TaskState& task) {
    task_ = &task;
    firstFrame_ = Time::Frame();
    if (token_.state_) token_.state_->waits.push_back(this);
    World::Get<Scheduler>().Add(*this);
}

bool Wait::Advance() {
    switch (kind_) {
        case Kind::Scaled:
        case Kind::Unscaled:
        case Kind::Frames:
            if (Time::Frame() == firstFrame_) return false;
            // DelayFrames(1) begun in frame 7 is passed over in 7; in 8 remaining_ goes from 1 to
            // 0 and it ends.
            remaining_ -= kind_ == Kind::Frames ? 1 : kind_ == Kind::Scaled ? Time::Delta() : Time::UnscaledDelta();
            return remaining_ <= kRoundingSlack;
        case Kind::Condition: try { return condition_();
            } catch (...) {
                // Kept for await_resume, which throws it inside the task and not in the
                // scheduler's pass.
                error_ = std::current_exception();
                return true;
            }
        case Kind::Forever: return false;
        default: return true;
    }
}

void Wait::Finish() {
    TaskState* task = task_;
    Withdraw();
    task->Resume();
}

void Wait::Withdraw() {
    // Null before the wait begins and after it ends, so the destructor's call does nothing then.
    if (!std::exchange(task_, nullptr)) return;
    if (token_.state_) std::erase(token_.state_->waits, this);
    World::Get<Scheduler>().Remove(*this);
}

}  // namespace duskrun
