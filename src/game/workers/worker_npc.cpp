#include "game/workers/worker_npc.h"

#include "base/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/shoppers/walking_client.h"
#include "game/workers/worker_model.h"

namespace game {
namespace {

constexpr float TurnSeconds = 0.7f;
/// Far longer than the walk home from anywhere on the station.
constexpr float LongestWayHome = 60;

}  // namespace

void WorkerNPC::Setup(const WorkerNPCBaseData& data, std::unique_ptr<IWorkerBrain> newBrain,
                      game::WorkerType type) {
    _baseData = data;
    _brain = std::move(newBrain);
    workerType = type;
    CanInteract = true;
    StartWork();
}

void WorkerNPC::StartWork() {
    state = WorkerState::Working;
    _brain->Initialize();
    WorkerWasHired.Raise(*this);
}

void WorkerNPC::OnFrame() {
    if (state == WorkerState::Working) _brain->Tick();
}

void WorkerNPC::GoHome() {
    if (state == WorkerState::GoingHome) return;
    StopWork();
    Walk(_baseData.HomePosition, [this] { Disappear(); });
    StartRoutine(LeaveWhenLost());
}

engine::Routine WorkerNPC::LeaveWhenLost() {
    co_await engine::Seconds(LongestWayHome);
    Disappear();
}

void WorkerNPC::DestroyInstant() {
    StopWork();
    Disappear();
}

void WorkerNPC::StopWork() {
    if (state == WorkerState::Working) _brain->Shutdown();
    state = WorkerState::GoingHome;
    CanInteract = false;
}

void WorkerNPC::Disappear() {
    if (GetNode().IsPendingDestroy()) return;
    WorkerWentHome.Raise(*this);
    GetNode().Destroy();
}

void WorkerNPC::Walk(engine::Vec3 destination, std::function<void()> arrived) {
    const bool found = _walkingClient->TryMoveToOrClosest(destination, [this, arrived] {
        PlayIdleAnimation();
        arrived();
    });
    base::LogInfo("Trying to walk to {0}, path found: {1}", engine::VectorText(destination), found);
    if (found) {
        _workerModel->PlayWalkingAnimation();
    } else {
        _walkingClient->RetryLater([this, destination, arrived] { Walk(destination, arrived); });
    }
}

void WorkerNPC::TurnTowards(engine::Vec3 direction) {
    _walkingClient->TurnTo(engine::LookRotation({direction.x, 0, direction.z}), TurnSeconds);
}

void WorkerNPC::PlayInteractionAnimation() {
    _workerModel->PlayInteractionAnimation();
}

void WorkerNPC::PlayIdleAnimation() {
    _workerModel->PlayIdleAnimation();
}

void WorkerNPC::ShowOutlineImpl(bool flag) {
    _outline->SetEnabled(flag);
}

}  // namespace game
