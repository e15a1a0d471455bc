#pragma once

#include <functional>
#include <memory>

#include "base/event.h"
#include "game/interaction/interactable.h"
#include "game/workers/worker_types.h"

namespace engine {
class Outline;
}

namespace game {

class WalkingClient;
class WorkerModel;

/// A hired worker: a body that its brain walks about until it is sent home.
class WorkerNPC final : public Interactable {
public:
    engine::Ref<WalkingClient> _walkingClient;
    engine::Ref<WorkerModel> _workerModel;
    engine::Ref<engine::Outline> _outline;

    base::Event<WorkerNPC&> WorkerWasHired;
    /// Raised just before the person is destroyed.
    base::Event<WorkerNPC&> WorkerWentHome;

    void Setup(const WorkerNPCBaseData& data, std::unique_ptr<IWorkerBrain> newBrain, game::WorkerType type);
    void StartWork();
    void GoHome();
    void DestroyInstant();
    void ResetActionTimer() { _brain->ResetTimer(); }

    /// Without a path the worker stays where it is until there is one. On the way home it stays a minute at
    /// most, and walks four minutes at most; either is a fault: the game logs an error, and the worker leaves
    /// from where it is.
    void Walk(engine::Vec3 destination, std::function<void()> arrived);
    void TurnTowards(engine::Vec3 direction);
    void PlayInteractionAnimation();
    void PlayIdleAnimation();

    IWorkerBrain* Brain() const { return _brain.get(); }
    WorkerState State() const { return state; }
    game::WorkerType WorkerType() const { return workerType; }
    float WorkSpeed() const { return _baseData.WorkSpeed; }

    void OnInteractionAction(InteractionSystem&) override {}

private:
    void ShowOutlineImpl(bool flag) override;
    void OnFrame() override;
    void StopWork();
    /// Lets a worker leave who has stood still for a long time on its way home, or has been on it far too
    /// long, so that the day can end.
    engine::Routine LeaveWhenStranded();
    void Disappear();

    WorkerNPCBaseData _baseData;
    std::unique_ptr<IWorkerBrain> _brain;
    WorkerState state = WorkerState::LookingForJob;
    game::WorkerType workerType = game::WorkerType::CarWasher;
};

}  // namespace game
