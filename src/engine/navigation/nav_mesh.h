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
/// Triggers, moving bodies, agents, nodes pending destruction and all under a `NavIgnore` are left out.
class NavSurface final : public Component {
public:
    Bounds area;  ///< In world space.
    LayerMask layers = AllLayers;
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentClimb = 0.3f;

    /// Builds the tiles whose colliders have changed, inside the call, and re-routes the walking agents.
    void Rebuild();
};

/// Keeps the colliders at and under its node out of the navigation mesh.
class NavIgnore final : public Component {};

namespace navigation {

/// `Invalid` before the first build and when either end is far from the mesh.
NavPath FindPath(Vec3 from, Vec3 to);
std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance);

}  // namespace navigation
}  // namespace engine
