#pragma once

#include <vector>

#include "base/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// A smooth route through points in its node's space, measured by arc length.
class Spline final : public Component {
public:
    explicit Spline(std::vector<Vec3> points);

    float Length() const;
    /// The world pose, facing along the route, at a distance clamped to its ends.
    Pose PoseAt(float distance) const;
};

/// Carries its node along a `Spline` at a set speed.
class SplineFollower final : public Component {
public:
    float speed = 1;
    bool follow = true;
    /// Once for each route.
    base::Event<> EndReached;

    /// Puts the node at the route's start; an empty handle clears the route.
    void SetRoute(Ref<Spline> route);
    Ref<Spline> Route() const;
    float Distance() const;
};

}  // namespace engine
