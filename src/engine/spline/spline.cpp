/*
 * Turns points into a smooth curve sampled at short steps, and moves a node along it. The
 * constructor does the curve work once and stores each sample with the length travelled so far;
 * `PoseAt` then only searches and blends the samples. `SplineFollower` advances a distance each
 * frame and asks the route for the pose there.
 */
#include "engine/spline/spline.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float SampleSpacing = 0.1f;

/// The direction at a point leans to that of its longer leg, so a long straight stays straight up to a bend.
Vec3 DirectionAt(const std::vector<Vec3>& points, std::size_t i) {
    // Each leg is weighted by its length: a leg of 3 along x and then 1 along y give (9, 1, 0),
    // which is almost x. An end point has one leg and takes its direction.
    const Vec3 in = i > 0 ? points[i] - points[i - 1] : Vec3();
    const Vec3 out = i + 1 < points.size() ? points[i + 1] - points[i] : Vec3();
    return Normalized(in * glm::length(in) + out * glm::length(out));
}

/// One cubic piece, from its ends and the directions there.
struct Piece {
    Vec3 from, to, startTangent, endTangent;

    Vec3 PointAt(float t) const {
        const float u = 1 - t;
        // A cubic Hermite curve: t = 0 gives `from`, t = 1 gives `to`, and t = 0.5 gives the
        // middle plus an eighth of `startTangent - endTangent`.
        return from + (to - from) * (t * t * (3 - 2 * t)) + (startTangent * u - endTangent * t) * (t * u);
    }

    Vec3 DirectionAt(float t) const {
        const float u = 1 - t;
        // The derivative of `PointAt`, so it must change along with it.
        return Normalized((to - from) * (6 * t * u) + startTangent * (u * (1 - 3 * t)) +
                          endTangent * (t * (3 * t - 2)));
    }
};

}  // namespace

Spline::Spline(std::vector<Vec3> points) {
    // Drops only neighbouring repeats, which would make a leg without length or direction; a route
    // may still return to an earlier point.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2) throw base::ArgumentException("A spline needs two different points.");

    samples.push_back({0, points[0], DirectionAt(points, 0)});
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float chord = glm::distance(points[i - 1], points[i]);
        const Piece piece{points[i - 1], points[i], DirectionAt(points, i - 1) * chord,
                          DirectionAt(points, i) * chord};
        const int steps = static_cast<int>(std::ceil(chord / SampleSpacing));
        // Step 0 is left out because the piece before ended there. A chord of 0.25 gets 3 steps.
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const Vec3 position = piece.PointAt(t);
            samples.push_back({Length() + glm::distance(samples.back().position, position), position,
                               piece.DirectionAt(t)});
        }
    }
}

Pose Spline::PoseAt(float distance) const {
    // Leaving out both ends of the samples keeps `after` and the one before it valid for any
    // distance. With samples at 0, 0.1, 0.2 and 0.3, a distance of 0.15 blends the middle two
    // halfway.
    const auto after = std::partition_point(samples.begin() + 1, samples.end() - 1,
                                            [&](const Sample& sample) { return sample.distance < distance; });
    const Sample& before = after[-1];
    const float t = InverseLerp(before.distance, after->distance, distance);
    return {GetNode().ToWorld(glm::mix(before.position, after->position, t)),
            GetNode().Rotation() * LookRotation(glm::mix(before.direction, after->direction, t))};
}

void SplineFollower::SetRoute(Ref<Spline> value) {
    route = std::move(value);
    distance = 0;
    arrived = false;
    if (route) GetNode().SetWorldPose(route->PoseAt(0));
}

void SplineFollower::OnFrame() {
    if (!follow || !route || arrived) return;
    distance = glm::clamp(distance + speed * Time().delta, 0.f, route->Length());
    GetNode().SetWorldPose(route->PoseAt(distance));
    // Exact comparison works because the clamp returns the length itself. The flag is set before
    // the event, so a handler that calls `SetRoute` is not overruled.
    arrived = distance == route->Length();
    if (arrived) EndReached.Raise();
}

}  // namespace engine
