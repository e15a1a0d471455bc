#include "engine/physics/growing_broad_phase.h"

#include <utility>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace engine::physics {

GrowingBroadPhase::GrowingBroadPhase(const btVector3& min, const btVector3& max, unsigned room)
    : min(min), max(max), room(room), sweep(MakeSweep()) {}

GrowingBroadPhase::~GrowingBroadPhase() = default;

std::unique_ptr<bt32BitAxisSweep3> GrowingBroadPhase::MakeSweep() const {
    return std::make_unique<bt32BitAxisSweep3>(min, max, room, nullptr, /*disableRaycastAccelerator=*/true);
}

btBroadphaseProxy* GrowingBroadPhase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                  int shapeType, void* userPtr, int collisionFilterGroup,
                                                  int collisionFilterMask, btDispatcher* dispatcher) {
    if (sweep->getNumHandles() >= room) Grow(dispatcher);
    btBroadphaseProxy* proxy = sweep->createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                                  collisionFilterMask, dispatcher);
    // The sweep keeps these only from the first change of bounds on, and a move may come before that.
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    const auto number = static_cast<std::size_t>(proxy->m_uniqueId);
    if (number >= proxies.size()) proxies.resize(number + 1);
    proxies[number] = proxy;
    return proxy;
}

void GrowingBroadPhase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    proxies[static_cast<std::size_t>(proxy->m_uniqueId)] = nullptr;
    sweep->destroyProxy(proxy, dispatcher);
}

void GrowingBroadPhase::Grow(btDispatcher* dispatcher) {
    // Each pair owns what the dispatcher found between the two, which the old sweep would not give back.
    struct Forgetting final : btOverlapCallback {
        bool processOverlap(btBroadphasePair&) override { return true; }
    } forgetting;
    sweep->getOverlappingPairCache()->processAllOverlappingPairs(&forgetting, dispatcher);

    std::vector<btBroadphaseProxy*> old;
    old.swap(proxies);
    const std::unique_ptr<bt32BitAxisSweep3> full = std::exchange(sweep, nullptr);
    room *= 2;
    sweep = MakeSweep();
    for (btBroadphaseProxy* proxy : old) {
        if (!proxy) continue;
        auto& object = *static_cast<btCollisionObject*>(proxy->m_clientObject);
        object.setBroadphaseHandle(
            createProxy(proxy->m_aabbMin, proxy->m_aabbMax, object.getCollisionShape()->getShapeType(),
                        &object, proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask, dispatcher));
    }
}

}  // namespace engine::physics
