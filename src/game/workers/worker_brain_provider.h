#pragma once

#include <memory>

#include "game/workers/worker_types.h"

namespace game {

class WorkerNPC;
class WorkerService;

/// The definition of a job: its pace, and the brain that does it.
class WorkerBrainProvider {
public:
    float _actionTickDelay = 0.1f;         ///< Seconds between two steps of the brain.
    float _collectPaymentActionDelay = 2;  ///< Seconds for which a client holds out its money.

    virtual ~WorkerBrainProvider() = default;
    virtual std::unique_ptr<IWorkerBrain> Get(WorkerNPC& worker, const WorkerService& service) const = 0;
    virtual game::WorkerType WorkerType() const = 0;
};

class WorkerBrainProviderCarWasher final : public WorkerBrainProvider {
public:
    std::unique_ptr<IWorkerBrain> Get(WorkerNPC& worker, const WorkerService& service) const override;
    game::WorkerType WorkerType() const override { return game::WorkerType::CarWasher; }
};

class WorkerBrainProviderCashier final : public WorkerBrainProvider {
public:
    std::unique_ptr<IWorkerBrain> Get(WorkerNPC& worker, const WorkerService& service) const override;
    game::WorkerType WorkerType() const override { return game::WorkerType::Cashier; }
};

class WorkerBrainProviderGasPumps final : public WorkerBrainProvider {
public:
    std::unique_ptr<IWorkerBrain> Get(WorkerNPC& worker, const WorkerService& service) const override;
    game::WorkerType WorkerType() const override { return game::WorkerType::GasPump; }
};

}  // namespace game
