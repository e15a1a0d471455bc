#pragma once

#include <memory>

#include <LinearMath/btTransform.h>

#include "engine/physics/solid.h"

class btConvexShape;

namespace engine::physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

std::unique_ptr<btConvexShape> MakeShape(const Solid& solid);

/// True when the two reach into each other; lying flush is not enough.
bool Overlap(const Solid& a, const Solid& b);
/// True when the two touch, reach into each other or lie less than `distance` apart.
bool AreWithin(const Solid& a, const Solid& b, float distance);

/// Metres by which a solid is shrunk and then lowered, and further lowered, to find what it lies on: shrunk,
/// it no longer reaches what lies flush beside it.
constexpr float BearingInset = 0.01f;
constexpr float BearingReach = 0.02f;
/// True when `upper` lies on `lower`, or would if it sank a little.
bool Bears(const Solid& lower, const Solid& upper);

}  // namespace engine::physics
