/*
 * Forwards a state event to the `QXAction`s on the same node, either fire-and-forget or by
 * gathering their tasks into one flat list that `CtPlay` can await together.
 */
#include "framework/actions/action_player.h"

namespace duskrun {

void QXActionPlayer::Play(StateEventData data) {
    for (const auto& action : GetNode().GetComponents<QXAction>()) action->TryPlay(data);
}

std::vector<Task<>> QXActionPlayer::PlayAsE(StateEventData data, CancelToken ct) {
    std::vector<Task<>> tasks;
    for (const auto& action : GetNode().GetComponents<QXAction>()) AppendTasks(tasks, action->TryPlayAsE(data, ct));
    return tasks;
}

void QXActionPlayer::FPlay() {
    for (const auto& action : GetNode().GetComponents<QXAction>()) action->FPlay();
}

}  // namespace duskrun
