#include "engine/physics/simulated_body.h"

#include <algorithm>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine::physics {
namespace {

constexpr float AngularDamping = 0.3f;
/// Below both for two seconds, a body comes to rest. A heap of boxes that deliveries leave keeps trembling
/// just above lower bounds, and would then be simulated in every frame for good.
constexpr float RestingSpeed = 0.3f;
constexpr float RestingSpin = 1.0f;
/// Covers gravity, spin and a knock from another body within one step.
constexpr float ReachMargin = 0.25f;
/// Metres a second that a push within one step would give a held body. In each step a body at rest passes on
/// the weight of those awake on it, some 0.2 m/s for each of its own mass, so that only a stack of them wakes
/// it.
constexpr float WakingSpeed = 1;
/// Of the speed that gravity gives in one step, downwards: a body falling at least this fast is not at rest,
/// however short of the resting speed it is, as one is in the first step after its support has gone.
constexpr float FallingShare = 0.5f;

/// Allows for the rounding of a pose that went through world space.
bool AreAlike(const Solid& a, const Solid& b) {
    constexpr float Tolerance = 1e-3f;
    return glm::distance(a.pose.position, b.pose.position) < Tolerance &&
           glm::distance(a.halfSize, b.halfSize) < Tolerance &&
           std::abs(glm::dot(a.pose.rotation, b.pose.rotation)) > 1 - Tolerance / 100;
}

}  // namespace

SimulatedBody::SimulatedBody(RigidBody& owner, btDiscreteDynamicsWorld& world,
                             std::vector<SimulatedBody*>& listed, std::uint64_t order)
    : owner(owner), world(world), list(listed), order(order), body(owner.mass, nullptr, &noShape) {
    body.setUserPointer(this);
    body.setFriction(Friction);
    body.setDamping(0, AngularDamping);
    body.setSleepingThresholds(RestingSpeed, RestingSpin);
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    owner.disturbed = true;
    owner.simulated = this;
    Disturb();
}

SimulatedBody::~SimulatedBody() {
    owner.simulated = nullptr;
    WakeLoads();
    LeaveBearers();
    if (body.isInWorld()) world.removeRigidBody(&body);
}

bool SimulatedBody::IsMoving() const {
    // A body that an obstacle shoves aside is moved out of it with little speed.
    const float shift = glm::distance(FromBullet(body.getCenterOfMassPosition()), stepEnd.position);
    const float restingSpeed = body.getLinearSleepingThreshold();
    return shift > restingSpeed * FrameTime::PhysicsStep ||
           body.getLinearVelocity().length() > restingSpeed ||
           body.getAngularVelocity().length() > body.getAngularSleepingThreshold();
}

float SimulatedBody::PushToWake() const {
    return owner.mass * WakingSpeed;
}

void SimulatedBody::Wake() {
    if (held) Release();
    body.activate();
    Disturb();
}

void SimulatedBody::Disturb() {
    if (!std::exchange(listed, true)) list.push_back(this);
}

void SimulatedBody::Bear(SimulatedBody& load) {
    if (std::ranges::find(load.bearers, this) != load.bearers.end()) return;
    load.bearers.push_back(this);
    const btVector3 point = body.getCenterOfMassTransform().invXform(load.body.getCenterOfMassPosition());
    loads.push_back({&load, FromBullet(point)});
}

void SimulatedBody::WakeLoadsLeftBehind(const LeftBehind& limits) {
    const btTransform& pose = body.getCenterOfMassTransform();
    const bool moving = IsMoving();
    std::vector<SimulatedBody*> leaving;
    for (const Load& load : loads) {
        const btVector3 shift =
            load.body->body.getCenterOfMassPosition() - pose * ToBullet(load.restingPoint);
        const float sunk = shift.y(), slid = btVector3(shift.x(), 0, shift.z()).length();
        if (sunk > limits.sunk || slid > limits.slid || (moving && std::max(sunk, slid) > limits.whileMoving))
            leaving.push_back(load.body);
    }
    for (SimulatedBody* load : leaving) load->Wake();
}

