#include "engine/task/scheduler.h"

namespace duskrun {

void Scheduler::Run(Phase phase) {
    switch (phase) {
        case Phase::AfterPhysicsStep: return ResumeDue(physicsWaits_);
        case Phase::Tasks: return ResumeDue(frameWaits_);
        case Phase::AfterLateUpdate: return ResumeDue(endOfFrameWaits_);
        case Phase::SceneUnloading:
            return StopTasks([](const TaskState& task) { return !task.owner_ || !task.owner_->SurvivesLoads(); });
        case Phase::Quitting: return StopTasks([](const TaskState&) { return true; });
        default: return;
    }
}

void Scheduler::StopRoutinesOf(const Component& owner) {
    StopTasks([&](const TaskState& task) { return task.isRoutine_ && task.owner_.get() == &owner; });
}

Scheduler::Queue& Scheduler::QueueOf(const Wait& wait) {
    if (wait.kind_ == Wait::Kind::PhysicsStep) return physicsWaits_;
    return wait.kind_ == Wait::Kind::EndOfFrame ? endOfFrameWaits_ : frameWaits_;
}

void Scheduler::Add(Wait& wait) {
    Queue& queue = QueueOf(wait);
    wait.slot_ = queue.size();
    queue.push_back(&wait);
}

void Scheduler::ResumeDue(Queue& queue) {
    // Waits that begin during this pass join behind `count`, and have their first turn in the next.
    for (size_t i = 0, count = queue.size(); i < count; ++i) {
        if (queue[i] && queue[i]->Advance()) queue[i]->Finish();
    }
    std::erase(queue, nullptr);
    for (size_t i = 0; i < queue.size(); ++i) queue[i]->slot_ = i;
}

void Scheduler::StopTasks(const std::function<bool(const TaskState&)>& shouldStop) {
    // All are marked first, so that the end of one does not resume another that is to go as well.
    std::vector<std::shared_ptr<TaskState>> stopping;
    for (const auto& task : tasks_) {
        if (!shouldStop(*task)) continue;
        task->stopped_ = true;
        stopping.push_back(task);
    }
    for (const auto& task : stopping) task->Stop();
}

}  // namespace duskrun
