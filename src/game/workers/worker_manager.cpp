/*
 * Passes requests on to the spawner, and drops a spawn request while a worker of the same type is
 * working.
 */
#include "game/workers/worker_manager.h"

#include "base/log.h"
#include "game/workers/worker_brain_provider.h"
#include "game/workers/worker_spawner.h"

namespace game {

void WorkerManager::SpawnWorker(const WorkerBrainProvider& provider, const WorkerService& service) {
    if (!_workerSpawner->IsWorkerHired(provider.WorkerType())) _workerSpawner->Spawn(provider, service);
}

void WorkerManager::SendWorkerHome(WorkerNPC& worker) {
    _workerSpawner->SendWorkerHome(worker);
}

void WorkerManager::OnWorkerWasHired(WorkerNPC&) {
    base::LogInfo("<color=magenta>WORKER WAS HIRED</color>");
    // Affects only those who have not started work, as GoHome ignores workers already on their
    // way.
    _workerSpawner->SendWorkersWithoutJobHome();
}

}  // namespace game
