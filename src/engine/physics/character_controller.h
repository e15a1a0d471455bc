#pragma once

#include <vector>

#include "engine/physics/solid.h"
#include "engine/scene/component.h"

namespace engine {

/// Moves its node as an upright capsule that slides along walls and climbs low steps. It ignores the
/// colliders under its own node and is no collider itself. Setting the node's position teleports it.
class CharacterController final : public Component {
public:
    float radius = 0.3f;
    float height = 1.8f;
    Vec3 center{0, 0.9f, 0};  ///< Of the capsule, from the node.
    float stepHeight = 0.3f;

    /// Walks at `velocity` (its height is ignored) for this frame's time, and falls.
    void Walk(Vec3 velocity);
    bool IsGrounded() const { return grounded; }
    /// What the last `Walk` achieved.
    Vec3 Velocity() const { return achieved; }

private:
    void GatherSolids(Vec3 feet, float reach);
    Vec3 PushedOutOfWalls(Vec3 feet) const;
    std::optional<float> GroundBelow(Vec3 feet, float depth) const;
    float ClimbOrFall(Vec3 feet, float seconds);

    std::vector<Solid> solids;  ///< Within reach of the present walk.
    Vec3 achieved;
    float fallSpeed = 0;
    bool grounded = false;
};

}  // namespace engine
