#pragma once

#include "engine/navigation/nav_mesh.h"

namespace engine {

/// Walks its node along a path on the navigation mesh and turns it the way it goes. Agents do not block one
/// another. Without a path, or while disabled, it leaves the node alone, so tweens and teleports are free to
/// move it.
class NavAgent final : public Component {
public:
    float speed = 1.5f;
    float angularSpeed = 540;  ///< Degrees a second.

    /// From where the node is now.
    NavPath CalculatePath(Vec3 destination) const;
    /// False, and nothing changes, for an invalid path.
    bool SetPath(NavPath newPath);
    bool SetDestination(Vec3 destination);
    void ClearPath();

    bool HasPath() const { return next < corners.size(); }
    /// Along the path, valid as soon as it is set; 0 without one.
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Reroute();
    Vec3 Advance(Vec3 position, float distance);

    std::vector<Vec3> corners;
    std::size_t next = 0;  ///< The corner being walked to.
    Vec3 goal;             ///< Where a new route leads; the path may end short of it.
    Vec3 lastPosition;     ///< Where the agent left its node, to notice a teleport.
    Vec3 velocity;
};

}  // namespace engine
