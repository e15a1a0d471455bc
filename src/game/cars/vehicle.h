#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
class Spline;
class SplineFollower;
}  // namespace engine

namespace game {

class RotatingObject;

/// Something on wheels that follows a route and waits for whatever is in its way.
class Vehicle : public engine::Component {
public:
    engine::Ref<engine::SplineFollower> splineFollower;
    float moveSpeed = 5;  ///< Metres a second.
    /// The centre of the box that has to be clear. It must not touch the vehicle's own colliders.
    engine::Ref<engine::Node> startCheckObstaclesPoint;
    engine::Vec3 checkObstaclesBoxSize{1};
    engine::LayerMask obstaclesMask = 0;

    /// Puts the vehicle at the start of the route, standing.
    void SetFollowedPath(engine::Ref<engine::Spline> route);
    void ClearFollowingPath();
    void StartMove(bool withObstacleChecks);
    void StopMove();
    void StopMoveBecauseOfObstacle();
    void SetWheelsRotate(bool rotate);

    bool CheckObstacles() const { return checkObstacles; }
    void SetCheckObstacles(bool check) { checkObstacles = check; }

    /// Calls `action` after `delay` game seconds, unless the vehicle is gone by then.
    void DelayedAction(float delay, std::function<void()> action);

protected:
    enum class Obstacles { StopFor, Ignore };

    /// Sets off along `route` on the next frame, and calls `OnEndReached` when parked at its end.
    void Drive(engine::Ref<engine::Spline> route, Obstacles obstacles);
    virtual void OnEndReached() = 0;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    engine::Ref<engine::Node> FindObstacle() const;
    void Park();
    engine::Routine DelayedStartMove(bool withObstacleChecks);
    engine::Routine DelayedActionRoutine(float delay, std::function<void()> action);

    std::vector<engine::Ref<RotatingObject>> rotatingWheels;
    engine::Ref<engine::Node> obstacle;  ///< What it is waiting for.
    float checkObstaclesTimeout = 0;
    bool checkObstacles = false;
};

}  // namespace game
