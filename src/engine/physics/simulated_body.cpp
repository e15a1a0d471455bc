#include "engine/physics/simulated_body.h"

#include <algorithm>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/bullet.h"
#include "engine/scene/node.h"

namespace engine::physics {
namespace {

constexpr float AngularDamping = 0.3f;
/// Below both for two seconds, a body and all that touch it come to rest. A heap of boxes that deliveries
/// leave keeps trembling just above lower bounds, and would then be simulated in every frame for good.
constexpr float RestingSpeed = 0.3f;
constexpr float RestingSpin = 1.0f;
/// Covers gravity, spin and a knock from another body within one step.
constexpr float ReachMargin = 0.25f;

/// Allows for the rounding of a pose that went through world space.
bool AreAlike(const Solid& a, const Solid& b) {
    constexpr float Tolerance = 1e-3f;
    return glm::distance(a.pose.position, b.pose.position) < Tolerance &&
           glm::distance(a.halfSize, b.halfSize) < Tolerance &&
           std::abs(glm::dot(a.pose.rotation, b.pose.rotation)) > 1 - Tolerance / 100;
}

}  // namespace

SimulatedBody::SimulatedBody(RigidBody& owner, btDiscreteDynamicsWorld& world)
    : owner(owner), world(world), body(owner.mass, nullptr, &noShape) {
    body.setUserPointer(this);
    body.setFriction(Friction);
    body.setDamping(0, AngularDamping);
    body.setSleepingThresholds(RestingSpeed, RestingSpin);
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    owner.disturbed = true;
}

SimulatedBody::~SimulatedBody() {
    if (body.isInWorld()) world.removeRigidBody(&body);
}

SimulatedBody* SimulatedBody::Of(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) ? static_cast<SimulatedBody*>(object.getUserPointer()) : nullptr;
}

void SimulatedBody::UpdatePart(Proxy& proxy) {
    const Pose pose = owner.GetNode().WorldPose();
    const Quat inverse = glm::conjugate(pose.rotation);
    Solid local = proxy.solid;
    local.pose = {inverse * (local.pose.position - pose.position), inverse * local.pose.rotation};

    const auto part =
        std::find_if(parts.begin(), parts.end(), [&](const ShapePart& p) { return p.proxy.get() == &proxy; });
    if (part == parts.end()) {
        parts.push_back({proxy.shared_from_this(), local});
    } else if (AreAlike(part->local, local)) {
        return;
    } else {
        part->local = local;
    }
    shapeIsStale = true;
}

void SimulatedBody::RemovePart(const Proxy& proxy) {
    if (std::erase_if(parts, [&](const ShapePart& p) { return p.proxy.get() == &proxy; }))
        shapeIsStale = true;
}

void SimulatedBody::ReadScene() {
    const Pose pose = owner.GetNode().WorldPose();
    if (std::exchange(shapeIsStale, false)) {
        if (body.isInWorld()) world.removeRigidBody(&body);
        Reshape();
        Teleport(pose);
        world.addRigidBody(&body);
    } else if (WasMovedByScene()) {
        Teleport(pose);
    }
    if (!std::exchange(owner.disturbed, false)) return;
    body.setGravity(owner.usesGravity ? world.getGravity() : btVector3(0, 0, 0));
    body.setLinearVelocity(ToBullet(owner.velocity));
    body.setAngularVelocity(ToBullet(owner.angularVelocity));
    body.applyCentralForce(ToBullet(std::exchange(owner.force, {})));
    if (std::exchange(owner.sleepy, false)) {
        // The solver wakes the whole heap that a sleeping body lies in as soon as anything moves in it.
        body.setActivationState(ISLAND_SLEEPING);
    } else {
        Wake();
    }
}

void SimulatedBody::Reshape() {
    Bounds extent = parts.empty() ? Bounds{} : parts.front().local.WorldBounds();
    for (const ShapePart& part : parts) extent = extent.United(part.local.WorldBounds());
    centerOfMass = extent.Center();

    shape = std::make_unique<btCompoundShape>(false);
    partShapes.clear();
    for (const ShapePart& part : parts) {
        const Pose& pose = part.local.pose;
        shape->addChildShape(ToBullet(Pose{pose.position - centerOfMass, pose.rotation}),
                             partShapes.emplace_back(MakeShape(part.local)).get());
    }
    btVector3 inertia(0, 0, 0);
    if (!parts.empty()) shape->calculateLocalInertia(owner.mass, inertia);
    body.setCollisionShape(shape.get());
    body.setMassProps(owner.mass, inertia);
}

void SimulatedBody::Teleport(const Pose& pose) {
    nodePose = pose;
    stepStart = stepEnd = {pose.position + pose.rotation * centerOfMass, pose.rotation};
    body.setCenterOfMassTransform(ToBullet(stepEnd));
    Wake();
}

bool SimulatedBody::WasMovedByScene() const {
    const Pose pose = owner.GetNode().WorldPose();
    return pose.position != nodePose.position || pose.rotation != nodePose.rotation;
}

Bounds SimulatedBody::Reach(float seconds) const {
    btVector3 min, max;
    body.getAabb(min, max);
    const btVector3 velocity = body.getLinearVelocity() + body.getTotalForce() * body.getInvMass() * seconds;
    const float margin = ReachMargin + velocity.length() * seconds;
    return {FromBullet(min) - margin, FromBullet(max) + margin};
}

void SimulatedBody::WriteScene() {
    owner.velocity = FromBullet(body.getLinearVelocity());
    owner.angularVelocity = FromBullet(body.getAngularVelocity());
    if (!IsAwake()) return;
    stepStart = std::exchange(stepEnd, FromBullet(body.getCenterOfMassTransform()));
    PlaceNode(stepEnd);
}

void SimulatedBody::Interpolate(float share) {
    if (!IsAwake() || shapeIsStale || WasMovedByScene()) return;
    PlaceNode({glm::mix(stepStart.position, stepEnd.position, share),
               glm::slerp(stepStart.rotation, stepEnd.rotation, share)});
}

void SimulatedBody::PlaceNode(const Pose& center) {
    Node& node = owner.GetNode();
    node.SetWorldPose({center.position - center.rotation * centerOfMass, center.rotation});
    nodePose = node.WorldPose();
}

}  // namespace engine::physics
