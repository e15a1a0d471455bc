#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class NavAgent;
}

namespace game {

using OnMoveDone = std::function<void()>;

/// A person's legs: walks on the navigation mesh and tells when it has arrived.
class WalkingClient final : public engine::Component {
public:
    float agentSpeed = 3.5f;  ///< Metres a second, for `GoToLinear` only.

    /// Replaces the walk under way and its callback. False, and nothing changes, without a complete path.
    bool TryMove(engine::Vec3 destination, OnMoveDone arrived);
    /// The same, but makes do with the nearest walkable point.
    bool TryMoveToOrClosest(engine::Vec3 destination, OnMoveDone arrived);
    /// For a way that furniture has blocked: calls `attempt` in a second, unless a walk has begun by then.
    void RetryLater(std::function<void()> attempt);
    bool IsWalking() const { return checkDestinationReached; }

    /// Turns on the spot. The next walk cuts the turn short.
    engine::Tween TurnTo(engine::Quat rotation, float seconds);

    /// Crosses the scene in a straight line and disappears at the end.
    void GoToLinear(engine::Vec3 destination);

private:
    void OnCreate() override;
    void OnFrame() override;
    engine::Routine Retry(std::function<void()> attempt);

    engine::Ref<engine::NavAgent> agent;
    engine::Tween turn;
    engine::RoutineHandle retry;
    OnMoveDone moveDone;
    bool checkDestinationReached = false;
};

}  // namespace game
