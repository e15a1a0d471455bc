/*
 * Serves all active pumps with one worker, who waits at the nearest pump and walks to the first
 * one in the list that has a driver waiting for help. On arrival it checks that help is still
 * wanted, then fuels, asks for payment and collects it. With the default delays a job takes about
 * 6 s after the walk: 2 s of fueling, 2 s for the payment and 2 s of farewell. `targetGasPump` is
 * set when a driver is found and stays the same until the next one.
 */
#include <algorithm>

#include "game/cars/client_car.h"
#include "game/fuel/gas_pump.h"
#include "game/fuel/gas_pumps_manager.h"
#include "game/workers/worker_brain.h"
#include "game/workers/worker_brain_provider.h"
#include "game/workers/worker_npc.h"

namespace game {
namespace {

constexpr float FuelingSeconds = 2;

/// Fuels the cars whose drivers want help, at whichever pump, and takes their cash.
class WorkerBrainGasPumps final : public WorkerBrain {
public:
    using WorkerBrain::WorkerBrain;

private:
    // IsBetweenJobs compares with <=, so the first two states must stay in front; in the others
    // the worker is busy with a driver.
    enum class State {
        WalkingToWaitPoint,
        WaitingForClient,
        GoingHelp,
        Helping,
        CheckIfStillNeedHelp,
        CollectingPayment
    };

    bool IsBetweenJobs() const override { return _state <= State::WaitingForClient; }

    void Step() override {
        switch (_state) {
            case State::WalkingToWaitPoint: return WalkToNearestPump();
            case State::WaitingForClient: return LookForClient();
            case State::GoingHelp: return;
            case State::CheckIfStillNeedHelp: return CheckIfStillNeedHelp();
            // Helping takes two steps: the first starts the fueling and sets the flag, the second,
            // FuelingSeconds later, finds it set and asks for the money.
            case State::Helping: return startedHelp ? AskForPayment() : StartFueling();
            case State::CollectingPayment: return CollectPayment();
        }
    }

    void WalkToNearestPump() {
        const auto pumps = GasPumpsManager::Instance()->GetActiveGasPumps();
        const auto nearest = std::ranges::min_element(pumps, {}, [this](const auto& pump) {
            return glm::distance(pump->GetNode().Position(), _npc.GetNode().Position());
        });
        // With no active pump the state stays as it is, so the search is repeated at the next
        // step.
        if (nearest == pumps.end()) return;
        WalkToWaitPoint(*(*nearest)->WorkerPosition, [this] { _state = State::WaitingForClient; });
    }

    void LookForClient() {
        _npc.PlayIdleAnimation();
        const auto pumps = GasPumpsManager::Instance()->GetActiveGasPumps();
        const auto waiting = std::ranges::find_if(pumps, &GasPump::HasWaitingClientForHelp);
        if (waiting == pumps.end()) return;

        targetGasPump = *waiting;
        startedHelp = false;
        _state = State::GoingHelp;
        targetGasPump->ClientCar()->StopClientWaitingForFuelingHelpObjects();
        WalkTo(*targetGasPump->WorkerHelpPosition, [this] {
            // Lets the next Tick take a step at once instead of after the usual delay.
            Wait(0);
            _state = State::CheckIfStillNeedHelp;
        });
    }

    void CheckIfStillNeedHelp() {
        // The driver may have stopped waiting for help during the walk; the worker then goes back
        // to a wait point without fueling or taking money.
        if (targetGasPump->HasWaitingClientForHelp()) {
            Wait(0);
            _state = State::Helping;
        } else {
            _state = State::WalkingToWaitPoint;
        }
    }

    void StartFueling() {
        startedHelp = true;
        _npc.PlayInteractionAnimation();
        Wait(FuelingSeconds);
    }

    void AskForPayment() {
        targetGasPump->ProcessWorkerAutoHelp();
        WaitForPayment();
        _state = State::CollectingPayment;
    }

    void CollectPayment() {
        _npc.PlayInteractionAnimation();
        targetGasPump->AutoProceedWithPayment();
        Wait(FarewellSeconds);
        _state = State::WalkingToWaitPoint;
    }

    State _state = State::WalkingToWaitPoint;
    engine::Ref<GasPump> targetGasPump;
    bool startedHelp = false;
};

}  // namespace

std::unique_ptr<IWorkerBrain> WorkerBrainProviderGasPumps::Get(WorkerNPC& worker,
                                                               const WorkerService& service) const {
    return std::make_unique<WorkerBrainGasPumps>(worker, service, *this);
}

}  // namespace game
