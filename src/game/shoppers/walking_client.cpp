/*
 * Moves a person along navigation paths and reports the arrival through a callback. A successful
 * `TryMove` stores the path and the callback, and `OnFrame` then watches the remaining distance
 * until it can end the walk and call back. Turns and pending retries give way to a new walk.
 * `GoToLinear` uses a tween instead of the path and ends by destroying the node.
 */
#include "game/shoppers/walking_client.h"

#include <algorithm>

#include "engine/navigation/nav_agent.h"
#include "engine/scene/node.h"

namespace game {
namespace {

constexpr float ArrivalDistance = 0.1f;
constexpr float ClosestPointReach = 5;
constexpr float RetrySeconds = 1;
constexpr float ShortestLinearWalk = 0.01f;

}  // namespace

void WalkingClient::OnCreate() {
    agent = GetNode().Get<engine::NavAgent>();
}

bool WalkingClient::TryMove(engine::Vec3 destination, OnMoveDone arrived) {
    // The path is checked before anything is touched, so a failed call leaves the current walk,
    // turn and retry as they were.
    engine::NavPath path = agent->CalculatePath(destination);
    if (path.status != engine::PathStatus::Complete) return false;
    turn.Kill();
    retry.Stop();
    agent->SetPath(std::move(path));
    moveDone = std::move(arrived);
    checkDestinationReached = true;
    return true;
}

bool WalkingClient::TryMoveToOrClosest(engine::Vec3 destination, OnMoveDone arrived) {
    // Passes a copy, because the second attempt still needs the callback. That attempt can fail
    // too, when no point lies within reach or no complete path leads there.
    if (TryMove(destination, arrived)) return true;
    const auto closest = engine::navigation::NearestPoint(destination, ClosestPointReach);
    return closest && TryMove(*closest, std::move(arrived));
}

void WalkingClient::RetryLater(std::function<void()> attempt) {
    // Keeps at most one retry waiting; the newest attempt wins.
    retry.Stop();
    retry = StartRoutine(Retry(std::move(attempt)));
}

engine::Routine WalkingClient::Retry(std::function<void()> attempt) {
    co_await engine::Seconds(RetrySeconds);
    attempt();
}

void WalkingClient::OnFrame() {
    if (!checkDestinationReached || agent->RemainingDistance() >= ArrivalDistance) return;
    // The walk is closed before the callback runs, so `IsWalking` is already false there and a
    // walk begun inside it isn't cleared afterwards.
    agent->ClearPath();
    checkDestinationReached = false;
    // The callback usually starts the next walk, which replaces it.
    if (const OnMoveDone arrived = std::exchange(moveDone, nullptr)) arrived();
}

engine::Tween WalkingClient::TurnTo(engine::Quat rotation, float seconds) {
    turn.Kill();
    return turn = engine::tween::Rotate(GetNode(), rotation, seconds);
}

void WalkingClient::GoToLinear(engine::Vec3 destination) {
    // The minimum keeps the duration above zero when the person already stands at the destination.
    // At 3.5 metres a second, 7 metres take 2 seconds.
    const float distance = std::max(glm::distance(GetNode().Position(), destination), ShortestLinearWalk);
    engine::tween::Move(GetNode(), destination, distance / agentSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace game
