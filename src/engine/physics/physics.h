#pragma once

#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

// Queries see every collider where its node is now, on the layer its node is on now. Lists are in the
// order in which the colliders were enabled.
namespace engine::physics {

constexpr float Gravity = 9.81f;
/// Metres from the origin along any axis. A collider that reaches beyond takes no part in physics, as its
/// bounds would overflow the sums that sort colliders by place.
constexpr float WorldReach = 2000;

enum class Triggers { Hit, Ignore };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The nearest hit. A collider that the ray starts inside is not hit.
std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask mask = AllLayers,
                              Triggers triggers = Triggers::Hit);

std::vector<Ref<Collider>> OverlapBox(const Pose& center, Vec3 halfSize, LayerMask mask = AllLayers,
                                      Triggers triggers = Triggers::Hit);

/// The colliders whose bounds touch `bounds`: quick, and generous with turned or round ones.
std::vector<Ref<Collider>> OverlapBounds(const Bounds& bounds, LayerMask mask = AllLayers,
                                         Triggers triggers = Triggers::Hit);

/// Advances the bodies by one fixed step and calls the collision and trigger hooks. The frame loop calls it;
/// so may code that wants things to settle within a frame.
void Step();
/// Shows the moving bodies that share of the way through their last step, since frames and steps do not keep
/// time with each other. The simulation is not affected.
void Interpolate(float share);

}  // namespace engine::physics
