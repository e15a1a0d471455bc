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

    /// Adds a body with its ends after all others along each axis, as the sweep itself first places them.
    /// Until `Settle` puts them in order, the sweep may only be given more, or new bounds for them.
    btBroadphaseProxy* AddUnsettled(const btVector3& aabbMin, const btVector3& aabbMax, void* owner,
                                    int group, int mask) {
        const unsigned number = allocHandle();
        Handle& handle = *getHandle(number);
        handle.m_uniqueId = static_cast<int>(number);
        handle.m_clientObject = owner;
        handle.m_collisionFilterGroup = group;
        handle.m_collisionFilterMask = mask;
        const unsigned limit = 2 * m_numHandles;
        for (int axis = 0; axis < 3; ++axis) {
            Edge* edges = m_pEdges[axis];
            m_pHandles[0].m_maxEdges[axis] += 2;
            edges[limit + 1] = edges[limit - 1];
            edges[limit - 1].m_handle = number;
            edges[limit].m_handle = number;
            handle.m_minEdges[axis] = limit - 1;
            handle.m_maxEdges[axis] = limit;
        }
        unsettled.push_back(number);
        MoveUnsettled(handle, aabbMin, aabbMax);
        return &handle;
    }

    /// Whether the body came after the sweep was last put in order. Its ends then lie after all others.
    bool IsUnsettled(const btBroadphaseProxy& proxy) const {
        return static_cast<const Handle&>(proxy).m_minEdges[0] > 2 * (m_numHandles - unsettled.size());
    }

    /// New bounds for a body that has not taken its place yet, as a body is given them just after it comes.
    void MoveUnsettled(btBroadphaseProxy& proxy, const btVector3& aabbMin, const btVector3& aabbMax) {
        auto& handle = static_cast<Handle&>(proxy);
        unsigned low[3], high[3];
        quantize(low, aabbMin, 0);
        quantize(high, aabbMax, 1);
        for (int axis = 0; axis < 3; ++axis) {
            m_pEdges[axis][handle.m_minEdges[axis]].m_pos = low[axis];
            m_pEdges[axis][handle.m_maxEdges[axis]].m_pos = high[axis];
        }
        handle.m_aabbMin = aabbMin;
        handle.m_aabbMax = aabbMax;
    }

    /// Puts the ends of the bodies added since in order and pairs those that overlap. A few go in one by one,
    /// exactly as the sweep adds a body; many at once, as a save's boxes, are sorted in together, since one
    /// by one each would pass the ends of all before it.
    void Settle(btDispatcher* dispatcher) {
        if (unsettled.empty()) return;
        if (unsettled.size() < ManyAtOnce) {
            for (const unsigned number : unsettled) {
                const Handle& handle = *getHandle(number);
                for (int axis = 0; axis < 3; ++axis) {
                    const bool last = axis == 2;
                    sortMinDown(axis, handle.m_minEdges[axis], dispatcher, last);
                    sortMaxDown(axis, handle.m_maxEdges[axis], dispatcher, last);
                }
            }
        } else {
            SortTogether();
        }
        unsettled.clear();
    }

private:
    static constexpr std::size_t ManyAtOnce = 256;

    /// Along each axis the ends are sorted into the order that adding them one by one would give, those at
    /// one place in the order they came. The pairs are then found in one pass along the first axis.
    void SortTogether() {
        const unsigned ends = 2 * m_numHandles;
        std::vector<Edge> before;
        std::vector<std::pair<unsigned, unsigned>> order;  // Place, then where the end was.
        for (int axis = 0; axis < 3; ++axis) {
            Edge* edges = m_pEdges[axis];
            before.assign(edges + 1, edges + 1 + ends);
            order.clear();
            for (unsigned index = 0; index < ends; ++index) order.emplace_back(before[index].m_pos, index);
            std::ranges::sort(order);
            for (unsigned index = 1; index <= ends; ++index) {
                edges[index] = before[order[index - 1].second];
                Handle& handle = *getHandle(edges[index].m_handle);
                (edges[index].IsMax() ? handle.m_maxEdges : handle.m_minEdges)[axis] = index;
            }
        }
        std::vector<bool> added(m_maxHandles);
        for (const unsigned number : unsettled) added[number] = true;
        // Those whose lower end has been passed and their upper end not yet, with each one's place in it.
        std::vector<unsigned> open;
        std::vector<unsigned> places(m_maxHandles);
        const Edge* edges = m_pEdges[0];
        for (unsigned index = 1; index <= ends; ++index) {
            const unsigned number = edges[index].m_handle;
            if (edges[index].IsMax()) {
                const unsigned place = places[number];
                places[open.back()] = place;
                open[place] = open.back();
                open.pop_back();
                continue;
            }
            Handle* handle = getHandle(number);
            for (const unsigned other : open) {
                Handle* met = getHandle(other);
                if ((added[number] || added[other]) && testOverlap2D(handle, met, 1, 2)) {
                    m_pairCache->addOverlappingPair(handle, met);
                    if (m_userPairCallback) m_userPairCallback->addOverlappingPair(handle, met);
                }
            }
            places[number] = static_cast<unsigned>(open.size());
            open.push_back(number);
        }
    }

    std::vector<unsigned> unsettled;  ///< In the order they came.
};

GrowingBroadPhase::GrowingBroadPhase(const btVector3& min, const btVector3& max, unsigned room)
    : min(min), max(max), room(room), sweep(MakeSweep()) {}

GrowingBroadPhase::~GrowingBroadPhase() = default;

GrowingBroadPhase::Sweep& GrowingBroadPhase::Settled() {
    auto& current = static_cast<Sweep&>(*sweep);
    current.Settle(settling);
    return current;
}

void GrowingBroadPhase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    Settled().calculateOverlappingPairs(dispatcher);
}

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
    auto& current = static_cast<Sweep&>(*sweep);
    if (current.IsUnsettled(*proxy)) {
        current.MoveUnsettled(*proxy, aabbMin, aabbMax);
    } else {
        Settled().setAabb(proxy, aabbMin, aabbMax, dispatcher);
    }
    NoteWidth(*proxy);
}

btBroadphaseProxy* GrowingBroadPhase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                  int /*shapeType*/, void* userPtr, int collisionFilterGroup,
                                                  int collisionFilterMask, btDispatcher* dispatcher) {
    if (sweep->getNumHandles() >= room) Renew(dispatcher);
    settling = dispatcher;
    btBroadphaseProxy* proxy = static_cast<Sweep&>(*sweep).AddUnsettled(
        aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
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
    Settled().rayTest(rayFrom, rayTo, present, aabbMin, aabbMax);
}

void GrowingBroadPhase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                 btBroadphaseAabbCallback& callback) {
    found.clear();
    Settled().FindNarrow(aabbMin, aabbMax, found);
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
