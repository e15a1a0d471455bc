/*
 * Creates workers from random templates, places them at shuffled spawn points and keeps them in a
 * list until they disappear. A worker's spawn position is also its home. Each worker reports
 * through WorkerWentHome, which removes it from the list, so the list also holds workers still
 * walking home; the hiring checks therefore look at the state as well.
 */
#include "game/workers/worker_spawner.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "game/utility/utils.h"
#include "game/workers/worker_brain_provider.h"
#include "game/workers/worker_npc.h"
#include "wrenly/list_extensions.h"

namespace game {
namespace {

using Wrenly::Utils::ListExtensions::RandomItem;

// Upper bound of the seed: a random value of 0.25 gives 250000.
constexpr float SeedRange = 1'000'000;

bool IsWorking(const engine::Ref<WorkerNPC>& worker) {
    return worker->State() == WorkerState::Working;
}

}  // namespace

WorkerNPC& WorkerSpawner::Spawn(const WorkerBrainProvider& provider, const WorkerService& service) {
    const engine::Vec3 home = NextSpawnPosition();
    WorkerNPC& worker = *engine::Instantiate(RandomItem(_templates), {.position = home}).Get<WorkerNPC>();
    worker.WorkerWentHome.Subscribe(this, &WorkerSpawner::Forget);
    _spawnedNPCs.emplace_back(worker);

    const WorkerNPCBaseData data{
        .Seed = base::FloorToInt(base::Random().Value() * SeedRange),
        .WorkSpeed = base::Random().Range(_minMaxWorkerSpeed.x, _minMaxWorkerSpeed.y),
        .HomePosition = home};
    // Comes last because Setup starts the work at once: by then the worker is in the list and its
    // departure is being listened for.
    worker.Setup(data, provider.Get(worker, service), provider.WorkerType());
    base::LogInfo("Spawned worker!");
    return worker;
}

engine::Vec3 WorkerSpawner::NextSpawnPosition() {
    // Each point is used once before any is repeated: with three points, the fourth spawn shuffles
    // them anew. There must be at least one spawn point, or at(0) throws.
    if (_spawnPointsShuffled.empty()) {
        _spawnPointsShuffled = _spawnPoints;
        Utils::ShuffleList(_spawnPointsShuffled);
    }
    const engine::Vec3 position = _spawnPointsShuffled.at(0)->Position();
    _spawnPointsShuffled.erase(_spawnPointsShuffled.begin());
    return position;
}

void WorkerSpawner::Forget(WorkerNPC& worker) {
    std::erase(_spawnedNPCs, &worker);
}

bool WorkerSpawner::IsWorkerHired(WorkerType type) const {
    return std::ranges::any_of(_spawnedNPCs, [type](const auto& worker) {
        return IsWorking(worker) && worker->WorkerType() == type;
    });
}

bool WorkerSpawner::IsAnyWorkerHired() const {
    return std::ranges::any_of(_spawnedNPCs, IsWorking);
}

void WorkerSpawner::SendWorkerHome(WorkerNPC& worker) {
    worker.GoHome();
}

void WorkerSpawner::SendAllWorkersHome() {
    for (const auto& worker : _spawnedNPCs) worker->GoHome();
}

void WorkerSpawner::SendWorkersWithoutJobHome() {
    for (const auto& worker : _spawnedNPCs) {
        if (!IsWorking(worker)) worker->GoHome();
    }
}

void WorkerSpawner::DestroyAllWorkersInstant() {
    // Takes the list away before the loop. Each DestroyInstant leads to Forget, which erases from
    // `_spawnedNPCs`, and that would invalidate a loop running over the member itself.
    for (const auto& worker : std::exchange(_spawnedNPCs, {})) worker->DestroyInstant();
}

engine::Vec3 WorkerSpawner::GetRandomPosition(engine::Vec3 from, engine::Vec3 to) {
    return glm::mix(from, to, base::Random().Value());
}

engine::Ref<engine::Node> WorkerSpawner::GetRandomPosition(
    const std::vector<engine::Ref<engine::Node>>& points) {
    return RandomItem(points);
}

}  // namespace game
