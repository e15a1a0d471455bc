#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
class SimulatedBody;
}

/// Lets physics move a node, with the colliders at and under it as its shape. Setting the node's pose
/// teleports the body. A kinematic body only follows its node, but its triggers still sense static colliders.
class RigidBody final : public Component {
public:
    explicit RigidBody(float mass = 1) : mass(mass) {}

    bool IsKinematic() const { return kinematic; }
    /// Either way the body starts at rest.
    void SetKinematic(bool value);
    bool UsesGravity() const { return usesGravity; }
    void SetUseGravity(bool use);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    void SetAngularVelocity(Vec3 radiansPerSecond);
    /// Newtons, for the next physics step only.
    void AddForce(Vec3 newtons);
    /// Stops the body and leaves it still where it is, costing the solver nothing, until something that moves
    /// reaches it, a body that touches it moves or pushes it hard, or the scene moves it. For a body known to
    /// lie at rest, such as one put back where it was saved. A body that has come to rest by itself sleeps
    /// the same way.
    void Sleep();
    /// Lets the body move again after `Sleep`.
    void Wake();

private:
    friend class physics::SimulatedBody;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void SetSimulated(bool value);
    void Disturb();

    float mass;
    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 force;
    bool kinematic = false;
    bool usesGravity = true;
    bool disturbed = false;                       ///< One of the above was set since the last step.
    bool sleepy = false;                          ///< Is to be put to rest at the next step.
    physics::SimulatedBody* simulated = nullptr;  ///< While it is not kinematic, and enabled.
};

}  // namespace engine
