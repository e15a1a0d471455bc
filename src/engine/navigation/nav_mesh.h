#pragma once

#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

enum class PathStatus { Complete, Partial, Invalid };

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;  ///< On the floor, the start included.
};

/// Where agents can walk: the scene's one navigation mesh, made from the live, solid colliders on `layers`.
/// Triggers, moving bodies, agents, characters, spline followers, nodes pending destruction and all under a
/// `NavIgnore` are left out. Round colliders count as the box round them.
class NavSurface final : public Component {
public:
    Bounds area;  ///< In world space.
    LayerMask layers = AllLayers;
    std::vector<Bounds> keepOut;  ///< Walked round although nothing solid is there.
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentClimb = 0.3f;
    float cellSize = 0.15f;
    /// A collider smaller than this every way, such as an item on a shelf, is left out.
    float smallestObstacle = 0.45f;

    /// Builds the tiles whose colliders have changed, inside the call, and re-routes the walking agents.
    /// Returns how many tiles that took.
    int Rebuild();

private:
    void OnDestroy() override;
};

/// Keeps the colliders at and under its node out of the navigation mesh.
class NavIgnore final : public Component {};

namespace navigation {

/// `Invalid` before the first build and when either end is far from the mesh. A complete path ends at `to`,
/// or at the mesh's edge when `to` is more than an agent's radius beyond that.
NavPath FindPath(Vec3 from, Vec3 to);
std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance);

}  // namespace navigation
}  // namespace engine
