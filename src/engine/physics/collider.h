#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

/// A shape that rays hit and bodies rest on while it is active and enabled. It follows its node, also in
/// scale (zero is safe), and belongs to the nearest `RigidBody` at or above it; without one it is static.
class Collider : public Component {
public:
    /// A trigger stops nothing. It and the bodies or characters inside it get the trigger hooks.
    bool IsTrigger() const;
    void SetTrigger(bool trigger);

    Ref<RigidBody> Body() const;
    Bounds WorldBounds() const;
};

/// Sizes and centres are in the node's space.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 center = {});

    Vec3 Size() const;
    Vec3 Center() const;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 center = {});

    float Radius() const;
    Vec3 Center() const;
};

/// Upright; `height` includes both caps.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = {});
};

}  // namespace engine
