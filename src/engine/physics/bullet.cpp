#include "engine/physics/bullet.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine::physics {
namespace {

constexpr float FlushTolerance = 0.001f;

/// Lets `use` see the solid as a shape that is slightly smaller, without allocating.
template <class Use>
bool WithInnerShape(const Solid& solid, Use use) {
    const Vec3 half = glm::max(solid.halfSize - FlushTolerance, solid.halfSize / 2.f);
    if (solid.kind == Solid::Kind::Capsule) return use(btCapsuleShape(half.x, 2 * (half.y - half.x)));
    btBoxShape box(ToBullet(half));
    box.setMargin(0);
    return use(box);
}

}  // namespace

std::unique_ptr<btConvexShape> MakeShape(const Solid& solid) {
    const Vec3 half = solid.halfSize;
    if (solid.kind == Solid::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(half));
    return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
}

bool Overlap(const Solid& a, const Solid& b) {
    return WithInnerShape(a, [&](const btConvexShape& first) {
        return WithInnerShape(b, [&](const btConvexShape& second) {
            // The distance is between the shapes' cores, which for a capsule is its axis.
            btGjkEpaSolver2::sResults result;
            const btVector3 guess = ToBullet(b.pose.position - a.pose.position);
            const bool apart =
                btGjkEpaSolver2::Distance(&first, ToBullet(a.pose), &second, ToBullet(b.pose), guess, result);
            return !apart || result.distance < first.getMargin() + second.getMargin();
        });
    });
}

}  // namespace engine::physics
