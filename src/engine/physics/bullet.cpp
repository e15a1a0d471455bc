#include "engine/physics/bullet.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine::physics {
namespace {

constexpr float FlushTolerance = 0.001f;

/// Lets `use` see the solid as a shape that is `inset` smaller each way, without allocating.
template <class Use>
bool WithShape(const Solid& solid, float inset, Use use) {
    const Vec3 half = glm::max(solid.halfSize - inset, solid.halfSize / 2.f);
    if (solid.kind == Solid::Kind::Capsule) return use(btCapsuleShape(half.x, 2 * (half.y - half.x)));
    btBoxShape box(ToBullet(half));
    box.setMargin(0);
    return use(box);
}

/// True when the two, each `inset` smaller, are nearer than `gap`.
bool AreNearer(const Solid& a, const Solid& b, float inset, float gap) {
    return WithShape(a, inset, [&](const btConvexShape& first) {
        return WithShape(b, inset, [&](const btConvexShape& second) {
            // The distance is between the shapes' cores, which for a capsule is its axis.
            btGjkEpaSolver2::sResults result;
            const btVector3 guess = ToBullet(b.pose.position - a.pose.position);
            const bool apart =
                btGjkEpaSolver2::Distance(&first, ToBullet(a.pose), &second, ToBullet(b.pose), guess, result);
            return !apart || result.distance < first.getMargin() + second.getMargin() + gap;
        });
    });
}

}  // namespace

std::unique_ptr<btConvexShape> MakeShape(const Solid& solid) {
    const Vec3 half = solid.halfSize;
    if (solid.kind == Solid::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(half));
    return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
}

bool Overlap(const Solid& a, const Solid& b) {
    return AreNearer(a, b, FlushTolerance, 0);
}

bool AreWithin(const Solid& a, const Solid& b, float distance) {
    return AreNearer(a, b, 0, distance);
}

bool Bears(const Solid& lower, const Solid& upper) {
    if (upper.pose.position.y <= lower.pose.position.y) return false;
    Solid reaching = upper;
    reaching.halfSize = glm::max(upper.halfSize - BearingInset, upper.halfSize / 2.f);
    reaching.pose.position.y -= BearingInset + BearingReach;
    return AreWithin(lower, reaching, 0);
}

}  // namespace engine::physics
