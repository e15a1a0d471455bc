/*
 * Holds the one washing station for a worker and takes each driver through a cycle: walk to the
 * wait point, look for a driver, walk over, wash, collect, walk back. Step drives the cycle by
 * state, but the walks and the wash finish in callbacks, and it is these that move the state on.
 * The station is fetched in TakePost, so that has to run before the first step.
 */
#include "game/cars/client_car.h"
#include "game/shoppers/store_client.h"
#include "game/wash/washing_station.h"
#include "game/wash/washing_stations_manager.h"
#include "game/workers/worker_brain.h"
#include "game/workers/worker_brain_provider.h"
#include "game/workers/worker_npc.h"

namespace game {
namespace {

/// Runs the automatic wash for drivers who want help, and takes their cash.
class WorkerBrainCarWasher final : public WorkerBrain {
public:
    using WorkerBrain::WorkerBrain;

private:
    // The order matters: IsBetweenJobs compares with <=, so the states up to WaitingForClient are
    // those in which the worker may leave. A new state that belongs to a job must come after it.
    enum class State { WalkingToWaitPoint, WaitingForClient, GoingHelp, Helping, CollectingPayment };

    void TakePost() override {
        _washingStation = WashingStationsManager::Instance()->GetWashingStation();
        _washingStation->IsOccupiedByWorker = true;
    }

    void ReleasePost() override {
        _washingStation->IsOccupiedByWorker = false;
        if (!_washingStation->HasWaitingClientForHelp()) return;
        // A driver who waits for the worker has no time limit, and would keep the day from ending.
        ClientCar& car = *_washingStation->ClientCar();
        car.IsWaitingForHelp = false;
        car.RequestWashingHelp();
    }

    bool IsBetweenJobs() const override { return _state <= State::WaitingForClient; }

    void Step() override {
        switch (_state) {
            case State::WalkingToWaitPoint:
                return WalkToWaitPoint(*_washingStation->WorkerPosition,
                                       [this] { _state = State::WaitingForClient; });
            case State::WaitingForClient: return LookForClient();
            // Nothing to do here: the arrival callback from LookForClient sets Helping, and until
            // then the steps pass idly.
            case State::GoingHelp: return;
            case State::Helping: return Wash();
            case State::CollectingPayment: return CollectPayment();
        }
    }

    void LookForClient() {
        _npc.PlayIdleAnimation();
        startedWashing = false;
        if (!_washingStation->HasWaitingClientForHelp()) return;
        _state = State::GoingHelp;
        WalkTo(*_washingStation->WorkerHelpPosition, [this] { _state = State::Helping; });
    }

    void Wash() {
        // The first step in Helping finds false, sets true and starts the wash. Later steps find
        // true and return, so the wash is not started again before its callback changes the state.
        if (std::exchange(startedWashing, true)) return;
        _npc.PlayInteractionAnimation();
        _washingStation->StartAutoWashing(*_washingStation->ClientCar(),
                                          WhileWorking([this] { AskForPayment(); }));
    }

    void AskForPayment() {
        ClientCar& car = *_washingStation->ClientCar();
        car.DidWashing = true;
        car.StoreClient()->StartMobilePayment(false);
        // Puts off the next step, which collects the money, by the payment delay: 2 s by default
        // instead of the usual 0.1 s.
        WaitForPayment();
        _state = State::CollectingPayment;
    }

    void CollectPayment() {
        _npc.PlayInteractionAnimation();
        _washingStation->AutoProceedWithPayment();
        Wait(FarewellSeconds);
        _state = State::WalkingToWaitPoint;
    }

    State _state = State::WalkingToWaitPoint;
    engine::Ref<WashingStation> _washingStation;
    bool startedWashing = false;
};

}  // namespace

std::unique_ptr<IWorkerBrain> WorkerBrainProviderCarWasher::Get(WorkerNPC& worker,
                                                                const WorkerService& service) const {
    return std::make_unique<WorkerBrainCarWasher>(worker, service, *this);
}

}  // namespace game
