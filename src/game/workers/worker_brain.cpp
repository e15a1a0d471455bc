/*
 * Runs what the jobs have in common: a countdown that decides when the derived class takes its
 * next step, and a flag that sends the worker home. Nightfall and the start or stop of the
 * worker's own service set the flag, and Tick acts on it once the derived class reports that it is
 * between jobs. Walks end in callbacks tied to the brain's lifetime, which Shutdown renews, so an
 * arrival after that changes nothing.
 */
#include "game/workers/worker_brain.h"

#include <limits>

#include "engine/scene/time.h"
#include "game/clock/game_time_manager.h"
#include "game/store_services/store_services_manager.h"
#include "game/store_services/worker_service.h"
#include "game/workers/worker_brain_provider.h"
#include "game/workers/worker_npc.h"

namespace game {
namespace {

constexpr float SettleSeconds = 1;

bool IsNight() {
    return GameTimeManager::Instance()->CurrentDayState() == DayStateType::Night;
}

}  // namespace

WorkerBrain::WorkerBrain(WorkerNPC& npc, const WorkerService& service, const WorkerBrainProvider& pace)
    : _npc(npc),
      workerService(service),
      _actionTickDelay(pace._actionTickDelay),
      _collectPaymentActionDelay(pace._collectPaymentActionDelay) {}

void WorkerBrain::Initialize() {
    TakePost();
    // Someone hired after nightfall has missed the change, and would stay all night.
    shouldGoHome = IsNight();
    GameTimeManager::e_OnDayStateChanged().Subscribe(this, [this](DayStateType dayState) {
        if (dayState == DayStateType::Night) shouldGoHome = true;
    });
    StoreServicesManager& services = *StoreServicesManager::Instance();
    services.ServiceDidStopped.Subscribe(this, [this](const StoreService& service) {
        if (&service == &workerService) shouldGoHome = true;
    });
    // Nobody else is sent while this worker is still here, so it stays for the new shift if that is by day.
    services.ServiceDidStarted.Subscribe(this, [this](const StoreService& service) {
        if (&service == &workerService) shouldGoHome = IsNight();
    });
}

void WorkerBrain::Shutdown() {
    RenewLifetime();
    ReleasePost();
}

void WorkerBrain::Tick() {
    // Comes before the timer, so that even a worker in the endless wait of WalkToWaitPoint can be
    // sent home.
    if (shouldGoHome && IsBetweenJobs()) return _npc.GoHome();
    _actionTickTimer -= engine::Time().delta;
    if (_actionTickTimer > 0) return;
    // Must precede Step, which may ask for another delay through Wait; a reset afterwards would
    // wipe that out.
    ResetTimer();
    Step();
}

void WorkerBrain::WalkToWaitPoint(const engine::Node& spot, std::function<void()> arrived) {
    // Holds back Step during the walk, or the derived class would order the same walk again at
    // each step. Arrival replaces this with SettleSeconds.
    Wait(std::numeric_limits<float>::max());
    WalkTo(spot, [this, arrived = std::move(arrived)] {
        Wait(SettleSeconds);
        arrived();
    });
}

void WorkerBrain::WalkTo(const engine::Node& spot, std::function<void()> arrived) {
    _npc.Walk(spot.Position(), WhileWorking([this, facing = spot.Forward(), arrived = std::move(arrived)] {
                  _npc.TurnTowards(facing);
                  arrived();
              }));
}

std::function<void()> WorkerBrain::WhileWorking(std::function<void()> callback) const {
    return [life = Life(), callback = std::move(callback)] {
        if (life.IsAlive()) callback();
    };
}

}  // namespace game
