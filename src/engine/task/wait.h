#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/task/cancellation.h"

namespace duskrun {

class TaskState;

/// Something for a task to `co_await`; the functions below make one. If its token is cancelled it throws `Cancelled`,
/// or, after `OrCancelled()`, answers true: `if (co_await Delay(300, token).OrCancelled()) co_return;`
class [[nodiscard]] Wait {
public:
    enum class Kind : std::uint8_t { Scaled, Unscaled, Frames, Condition, Step, PhysicsStep, EndOfFrame, Forever };

    Wait(Kind kind, double amount, CancelToken token, std::function<bool()> condition = {})
        : kind_(kind), remaining_(amount), token_(std::move(token)), condition_(std::move(condition)) {}
    /// Only before it is awaited.
    Wait(Wait&&) = default;
    ~Wait() { Withdraw(); }

    Wait OrCancelled() && {
        quiet_ = true;
        return std::move(*this);
    }

    bool await_ready() const { return token_.IsCancelled() || (condition_ && condition_()); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        Begin(coroutine.promise().State());
    }
    bool await_resume() const;

private:
    friend class CancelSource;
    friend class Scheduler;

    void Begin(TaskState& task);
    /// Counts this frame, and says whether the wait is over.
    bool Advance();
    /// Resumes the task, which destroys this wait.
    void Finish();
    void Withdraw();

    Kind kind_;
    bool quiet_ = false;
    double remaining_;
    std::int64_t firstFrame_ = 0;
    /// Set while it waits.
    TaskState* task_ = nullptr;
    size_t slot_ = 0;
    CancelToken token_;
    std::function<bool()> condition_;
    std::exception_ptr error_;
};

// A delay does not count the frame it began in. One of 0 or less yields one frame, also while time stands still.

inline Wait DelaySeconds(double seconds, CancelToken token = {}) {
    return {Wait::Kind::Scaled, seconds, std::move(token)};
}
inline Wait DelaySecondsUnscaled(double seconds, CancelToken token = {}) {
    return {Wait::Kind::Unscaled, seconds, std::move(token)};
}
inline Wait Delay(int milliseconds, CancelToken token = {}) {
    return DelaySeconds(milliseconds / 1000.0, std::move(token));
}
inline Wait DelayUnscaled(int milliseconds, CancelToken token = {}) {
    return DelaySecondsUnscaled(milliseconds / 1000.0, std::move(token));
}
inline Wait DelayFrames(int frames, CancelToken token = {}) {
    return {Wait::Kind::Frames, static_cast<double>(frames), std::move(token)};
}
inline Wait NextFrame(CancelToken token = {}) { return DelayFrames(1, std::move(token)); }

/// Does not yield if the condition already holds; after that it is tested once a frame.
inline Wait WaitUntil(std::function<bool()> condition, CancelToken token = {}) {
    return {Wait::Kind::Condition, 0, std::move(token), std::move(condition)};
}
inline Wait WaitWhile(std::function<bool()> condition, CancelToken token = {}) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

/// Until tasks next run, which may be later in this frame.
inline Wait AfterThisStep(CancelToken token = {}) { return {Wait::Kind::Step, 0, std::move(token)}; }
inline Wait NextPhysicsStep(CancelToken token = {}) { return {Wait::Kind::PhysicsStep, 0, std::move(token)}; }
/// Until after the late update.
inline Wait EndOfFrame(CancelToken token = {}) { return {Wait::Kind::EndOfFrame, 0, std::move(token)}; }
/// Ends, without throwing, inside the call that cancels the token.
inline Wait UntilCancelled(CancelToken token) { return Wait(Wait::Kind::Forever, 0, std::move(token)).OrCancelled(); }

}  // namespace duskrun
