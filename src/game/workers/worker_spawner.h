#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/workers/worker_types.h"

namespace game {

class WorkerBrainProvider;
class WorkerNPC;
class WorkerService;

/// Makes workers and keeps those that have not gone home.
class WorkerSpawner final : public engine::Component {
public:
    std::vector<engine::Template> _templates;
    std::vector<engine::Ref<engine::Node>> _spawnPoints;
    engine::Vec2 _minMaxWorkerSpeed{1, 1};

    WorkerNPC& Spawn(const WorkerBrainProvider& provider, const WorkerService& service);

    /// Someone on the way home no longer counts as hired.
    bool IsWorkerHired(WorkerType type) const;
    bool IsAnyWorkerHired() const;
    int SpawnedNPCCount() const { return static_cast<int>(_spawnedNPCs.size()); }

    void SendWorkerHome(WorkerNPC& worker);
    void SendAllWorkersHome();
    void SendWorkersWithoutJobHome();
    void DestroyAllWorkersInstant();

    static engine::Vec3 GetRandomPosition(engine::Vec3 from, engine::Vec3 to);
    static engine::Ref<engine::Node> GetRandomPosition(const std::vector<engine::Ref<engine::Node>>& points);

private:
    engine::Vec3 NextSpawnPosition();
    void Forget(WorkerNPC& worker);

    std::vector<engine::Ref<engine::Node>> _spawnPointsShuffled;  ///< Those not yet used in this round.
    std::vector<engine::Ref<WorkerNPC>> _spawnedNPCs;
};

}  // namespace game
