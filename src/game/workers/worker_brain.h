#pragma once

#include <functional>

#include "base/lifetime.h"
#include "game/workers/worker_types.h"

namespace engine {
class Node;
}

namespace game {

class WorkerBrainProvider;
class WorkerNPC;
class WorkerService;

/// What all jobs share: a step on a timer, and going home between two clients at night or when the hire ends.
class WorkerBrain : public IWorkerBrain, public base::Lifetime {
public:
    WorkerBrain(WorkerNPC& npc, const WorkerService& service, const WorkerBrainProvider& pace);

    void Initialize() final;
    void Shutdown() final;
    void Tick() final;
    void ResetTimer() final { _actionTickTimer = _actionTickDelay; }

protected:
    /// Seconds that a worker on the forecourt stays by a car after taking the money.
    static constexpr float FarewellSeconds = 2;

    virtual void TakePost() {}
    virtual void ReleasePost() {}
    virtual bool IsBetweenJobs() const = 0;
    /// Runs every `_actionTickDelay`, unless the step before asked for another wait.
    virtual void Step() = 0;

    void Wait(float seconds) { _actionTickTimer = seconds; }
    void WaitForPayment() { Wait(_collectPaymentActionDelay); }
    /// Takes no step until it stands there, facing the spot's way, and a moment has passed.
    void WalkToWaitPoint(const engine::Node& spot, std::function<void()> arrived);
    /// Turns the spot's way on arrival.
    void WalkTo(const engine::Node& spot, std::function<void()> arrived);
    /// Wraps a callback so that it does nothing after `Shutdown`.
    std::function<void()> WhileWorking(std::function<void()> callback) const;

    WorkerNPC& _npc;

private:
    const WorkerService& workerService;
    const float _actionTickDelay;
    const float _collectPaymentActionDelay;
    float _actionTickTimer = 0;
    bool shouldGoHome = false;
};

}  // namespace game
