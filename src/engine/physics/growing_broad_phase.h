#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btAxisSweep3.h>

namespace engine::physics {

/// Pairs bodies whose bounds overlap, by sweeping along the axes, which gives the same pairs in the same
/// order in every run. A sweep has room for a fixed number of bodies and fails without a word past it, so
/// this one moves what it holds into one of twice the room when it is full: no number of bodies is too many.
/// The move forgets the contacts found so far, which the next step finds again.
class GrowingBroadPhase final : public btBroadphaseInterface {
public:
    /// With room for `room` bodies within the bounds from `min` to `max` at first.
    GrowingBroadPhase(const btVector3& min, const btVector3& max, unsigned room);
    ~GrowingBroadPhase() override;

    /// How many bodies it has room for before it grows again.
    unsigned Room() const { return room; }

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override {
        sweep->setAabb(proxy, aabbMin, aabbMax, dispatcher);
    }
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override {
        sweep->getAabb(proxy, aabbMin, aabbMax);
    }
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override {
        sweep->rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
    }
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override {
        sweep->aabbTest(aabbMin, aabbMax, callback);
    }
    void calculateOverlappingPairs(btDispatcher* dispatcher) override {
        sweep->calculateOverlappingPairs(dispatcher);
    }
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
    std::unique_ptr<bt32BitAxisSweep3> MakeSweep() const;
    void Grow(btDispatcher* dispatcher);

    btVector3 min, max;
    unsigned room;
    std::unique_ptr<bt32BitAxisSweep3> sweep;
    /// By the sweep's number for each, which it hands out in the same order in every run; null where free.
    std::vector<btBroadphaseProxy*> proxies;
};

}  // namespace engine::physics
