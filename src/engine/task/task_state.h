#pragma once

#include <coroutine>
#include <exception>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace duskrun {

class Component;

/// What a coroutine shares with the `Task`s that refer to it, and what is left of it when it has ended.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    /// Reports an error that nobody awaited.
    virtual ~TaskState();

    /// Runs the coroutine up to its first wait. Without an owner of its own it belongs to the acting component, or
    /// else to the scene.
    void Start(std::coroutine_handle<> coroutine, const Component* owner, bool isRoutine);
    void Resume();
    /// Ends it where it waits, without resuming it. Whoever awaits it gets `Cancelled`.
    void Stop();

    bool IsDone() const { return done_; }
    void SetError(std::exception_ptr error) { error_ = std::move(error); }
    void RethrowError();
    void AddAwaiter(TaskState& awaiter) { awaiters_.push_back(awaiter.shared_from_this()); }

private:
    friend class Scheduler;

    void End();

    std::coroutine_handle<> coroutine_;
    std::shared_ptr<Component> owner_;
    std::list<std::shared_ptr<TaskState>>::iterator entry_;
    std::vector<std::shared_ptr<TaskState>> awaiters_;
    std::exception_ptr error_;
    /// For the report of an error.
    std::string ownerName_;
    bool errorSeen_ = false;
    bool isRoutine_ = false;
    bool running_ = false;
    bool stopped_ = false;
    bool done_ = false;
};

}  // namespace duskrun
