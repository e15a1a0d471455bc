/*
 * Answers ray and box queries with candidates from the current world, dropping unwanted triggers
 * and layers, then testing the solid itself unless only bounds were asked for. Stepping and
 * interpolation go straight to that world.
 */
#include "engine/physics/physics.h"

#include "engine/physics/bullet.h"
#include "engine/physics/world.h"
#include "engine/scene/node.h"

namespace engine::physics {
namespace {

// The layer is read from the node at each call, so the proxy must still have its collider.
bool IsWanted(const Proxy& proxy, LayerMask mask, Triggers triggers) {
    return (triggers == Triggers::Hit || !proxy.trigger) &&
           (mask & MaskOf(proxy.collider->GetNode().Layer()));
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask mask, Triggers triggers) {
    std::optional<RayHit> nearest;
    for (const Proxy* proxy : World::Current().FindAlong(ray, length)) {
        if (!IsWanted(*proxy, mask, triggers)) continue;
        const auto crossing = proxy->solid.Cross(ray);
        if (!crossing || crossing->enter < 0 || crossing->enter > length) continue;
        // On a tie the earlier candidate stays: of hits at 5, 3 and 3, the second is returned.
        if (nearest && crossing->enter >= nearest->distance) continue;
        nearest = RayHit{proxy->collider, ray.PointAt(crossing->enter), crossing->normal, crossing->enter};
    }
    return nearest;
}

std::vector<Ref<Collider>> OverlapBox(const Pose& center, Vec3 halfSize, LayerMask mask, Triggers triggers) {
    // Half sizes of either sign give the same box.
    const Solid box{Solid::Kind::Box, center, glm::abs(halfSize)};
    std::vector<Ref<Collider>> colliders;
    for (const Proxy* proxy : World::Current().FindIn(box.WorldBounds())) {
        // The bounds of a turned box reach past its faces, so a candidate may still miss it.
        if (IsWanted(*proxy, mask, triggers) && Overlap(box, proxy->solid))
            colliders.emplace_back(proxy->collider);
    }
    return colliders;
}

std::vector<Ref<Collider>> OverlapBounds(const Bounds& bounds, LayerMask mask, Triggers triggers) {
    std::vector<Ref<Collider>> colliders;
    for (const Proxy* proxy : World::Current().FindIn(bounds)) {
        if (IsWanted(*proxy, mask, triggers)) colliders.emplace_back(proxy->collider);
    }
    return colliders;
}

void Step() {
    World::Current().Step();
}

void Interpolate(float share) {
    World::Current().Interpolate(share);
}

}  // namespace engine::physics
