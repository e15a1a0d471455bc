#pragma once

#include <functional>
#include <memory>

#include "engine/scene/routine.h"
#include "framework/foundation/collections/managed_queue.h"
#include "framework/foundation/collections/semaphore.h"
#include "framework/foundation/worker/task.h"

namespace Quorvel::Worker {

/// Runs queued tasks one at a time on the engine host. Before each it simplifies the queue: a task and the
/// next that cancels it both go, and of A, B, A only the later A stays.
class Worker {
public:
    using TaskPtr = std::shared_ptr<Task>;

    ~Worker() { routine.Stop(); }

    /// Those that wait, oldest first.
    const std::list<TaskPtr>& Tasks() const { return tasks.List; }
    /// Null between tasks.
    TaskPtr CurrentTask() const { return IsProcessing() ? currentTask : nullptr; }

    /// While locked, a running task may finish but no new one starts.
    void Lock() { semaphore.Raise(); }
    void Unlock();
    int LockDepth() const { return semaphore.Value(); }
    bool IsLocked() const { return semaphore.IsLocked(); }

    /// Refuses a task that waits already, and a repeat of the running one while nothing waits.
    bool RegisterTask(TaskPtr task);
    void RemoveTask(const std::function<bool(const Task&)>& matches);
    void ClearTasks() { tasks.Clear(); }

private:
    bool IsProcessing() const { return isStarting || routine.IsRunning(); }
    void TryToRunTasks();
    engine::Routine Process();
    TaskPtr TakeNextTask();

    Semaphore semaphore;
    ManagedQueue<TaskPtr> tasks;
    TaskPtr currentTask;
    engine::RoutineHandle routine;
    bool isStarting = false;  ///< The routine's first step runs before its handle is known.
};

}  // namespace Quorvel::Worker
