/*
 * Prepares the elements once and starts them when an event matches. Both ways of playing
 * initialise first, and FPlay then skips the condition.
 */
#include "framework/actions/action.h"

namespace duskrun {

void QXAction::TryInit() {
    // The flag is set before the work, so a nested call returns at once.
    if (std::exchange(inited_, true)) return;
    EX_Provider::Awake_SetProviderToChildren(*this);
    for (const auto& element : Actions) {
        if (element) element->TryCatch_SetProvierOnAwake(*this);
    }
    // A second pass, so every element has been offered its provider before any runs this step.
    for (const auto& element : Actions) {
        if (element) element->TryCatch_PostSingletonAwake();
    }
}

std::vector<Task<>> QXAction::TryPlayAsE(StateEventData EventData, CancelToken ct) {
    TryInit();
    if (Condition && !Condition->IsMatch(EventData)) return {};
    return StartElements(EventData, ct);
}

void QXAction::FPlay() {
    TryInit();
    StateEventData data{this};
    StartElements(data, {});
}

std::vector<Task<>> QXAction::StartElements(StateEventData& data, CancelToken ct) {
    std::vector<Task<>> tasks;
    // Iterates over a copy, so an element may change the list while it starts.
    for (const auto& element : std::vector(Actions)) {
        if (!element || !element->enabled) continue;
        tasks.push_back(data.SkipExceptions ? element->TryCatch_Play(data, ct) : element->Play(data, ct));
    }
    return tasks;
}

}  // namespace duskrun
