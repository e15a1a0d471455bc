#include "engine/physics/growing_broad_phase.h"

#include <algorithm>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace engine::physics {
namespace {

/// Metres along the first axis, beyond which a body is wide.
constexpr float Narrow = 2;
/// Allows for the rounding of the bounds.
constexpr float NarrowMargin = 0.01f;

bool Overlap(const btBroadphaseProxy& proxy, const btVector3& aabbMin, const btVector3& aabbMax) {
    return TestAabbAgainstAabb2(aabbMin, aabbMax, proxy.m_aabbMin, proxy.m_aabbMax);
}

}  // namespace

/// A sweep whose bodies can be looked up along its first axis, in which their ends lie in order.
class GrowingBroadPhase::Sweep final : public bt32BitAxisSweep3 {
public:
    using bt32BitAxisSweep3::bt32BitAxisSweep3;

    /// Adds each body to `found` that is no wider than `Narrow` along the first axis and overlaps the bounds,
    /// with the place of its upper end along that axis, in that order.
    void FindNarrow(const btVector3& aabbMin, const btVector3& aabbMax,
                    std::vector<std::pair<unsigned, btBroadphaseProxy*>>& found) const {
        unsigned low[3], high[3];
        quantize(low, aabbMin, 0);
        quantize(high, aabbMax + btVector3(Narrow + NarrowMargin, 0, 0), 1);
        const Edge* begin = m_pEdges[0] + 1;
        const Edge* end = begin + 2 * m_numHandles;
        const Edge* first = std::lower_bound(begin, end, low[0],
                                             [](const Edge& edge, unsigned at) { return edge.m_pos < at; });
        for (const Edge* edge = first; edge != end && edge->m_pos <= high[0]; ++edge) {
            if (!edge->IsMax()) continue;
            Handle* handle = getHandle(edge->m_handle);
            if (Overlap(*handle, aabbMin, aabbMax))
                found.emplace_back(static_cast<unsigned>(edge - m_pEdges[0]), handle);
        }
    }

    static unsigned UpperEnd(btBroadphaseProxy* proxy) { return static_cast<Handle*>(proxy)->m_maxEdges[0]; }
};

GrowingBroadPhase::GrowingBroadPhase(const btVector3& min, const btVector3& max, unsigned room)
    : min(min), max(max), room(room), sweep(MakeSweep()) {}

GrowingBroadPhase::~GrowingBroadPhase() = default;

std::unique_ptr<bt32BitAxisSweep3> GrowingBroadPhase::MakeSweep() const {
    return std::make_unique<Sweep>(min, max, room, nullptr, /*disableRaycastAccelerator=*/true);
}

void GrowingBroadPhase::NoteWidth(btBroadphaseProxy& proxy) {
    if (proxy.m_aabbMax.x() - proxy.m_aabbMin.x() > Narrow) {
        wide.insert(&proxy);
    } else {
        wide.erase(&proxy);
    }
}

void GrowingBroadPhase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                btDispatcher* dispatcher) {
    sweep->setAabb(proxy, aabbMin, aabbMax, dispatcher);
    NoteWidth(*proxy);
}

btBroadphaseProxy* GrowingBroadPhase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                  int shapeType, void* userPtr, int collisionFilterGroup,
                                                  int collisionFilterMask, btDispatcher* dispatcher) {
    if (sweep->getNumHandles() >= room) Renew(dispatcher);
    btBroadphaseProxy* proxy = sweep->createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                                  collisionFilterMask, dispatcher);
    // The sweep keeps these only from the first change of bounds on, and a move may come before that.
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    NoteWidth(*proxy);
    const auto number = static_cast<std::size_t>(proxy->m_uniqueId);
    if (number >= proxies.size()) proxies.resize(number + 1);
    proxies[number] = proxy;
    ++live;
    return proxy;
}

// Taking a body out of the sweep moves its ends past those of all the others, so that thousands that go
// together, as when the game ends, would take time that grows with the square of their number. One that has
// gone stays in the sweep instead, pairing with nothing, until the sweep is made anew.
void GrowingBroadPhase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    sweep->getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, dispatcher);
    proxy->m_collisionFilterGroup = 0;
    proxy->m_collisionFilterMask = 0;
    proxy->m_clientObject = nullptr;
    wide.erase(proxy);
    proxies[static_cast<std::size_t>(proxy->m_uniqueId)] = nullptr;
    --live;
}

void GrowingBroadPhase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                                btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                                const btVector3& aabbMax) {
    struct OnlyPresent final : btBroadphaseRayCallback {
        explicit OnlyPresent(btBroadphaseRayCallback& asked) : asked(asked) {
            m_rayDirectionInverse = asked.m_rayDirectionInverse;
            m_signs[0] = asked.m_signs[0];
            m_signs[1] = asked.m_signs[1];
            m_signs[2] = asked.m_signs[2];
            m_lambda_max = asked.m_lambda_max;
        }
        bool process(const btBroadphaseProxy* proxy) override {
            return !proxy->m_clientObject || asked.process(proxy);
        }
        btBroadphaseRayCallback& asked;
    } present(rayCallback);
    sweep->rayTest(rayFrom, rayTo, present, aabbMin, aabbMax);
}

void GrowingBroadPhase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                 btBroadphaseAabbCallback& callback) {
    found.clear();
    static_cast<const Sweep&>(*sweep).FindNarrow(aabbMin, aabbMax, found);
    const std::size_t narrow = found.size();
    for (btBroadphaseProxy* proxy : wide) {
        if (Overlap(*proxy, aabbMin, aabbMax)) found.emplace_back(Sweep::UpperEnd(proxy), proxy);
    }
    if (found.size() > narrow) std::ranges::sort(found);
    for (const auto& [_, proxy] : found) {
        if (proxy->m_clientObject && !callback.process(proxy)) return;
    }
}

/// Doubles the room when more than half of it holds bodies; otherwise those that have gone make room enough.
void GrowingBroadPhase::Renew(btDispatcher* dispatcher) {
    // Each pair owns what the dispatcher found between the two, which the old sweep would not give back.
    struct Forgetting final : btOverlapCallback {
        bool processOverlap(btBroadphasePair&) override { return true; }
    } forgetting;
    sweep->getOverlappingPairCache()->processAllOverlappingPairs(&forgetting, dispatcher);

    std::vector<btBroadphaseProxy*> old;
    old.swap(proxies);
    const std::unique_ptr<bt32BitAxisSweep3> full = std::exchange(sweep, nullptr);
    wide.clear();
    if (2 * live > room) room *= 2;
    sweep = MakeSweep();
    live = 0;
    for (btBroadphaseProxy* proxy : old) {
        if (!proxy) continue;
        auto& object = *static_cast<btCollisionObject*>(proxy->m_clientObject);
        object.setBroadphaseHandle(
            createProxy(proxy->m_aabbMin, proxy->m_aabbMax, object.getCollisionShape()->getShapeType(),
                        &object, proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask, dispatcher));
    }
}

}  // namespace engine::physics
