#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider_index.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/trigger_tracker.h"

namespace engine::physics {

/// Keeps physics in line with the scene. A collider that changes only says so; it is read at the next query
/// or step.
class World {
public:
    static World& Current();

    ProxyPtr Add(Collider& collider);
    void Remove(Proxy& proxy);
    void MarkStale(const ProxyPtr& proxy);
    void SetSimulated(RigidBody& body, bool simulated);

    /// The colliders whose bounds are touched, valid until the next of these two calls.
    std::span<Proxy* const> FindIn(const Bounds& bounds);
    std::span<Proxy* const> FindAlong(const Ray& ray, float length);

    void Step();
    void Interpolate(float share) { dynamics.Interpolate(share); }

private:
    void ReadStale();
    void Read(Proxy& proxy);

    ColliderIndex index;
    Dynamics dynamics{index};
    TriggerTracker triggers{index};
    std::vector<ProxyPtr> stale;
    std::vector<Proxy*> found;
    std::uint64_t lastSerial = 0;
    bool stepping = false;
};

}  // namespace engine::physics
