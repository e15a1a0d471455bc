/*
 * Moves a vehicle along a spline and halts it while something is in the box ahead. `Drive` sets
 * the route and starts a frame later, and `Park` ends the trip and calls `OnEndReached`. In
 * between, each physics step looks for an obstacle, except during the two seconds after one was
 * found.
 */
#include "game/cars/vehicle.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/spline/spline.h"
#include "game/utility/motions.h"

namespace game {
namespace {

constexpr float ObstacleWaitSeconds = 2;

}  // namespace

void Vehicle::SetFollowedPath(engine::Ref<engine::Spline> route) {
    splineFollower->follow = false;
    splineFollower->speed = moveSpeed;
    splineFollower->SetRoute(std::move(route));
}

void Vehicle::ClearFollowingPath() {
    splineFollower->SetRoute(nullptr);
}

void Vehicle::StartMove(bool withObstacleChecks) {
    splineFollower->follow = true;
    checkObstacles = withObstacleChecks;
    SetWheelsRotate(true);
}

void Vehicle::StopMove() {
    splineFollower->follow = false;
    SetWheelsRotate(false);
}

void Vehicle::StopMoveBecauseOfObstacle() {
    StopMove();
    checkObstaclesTimeout = ObstacleWaitSeconds;
}

void Vehicle::SetWheelsRotate(bool rotate) {
    // The wheels are looked up on first use and then kept, so wheels added later are not turned.
    if (rotatingWheels.empty()) rotatingWheels = GetNode().GetAllInChildren<RotatingObject>();
    for (const auto& wheel : rotatingWheels) wheel->SetEnabled(rotate);
}

void Vehicle::Drive(engine::Ref<engine::Spline> route, Obstacles obstacles) {
    SetFollowedPath(std::move(route));
    splineFollower->EndReached.Subscribe(this, &Vehicle::Park);
    StartRoutine(DelayedStartMove(obstacles == Obstacles::StopFor));
}

engine::Routine Vehicle::DelayedStartMove(bool withObstacleChecks) {
    co_await engine::NextFrame();
    StartMove(withObstacleChecks);
}

void Vehicle::Park() {
    // Dropped before `OnEndReached`, so that an override can call `Drive` again without losing the
    // new subscription.
    splineFollower->EndReached.Unsubscribe(this);
    checkObstacles = false;
    StopMove();
    OnEndReached();
}

void Vehicle::OnFrame() {
    if (checkObstaclesTimeout > 0) checkObstaclesTimeout -= engine::Time().delta;
}

void Vehicle::OnPhysicsStep() {
    if (!checkObstacles || checkObstaclesTimeout > 0) return;
    obstacle = FindObstacle();
    if (obstacle) {
        StopMoveBecauseOfObstacle();
    } else {
        // Runs on every clear step, not only after a wait. A lone `StopMove` is therefore undone
        // here unless the checks are switched off too.
        StartMove(true);
    }
}

engine::Ref<engine::Node> Vehicle::FindObstacle() const {
    const engine::Pose box{startCheckObstaclesPoint->Position(), GetNode().Rotation()};
    for (const auto& collider :
         engine::physics::OverlapBox(box, checkObstaclesBoxSize / 2.f, obstaclesMask)) {
        // Where two routes merge, two vehicles could otherwise wait for each other for ever.
        const auto other = collider->GetNode().GetInParents<Vehicle>();
        // If A already waits for B, B finds A's obstacle under its own node, ignores A and drives
        // on, which clears the way for A.
        const bool givesWay = other && other->obstacle && other->obstacle->IsUnder(GetNode());
        if (!givesWay) return collider->GetNode();
    }
    return nullptr;
}

void Vehicle::DelayedAction(float delay, std::function<void()> action) {
    StartRoutine(DelayedActionRoutine(delay, std::move(action)));
}

engine::Routine Vehicle::DelayedActionRoutine(float delay, std::function<void()> action) {
    co_await engine::Seconds(delay);
    // Calling an empty `std::function` would throw.
    if (action) action();
}

}  // namespace game
