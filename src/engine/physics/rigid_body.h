#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// Lets physics move a node, with the colliders at and under it as its shape. Setting the node's pose
/// teleports the body. A kinematic body only follows its node, but its triggers still sense static colliders.
class RigidBody final : public Component {
public:
    explicit RigidBody(float mass = 1);

    bool IsKinematic() const;
    void SetKinematic(bool kinematic);
    bool UsesGravity() const;
    void SetUseGravity(bool use);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 radiansPerSecond);
    /// Newtons, for the next physics step only.
    void AddForce(Vec3 force);
};

}  // namespace engine
