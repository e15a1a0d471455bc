#pragma once

#include <span>
#include <vector>

#include "engine/physics/proxy.h"

namespace engine::physics {

class ColliderIndex;

/// Knows what is inside which trigger. Only colliders that have changed are tested again.
class TriggerTracker {
public:
    explicit TriggerTracker(ColliderIndex& index) : index(index) {}

    void OnChanged(Proxy& proxy);
    /// Returns the overlaps that have begun, valid until the next update.
    std::span<const Contact> Update();
    std::span<const Contact> Overlaps() const { return overlaps; }

private:
    void Sense(Proxy& proxy);

    ColliderIndex& index;
    std::vector<ProxyPtr> changed;
    std::vector<Contact> overlaps, previous, begun;
    std::vector<Proxy*> nearby;
};

}  // namespace engine::physics
