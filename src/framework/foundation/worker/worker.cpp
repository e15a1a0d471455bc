#include "framework/foundation/worker/worker.h"

#include "framework/foundation/core/core.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Worker {
namespace {

using Relation = bool (Task::*)(const Task&) const;

/// While some task stands in `relation` to the one `distance` places before it, removes that earlier one and
/// its successor.
void RemovePairs(std::list<Worker::TaskPtr>& tasks, int distance, Relation relation) {
    auto earlier = tasks.begin();
    while (std::distance(earlier, tasks.end()) > distance) {
        if (std::invoke(relation, *std::next(earlier, distance), **earlier)) {
            tasks.erase(earlier, std::next(earlier, 2));
            earlier = tasks.begin();
        } else {
            ++earlier;
        }
    }
}

}  // namespace

void Worker::Unlock() {
    semaphore.Release();
    TryToRunTasks();
}

bool Worker::RegisterTask(TaskPtr task) {
    if (CurrentTask() && tasks.Count() == 0 && currentTask->IsTheSameAs(*task)) return false;
    if (tasks.Contains(task)) {
        Log::Error("Task already registered!");
        return false;
    }
    tasks.Enqueue(std::move(task));
    TryToRunTasks();
    return true;
}

void Worker::RemoveTask(const std::function<bool(const Task&)>& matches) {
    tasks.RemoveAllMatching([&](const TaskPtr& task) { return matches(*task); });
}

void Worker::TryToRunTasks() {
    if (IsLocked() || IsProcessing() || !Core::EngineHost()) return;
    isStarting = true;
    routine = Core::EngineHost()->StartRoutine(Process());
    isStarting = false;
}

engine::Routine Worker::Process() {
    while (tasks.Count() > 0) {
        while (IsLocked()) co_await engine::NextFrame();
        currentTask = TakeNextTask();
        if (!currentTask) break;

        if (currentTask->IsValidTask()) {
            currentTask->Execute();
            while (!currentTask->IsFinished()) co_await engine::NextFrame();
        } else {
            currentTask->Abort();
        }
        currentTask.reset();
    }
}

Worker::TaskPtr Worker::TakeNextTask() {
    RemovePairs(tasks.List, 1, &Task::WouldCancel);
    RemovePairs(tasks.List, 2, &Task::IsTheSameAs);
    return tasks.Count() > 0 ? tasks.Dequeue() : nullptr;
}

}  // namespace Quorvel::Worker
