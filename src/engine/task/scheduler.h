#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/scene/world.h"
#include "engine/task/task_state.h"
#include "engine/task/wait.h"

namespace duskrun {

/// Owns the running tasks, and resumes those whose waits are over, in the order the waits began.
class Scheduler final : public System {
public:
    void Run(Phase phase) override;

    void StopRoutinesOf(const Component& owner);
    int TaskCount() const { return static_cast<int>(tasks_.size()); }

private:
    friend class TaskState;
    friend class Wait;

    /// Holds null where a wait has ended, until the next pass closes the gaps.
    using Queue = std::vector<Wait*>;

    Queue& QueueOf(const Wait& wait);
    void Add(Wait& wait);
    void Remove(const Wait& wait) { QueueOf(wait)[wait.slot_] = nullptr; }
    static void ResumeDue(Queue& queue);
    void StopTasks(const std::function<bool(const TaskState&)>& shouldStop);

    std::list<std::shared_ptr<TaskState>> tasks_;
    Queue frameWaits_, physicsWaits_, endOfFrameWaits_;
};

}  // namespace duskrun
