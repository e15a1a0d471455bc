#include "engine/physics/rigid_body.h"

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
    disturbed = true;
}

void RigidBody::SetVelocity(Vec3 value) {
    velocity = value;
    disturbed = true;
    sleepy = false;
}

void RigidBody::SetAngularVelocity(Vec3 radiansPerSecond) {
    angularVelocity = radiansPerSecond;
    disturbed = true;
    sleepy = false;
}

void RigidBody::AddForce(Vec3 newtons) {
    if (kinematic) return;
    force += newtons;
    disturbed = true;
    sleepy = false;
}

void RigidBody::Sleep() {
    velocity = angularVelocity = force = {};
    disturbed = true;
    sleepy = !kinematic;
}

void RigidBody::Wake() {
    disturbed = true;
    sleepy = false;
}

void RigidBody::OnEnable() {
    SetSimulated(!kinematic);
}

void RigidBody::OnDisable() {
    SetSimulated(false);
}

void RigidBody::SetSimulated(bool value) {
    physics::World::Current().SetSimulated(*this, value);
    Collider::RefreshAllUnder(GetNode());
}

}  // namespace engine
