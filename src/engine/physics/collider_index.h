#pragma once

#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/proxy.h"

namespace engine::physics {

/// Finds the colliders near a place or a ray. Results are in the order of their serials.
class ColliderIndex {
public:
    /// Files the proxy under its present bounds.
    void Place(Proxy& proxy);
    void Remove(Proxy& proxy);

    /// These replace what `found` held.
    void FindIn(const Bounds& bounds, std::vector<Proxy*>& found);
    void FindAlong(const Ray& ray, float length, std::vector<Proxy*>& found);

private:
    template <class Test>
    void Find(Test touches, std::vector<Proxy*>& found);

    btDbvt tree;
    int insertionsSinceBalance = 0;
};

}  // namespace engine::physics
