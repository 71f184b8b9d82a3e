#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <optional>
#include <vector>

#include "engine/task/task_state.h"
#include "engine/task/wait.h"

namespace duskrun {

namespace task_detail {

template <class T>
struct ResultState : TaskState {
    std::optional<T> result;
};
template <>
struct ResultState<void> : TaskState {};

template <class T>
struct Returning {
    std::shared_ptr<ResultState<T>> state = std::make_shared<ResultState<T>>();
    void return_value(T value) { state->result.emplace(std::move(value)); }
};
template <>
struct Returning<void> {
    std::shared_ptr<ResultState<void>> state = std::make_shared<ResultState<void>>();
    void return_void() {}
};

template <class T, class Handle, bool kIsRoutine>
struct Promise : Returning<T> {
    const Component* owner = nullptr;

    Promise() = default;
    /// Chosen for the methods of a component, and for functions that take one first.
    template <class Self, class... Args>
        requires std::derived_from<Self, Component>
    explicit Promise(Self& self, Args&...) : owner(&self) {}

    TaskState& State() { return *this->state; }
    Handle get_return_object() { return Handle(this->state); }
    auto initial_suspend() {
        struct Starter : std::suspend_always {
            void await_suspend(std::coroutine_handle<Promise> coroutine) {
                const auto state = coroutine.promise().state;
                state->Start(coroutine, coroutine.promise().owner, kIsRoutine);
            }
        };
        return Starter{};
    }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { State().SetError(std::current_exception()); }
};

}  // namespace task_detail

/// A flow that spans frames. It runs at once up to its first real wait, and goes on whether or not this handle is kept.
///
/// It belongs to the component whose method it is: it keeps that component's memory, goes on through its deactivation
/// and destruction, and is dropped when its scene unloads. An error reaches whoever awaits it, or else the log.
///
/// Take parameters by value, and keep `Ref`s rather than references across a wait. A lambda with captures must not be
/// a task, since the captures die first: let it call a method instead.
template <class T = void>
class Task {
public:
    using promise_type = task_detail::Promise<T, Task, false>;

    /// A task that is done already.
    Task() = default;
    explicit Task(std::shared_ptr<task_detail::ResultState<T>> state) : state_(std::move(state)) {}

    bool IsDone() const { return !state_ || state_->IsDone(); }
    /// Ends it where it waits, without resuming it.
    void Stop() {
        if (state_) state_->Stop();
    }
    /// Of a task that is done: its value, or its error thrown.
    T Result() const {
        if (state_) state_->RethrowError();
        if constexpr (!std::is_void_v<T>) return state_ ? state_->result.value() : throw Cancelled();
    }

    auto operator co_await() const { return Awaiter{*this}; }

private:
    struct Awaiter;
    std::shared_ptr<task_detail::ResultState<T>> state_;
};

template <class T>
struct Task<T>::Awaiter {
    Task task;

    bool await_ready() const { return task.IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) const {
        task.state_->AddAwaiter(awaiter.promise().State());
    }
    T await_resume() const { return task.Result(); }
};

/// A task that also ends when its component's node is deactivated or destroyed. On an inactive node it does not start.
class Routine : public Task<> {
public:
    using promise_type = task_detail::Promise<void, Routine, true>;
    using Task::Task;
};

/// Ends when all have; the first error, in list order, is then thrown.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace duskrun
