#pragma once

#include "game/singleton/singleton.h"

namespace game {

class WorkerBrainProvider;
class WorkerNPC;
class WorkerService;
class WorkerSpawner;

/// Sees to it that each kind of job has at most one worker.
class WorkerManager final : public Singleton<WorkerManager> {
public:
    engine::Ref<WorkerSpawner> _workerSpawner;

    /// Workers come with their services and watch the clock themselves, so there is nothing to restore.
    void Init() {}
    void SpawnWorker(const WorkerBrainProvider& provider, const WorkerService& service);
    void SendWorkerHome(WorkerNPC& worker);
    void OnWorkerWasHired(WorkerNPC& worker);
};

}  // namespace game
