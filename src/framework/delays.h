#pragma once

#include "engine/core/ref.h"
#include "engine/task/task.h"

namespace duskrun {

/// The point of a frame at which a yield resumes.
enum class Timing { Update, PhysicsStep, EndOfFrame };

/// Waits, in scaled time, that answer true when they were cancelled, instead of throwing.
namespace EX_CancellationToken {

inline Wait Delay(CancelToken token, int millisecondsDelay) {
    return duskrun::Delay(millisecondsDelay, std::move(token)).OrCancelled();
}
Wait Yield(CancelToken token, Timing timing = Timing::Update);

}  // namespace EX_CancellationToken

/// Waits that answer true when the caller must stop, because they were cancelled or the owner is gone:
/// `if (co_await EX_Task::Delay(this, 300, token)) co_return;`
namespace EX_Task {

Task<bool> Delay(Ref<Object> owner, int millisecondsDelay, CancelToken token = {});
Task<bool> Yield(Ref<Object> owner, Timing timing, CancelToken token = {});
Task<bool> Yield(Ref<Object> owner, CancelToken token = {});

}  // namespace EX_Task
}  // namespace duskrun
