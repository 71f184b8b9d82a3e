/*
 * Cancels a token by finishing its waits one by one, and can replace it with a fresh one.
 */
#include "engine/task/cancellation.h"

#include <utility>

#include "engine/task/wait.h"

namespace duskrun {

void CancelSource::Cancel() {
    const auto state = token_.state_;
    if (!state) return;
    state->cancelled = true;
    while (!state->waits.empty()) state->waits.front()->Finish();
}

CancelToken CancelSource::Restart() {
    // The new token is in place before the old waits finish, so code they resume already sees it.
    CancelSource old = std::exchange(*this, CancelSource());
    const CancelToken fresh = token_;
    old.Cancel();
    return fresh;
}

}  // namespace duskrun
