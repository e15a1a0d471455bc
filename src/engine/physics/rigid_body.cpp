/*
 * Keeps what the scene asks of a body until the next physics step. Setters store values and mark
 * the body disturbed, `SimulatedBody::ReadScene` hands them to the solver, and `WriteScene` puts
 * the resulting velocities back into the same fields. Without a `simulated` side the values only
 * wait.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulated_body.h"
#include "engine/physics/world.h"

namespace engine {

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return;
    velocity = angularVelocity = force = {};
    sleepy = false;
    if (IsActiveAndEnabled()) SetSimulated(!kinematic);
}

void RigidBody::SetUseGravity(bool use) {
    usesGravity = use;
    Disturb();
}

void RigidBody::SetVelocity(Vec3 value) {
    velocity = value;
    Disturb();
    // Cancels a `Sleep` still waiting for the step, which would hold the body and zero this
    // velocity.
    sleepy = false;
}

void RigidBody::SetAngularVelocity(Vec3 radiansPerSecond) {
    angularVelocity = radiansPerSecond;
    Disturb();
    sleepy = false;
}

void RigidBody::AddForce(Vec3 newtons) {
    if (kinematic) return;
    force += newtons;
    Disturb();
    sleepy = false;
}

void RigidBody::Sleep() {
    velocity = angularVelocity = force = {};
    Disturb();
    sleepy = !kinematic;
}

void RigidBody::Wake() {
    Disturb();
    sleepy = false;
}

void RigidBody::OnEnable() {
    SetSimulated(!kinematic);
}

void RigidBody::OnDisable() {
    SetSimulated(false);
}

// Physics looks only at the bodies that something has changed, and the moving ones.
void RigidBody::OnMoved() {
    // `disturbed` stays as it is, so a move teleports the body without resetting its velocity.
    if (simulated) simulated->Disturb();
}

void RigidBody::Disturb() {
    disturbed = true;
    if (simulated) simulated->Disturb();
}

void RigidBody::SetSimulated(bool value) {
    physics::World::Current().SetSimulated(*this, value);
    Collider::RefreshAllUnder(GetNode());
}

}  // namespace engine
