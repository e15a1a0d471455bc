#pragma once

#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btAxisSweep3.h>

namespace engine::physics {

/// Pairs bodies whose bounds overlap, by sweeping along the axes, which gives the same pairs in the same
/// order in every run. A sweep has room for a fixed number of bodies and fails without a word past it, so
/// this one moves what it holds into a new one when it is full, of twice the room when need be: no number of
/// bodies is too many. The move forgets the contacts found so far, which the next step finds again. A body
/// takes its place among the others when the sweep is next used, so that many added at once, as a save's
/// boxes are, go in together.
class GrowingBroadPhase final : public btBroadphaseInterface {
public:
    /// With room for `room` bodies within the bounds from `min` to `max` at first.
    GrowingBroadPhase(const btVector3& min, const btVector3& max, unsigned room);
    ~GrowingBroadPhase() override;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override {
        sweep->getAabb(proxy, aabbMin, aabbMax);
    }
    /// Neither test reports a body that has gone. The test of bounds reports those it finds in the sweep's
    /// order along its first axis, but looks only at those that lie near the bounds along it.
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return sweep->getOverlappingPairCache(); }
    const btOverlappingPairCache* getOverlappingPairCache() const override {
        return sweep->getOverlappingPairCache();
    }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override {
        sweep->getBroadphaseAabb(aabbMin, aabbMax);
    }
    void resetPool(btDispatcher* dispatcher) override { sweep->resetPool(dispatcher); }
    void printStats() override { sweep->printStats(); }

private:
    class Sweep;

    std::unique_ptr<bt32BitAxisSweep3> MakeSweep() const;
    /// With the bodies added since last time in their places.
    Sweep& Settled();
    void NoteWidth(btBroadphaseProxy& proxy);
    void Renew(btDispatcher* dispatcher);

    btVector3 min, max;
    unsigned room;
    std::unique_ptr<bt32BitAxisSweep3> sweep;  ///< A `Sweep`.
    btDispatcher* settling = nullptr;          ///< Given with the bodies added last.
    /// By the sweep's number for each, which it hands out in the same order in every run; null where free or
    /// gone.
    std::vector<btBroadphaseProxy*> proxies;
    unsigned live = 0;  ///< Bodies in the sweep that have not gone.
    /// Those wider along the first axis than the test of bounds looks about it, such as the ground.
    std::unordered_set<btBroadphaseProxy*> wide;
    std::vector<std::pair<unsigned, btBroadphaseProxy*>>
        found;  ///< By the test of bounds, kept for its memory.
};

}  // namespace engine::physics
