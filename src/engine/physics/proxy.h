#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

struct btDbvtNode;

namespace engine::physics {

/// What physics last saw of a live collider. It outlasts the collider while a list still holds it.
struct Proxy : std::enable_shared_from_this<Proxy> {
    /// Null once the collider has been switched off or destroyed.
    Collider* collider = nullptr;
    /// Rises in the order of enabling. Everything is ordered by it, so that a run can be repeated.
    std::uint64_t serial = 0;

    Solid solid;
    Bounds bounds;
    Ref<RigidBody> body;
    bool trigger = false;
    bool mobile = false;     ///< Carried by a body or a character.
    bool simulated = false;  ///< Carried by a body that is not kinematic.
    bool stopsBodies = true;

    btDbvtNode* leaf = nullptr;  ///< Its place in the index; null while it has no extent.
    bool stale = false;          ///< The collider has changed since it was read.
    bool unsensed = false;       ///< It has changed since the triggers looked at it.
    bool beyondReach = false;    ///< Too far out to be placed in the index.

    bool IsPresent() const { return leaf != nullptr; }
    /// To the bodies, which it stops.
    bool IsObstacle() const { return IsPresent() && !trigger && !simulated && stopsBodies; }
};

using ProxyPtr = std::shared_ptr<Proxy>;

/// Two colliders that touch, the older first.
struct Contact {
    Contact(Proxy& a, Proxy& b) : first(a.shared_from_this()), second(b.shared_from_this()) {
        if (a.serial > b.serial) first.swap(second);
    }

    auto Key() const { return std::pair(first->serial, second->serial); }
    bool operator==(const Contact& other) const { return Key() == other.Key(); }
    bool operator<(const Contact& other) const { return Key() < other.Key(); }

    ProxyPtr first;
    ProxyPtr second;
};

}  // namespace engine::physics
