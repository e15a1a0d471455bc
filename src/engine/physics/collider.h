#pragma once

#include <memory>

#include "engine/math/shapes.h"
#include "engine/physics/solid.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

namespace physics {
struct Proxy;
}

/// A shape that rays hit and bodies rest on while it is active and enabled. It follows its node, also in
/// scale (zero is safe), and belongs to the nearest `RigidBody` at or above it; without one it is static.
class Collider : public Component {
public:
    /// A trigger stops nothing. It and a collider inside it get the trigger hooks, provided that one of the
    /// two belongs to a body or is under a `CharacterController`.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    /// A collider that belongs to no body and does not stop bodies lets them pass through it, while rays,
    /// queries and characters still meet it. For one that the scene walks among bodies, such as a person,
    /// which could only shove what it reaches out of itself and into whatever lies beyond.
    bool StopsBodies() const { return stopsBodies; }
    void SetStopsBodies(bool value);

    Ref<RigidBody> Body() const;
    Solid WorldSolid() const;
    Bounds WorldBounds() const { return WorldSolid().WorldBounds(); }

    /// Has physics look again at the colliders at and under `node`, because what carries them has changed.
    static void RefreshAllUnder(const Node& node);

protected:
    Collider(Solid::Kind kind, Vec3 size, Vec3 center) : kind(kind), size(size), center(center) {}

    Solid::Kind kind;
    Vec3 size;
    Vec3 center;

private:
    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final;

    std::shared_ptr<physics::Proxy> proxy;  ///< While active and enabled.
    bool trigger = false;
    bool stopsBodies = true;
};

/// Sizes and centres are in the node's space.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 center = {}) : Collider(Solid::Kind::Box, size, center) {}

    Vec3 Size() const { return size; }
    Vec3 Center() const { return center; }
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 center = {})
        : Collider(Solid::Kind::Capsule, Vec3(2 * radius), center) {}

    float Radius() const { return size.x / 2; }
    Vec3 Center() const { return center; }
};

/// Upright; `height` includes both caps.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = {})
        : Collider(Solid::Kind::Capsule, {2 * radius, height, 2 * radius}, center) {}
};

}  // namespace engine
