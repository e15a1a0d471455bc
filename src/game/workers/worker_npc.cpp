#include "game/workers/worker_npc.h"

#include "base/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/shoppers/walking_client.h"
#include "game/workers/worker_model.h"

namespace game {
namespace {

constexpr float TurnSeconds = 0.7f;
/// A walk home from anywhere on the station takes some 20 s, and a worker with a path never stands still on
/// it, so one that stands this long has no way home.
constexpr float LongestStandOnWayHome = 60;
/// Even the slowest walker gets home well within this, so one still walking then, pushed about but never
/// arriving, has no way home either.
constexpr float LongestWalkHome = 240;
/// A body that has come no farther than this from where it stopped still stands there.
constexpr float LeastStep = 0.05f;
constexpr float StandCheckSeconds = 1;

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
    StartRoutine(LeaveWhenStranded());
}

engine::Routine WorkerNPC::LeaveWhenStranded() {
    engine::Vec3 standsAt = GetNode().Position();
    float standing = 0;
    float walking = 0;
    while (standing < LongestStandOnWayHome && walking < LongestWalkHome) {
        co_await engine::Seconds(StandCheckSeconds);
        walking += StandCheckSeconds;
        const engine::Vec3 here = GetNode().Position();
        if (glm::distance(here, standsAt) < LeastStep) {
            standing += StandCheckSeconds;
        } else {
            standsAt = here;
            standing = 0;
        }
    }
    base::LogError(
        "A worker on its way home has found no way from {0} to {1} in {2} s, and leaves from there.",
        engine::VectorText(GetNode().Position()), engine::VectorText(_baseData.HomePosition),
        standing >= LongestStandOnWayHome ? LongestStandOnWayHome : LongestWalkHome);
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
