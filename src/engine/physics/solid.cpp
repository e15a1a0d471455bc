/*
 * Answers ray, nearest point and bounds queries for posed boxes and capsules. Queries about a ray
 * or point turn it into the solid's own space, where the box is aligned to the axes and the
 * capsule's axis is y, and turn the result back. `WayOut` builds on `Cross`, treating either kind
 * as its box.
 */
#include "engine/physics/solid.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

using Crossing = Solid::Crossing;

constexpr float Tiny = 1e-6f;
constexpr float Far = std::numeric_limits<float>::max();

Vec3 ToLocal(const Pose& pose, Vec3 point) {
    return glm::conjugate(pose.rotation) * (point - pose.position);
}

/// The point of a capsule's axis that is nearest to `point`, both in the capsule's space.
Vec3 OnAxis(Vec3 halfSize, Vec3 point) {
    const float reach = halfSize.y - halfSize.x;
    return {0, glm::clamp(point.y, -reach, reach), 0};
}

// Narrows an endless line to the part between each pair of faces: the latest entry and the
// earliest exit remain. With half size 1, origin x -3 and direction x 1, the x faces give enter 2,
// leave 4 and normal -x.
std::optional<Crossing> CrossBox(Vec3 halfSize, const Ray& ray) {
    Crossing crossing{-Far, Far, {}};
    for (int i = 0; i < 3; ++i) {
        const float direction = ray.direction[i];
        // A line parallel to these faces never crosses them: it misses the box or is not limited
        // by this axis, and dividing would blow up.
        if (std::abs(direction) < Tiny) {
            if (std::abs(ray.origin[i]) > halfSize[i]) return std::nullopt;
            continue;
        }
        const float side = direction > 0 ? -1.f : 1.f;
        const float enter = (side * halfSize[i] - ray.origin[i]) / direction;
        crossing.leave = std::min(crossing.leave, (-side * halfSize[i] - ray.origin[i]) / direction);
        if (enter <= crossing.enter) continue;
        crossing.enter = enter;
        crossing.normal = {};
        crossing.normal[i] = side;
    }
    if (crossing.enter > crossing.leave) return std::nullopt;
    return crossing;
}

/// Widens `crossing` to those places where `origin + t * direction` is `radius` long and `counts(t)` holds.
template <class Filter>
void AddRoots(Crossing& crossing, Vec3 origin, Vec3 direction, float radius, Filter counts) {
    // Solves a*t*t + 2*b*t + c = 0; with b halved, the usual factors 4 and 2 drop out.
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(origin, direction);
    const float discriminant = b * b - a * (glm::dot(origin, origin) - radius * radius);
    if (a < Tiny || discriminant < 0) return;
    for (const float side : {-1.f, 1.f}) {
        const float t = (-b + side * std::sqrt(discriminant)) / a;
        if (!counts(t)) continue;
        crossing.enter = std::min(crossing.enter, t);
        crossing.leave = std::max(crossing.leave, t);
    }
}

std::optional<Crossing> CrossCapsule(Vec3 halfSize, const Ray& ray) {
    const float radius = halfSize.x;
    const float reach = halfSize.y - radius;
    const Vec3 level{1, 0, 1};
    // Starts inside out, so that if no root counts, enter stays above leave and the ray misses.
    Crossing crossing{Far, -Far, {}};
    AddRoots(crossing, ray.origin * level, ray.direction * level, radius,
             [&](float t) { return std::abs(ray.PointAt(t).y) <= reach; });
    // Both end spheres lie wholly within the capsule, so their roots need no filter. With radius
    // 0.5 and half height 1, a ray up the axis from y -3 gets 2 to 3 and 3 to 4, together 2 to 4.
    for (const float end : {-reach, reach})
        AddRoots(crossing, ray.origin - Vec3(0, end, 0), ray.direction, radius, [](float) { return true; });
    if (crossing.enter > crossing.leave) return std::nullopt;
    const Vec3 point = ray.PointAt(crossing.enter);
    crossing.normal = Normalized(point - OnAxis(halfSize, point));
    return crossing;
}

}  // namespace

bool Solid::IsEmpty() const {
    constexpr float Thinnest = 1e-5f;
    // Written as a negation so that a NaN size counts as empty too.
    return !(halfSize.x > Thinnest && halfSize.y > Thinnest && halfSize.z > Thinnest);
}

Bounds Solid::WorldBounds() const {
    // Sums how far each half axis reaches along the world axes: a unit half size turned 45 degrees
    // about y reaches 1.41 in x. A tilted capsule gets the looser bounds of its box.
    const Vec3 reach = glm::abs(pose.rotation * axis::Right) * halfSize.x +
                       glm::abs(pose.rotation * axis::Up) * halfSize.y +
                       glm::abs(pose.rotation * axis::Forward) * halfSize.z;
    return {pose.position - reach, pose.position + reach};
}

std::optional<Crossing> Solid::Cross(const Ray& ray) const {
    // Rotation keeps lengths, so enter and leave hold in world space as they are; only the normal
    // is turned back.
    const Ray local{ToLocal(pose, ray.origin), glm::conjugate(pose.rotation) * ray.direction};
    auto crossing = kind == Kind::Box ? CrossBox(halfSize, local) : CrossCapsule(halfSize, local);
    if (crossing) crossing->normal = pose.rotation * crossing->normal;
    return crossing;
}

Vec3 Solid::ClosestPoint(Vec3 point) const {
    const Vec3 local = ToLocal(pose, point);
    const Vec3 closest = kind == Kind::Box ? glm::clamp(local, -halfSize, halfSize)
                                           : MoveTowards(OnAxis(halfSize, local), local, halfSize.x);
    // Handing back `point` itself avoids rounding, so a caller can test for inside by equality.
    return closest == local ? point : pose.position + pose.rotation * closest;
}

Vec3 Solid::WayOut(Vec3 point) const {
    const Solid box{Kind::Box, pose, halfSize};
    Vec3 best;
    float shortest = Far;
    for (const Vec3& side : {axis::Right, axis::Up, axis::Forward}) {
        const Vec3 level = Normalized(pose.rotation * side * Vec3(1, 0, 1));
        for (const Vec3& direction : {level, -level}) {
            const auto crossing = box.Cross({point, direction});
            // Directions are of unit length, so leave is the distance to the side. One flattened
            // to zero leaves it at `Far`, which is never shorter.
            if (!crossing || crossing->leave >= shortest) continue;
            shortest = crossing->leave;
            best = direction * shortest;
        }
    }
    return best;
}

}  // namespace engine
