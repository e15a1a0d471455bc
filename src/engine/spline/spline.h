#pragma once

#include <vector>

#include "base/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// A smooth route through points in its node's space, measured by arc length.
class Spline final : public Component {
public:
    /// Throws unless there are two different points. The route leaves its first point towards the second, and
    /// reaches its last from the one before.
    explicit Spline(std::vector<Vec3> points);

    float Length() const { return samples.back().distance; }
    /// The world pose, facing along the route, at a distance clamped to its ends.
    Pose PoseAt(float distance) const;

private:
    struct Sample {
        float distance;
        Vec3 position;
        Vec3 direction;
    };

    std::vector<Sample> samples;
};

/// Carries its node along a `Spline` at a set speed.
class SplineFollower final : public Component {
public:
    float speed = 1;
    bool follow = true;
    /// Once for each route.
    base::Event<> EndReached;

    /// Puts the node at the route's start; an empty handle clears the route.
    void SetRoute(Ref<Spline> value);
    Ref<Spline> Route() const { return route; }
    float Distance() const { return distance; }

private:
    void OnFrame() override;

    Ref<Spline> route;
    float distance = 0;
    bool arrived = false;
};

}  // namespace engine