// Each wakes in turn what it bears as it moves.
void SimulatedBody::WakeLoads() {
    for (const Load& load : std::exchange(loads, {})) load.body->Wake();
}

void SimulatedBody::LeaveBearers() {
    for (SimulatedBody* bearer : std::exchange(bearers, {}))
        std::erase_if(bearer->loads, [&](const Load& load) { return load.body == this; });
}

// The solver would put all that touch each other into one island, which sleeps only when all of it has come
// to rest and wakes whole when any of it moves: a heap would then be simulated whole for a touch at its foot.
// A held body has no mass for the solver and so joins no island, and the broad phase pairs it only with
// bodies that can move.
void SimulatedBody::Hold() {
    body.setActivationState(ISLAND_SLEEPING);
    body.setLinearVelocity({0, 0, 0});
    body.setAngularVelocity({0, 0, 0});
    body.setMassProps(0, {0, 0, 0});
    body.updateInertiaTensor();
    world.updateSingleAabb(&body);
    btBroadphaseProxy& handle = *body.getBroadphaseHandle();
    pairing = {handle.m_collisionFilterGroup, handle.m_collisionFilterMask};
    handle.m_collisionFilterGroup = btBroadphaseProxy::StaticFilter;
    handle.m_collisionFilterMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    held = true;
}

void SimulatedBody::Release() {
    body.setMassProps(owner.mass, inertia);
    body.updateInertiaTensor();
    body.setGravity(owner.usesGravity ? world.getGravity() : btVector3(0, 0, 0));
    btBroadphaseProxy& handle = *body.getBroadphaseHandle();
    std::tie(handle.m_collisionFilterGroup, handle.m_collisionFilterMask) = pairing;
    held = false;
    LeaveBearers();

    // The broad phase pairs two only when they come to overlap, which those lying still never do.
    struct Pairing final : btBroadphaseAabbCallback {
        Pairing(btBroadphaseProxy& own, btOverlappingPairCache& pairs) : own(own), pairs(pairs) {}
        bool process(const btBroadphaseProxy* other) override {
            if (other != &own) pairs.addOverlappingPair(&own, const_cast<btBroadphaseProxy*>(other));
            return true;
        }
        btBroadphaseProxy& own;
        btOverlappingPairCache& pairs;
    } pairs(handle, *world.getPairCache());
    world.getBroadphase()->aabbTest(handle.m_aabbMin, handle.m_aabbMax, pairs);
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
    Disturb();
}

void SimulatedBody::RemovePart(const Proxy& proxy) {
    if (!std::erase_if(parts, [&](const ShapePart& p) { return p.proxy.get() == &proxy; })) return;
    shapeIsStale = true;
    Disturb();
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
        if (!held) Hold();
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
    inertia.setZero();
    if (!parts.empty()) shape->calculateLocalInertia(owner.mass, inertia);
    body.setCollisionShape(shape.get());
    body.setMassProps(owner.mass, inertia);
    if (std::exchange(held, false)) LeaveBearers();
}

// What lay on it has lost its support, even where it was put back in the same place with another shape.
void SimulatedBody::Teleport(const Pose& pose) {
    WakeLoads();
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
    if (IsAwake()) {
        stepStart = std::exchange(stepEnd, FromBullet(body.getCenterOfMassTransform()));
        PlaceNode(stepEnd);
    }
    // Each comes to rest on its own, so that one moving at the edge of a heap keeps no more of it awake than
    // it touches.
    const bool hasRested = body.getDeactivationTime() > gDeactivationTime;
    const bool isFalling = body.getLinearVelocity().y() < -FallingShare * Gravity * FrameTime::PhysicsStep;
    if (!held && (!IsAwake() || hasRested)) {
        if (isFalling) {
            Wake();
        } else {
            Hold();
        }
    }
    owner.velocity = FromBullet(body.getLinearVelocity());
    owner.angularVelocity = FromBullet(body.getAngularVelocity());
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
