/*
 * Turns cancellation into a bool instead of an exception, and for the owner-bound waits adds a
 * check that the owner still exists.
 */
#include "framework/delays.h"

namespace duskrun {

Wait EX_CancellationToken::Yield(CancelToken token, Timing timing) {
    if (timing == Timing::PhysicsStep) return NextPhysicsStep(std::move(token)).OrCancelled();
    if (timing == Timing::EndOfFrame) return EndOfFrame(std::move(token)).OrCancelled();
    // Update ends up here, as does a timing not tested above.
    return NextFrame(std::move(token)).OrCancelled();
}

Task<bool> EX_Task::Delay(Ref<Object> owner, int millisecondsDelay, CancelToken token) {
    const bool cancelled = co_await EX_CancellationToken::Delay(std::move(token), millisecondsDelay);
    // The owner is tested after the wait, because it can be destroyed while the coroutine is
    // suspended.
    co_return cancelled || !owner;
}

Task<bool> EX_Task::Yield(Ref<Object> owner, Timing timing, CancelToken token) {
    const bool cancelled = co_await EX_CancellationToken::Yield(std::move(token), timing);
    co_return cancelled || !owner;
}

Task<bool> EX_Task::Yield(Ref<Object> owner, CancelToken token) {
    return Yield(owner, Timing::Update, std::move(token));
}

}  // namespace duskrun
