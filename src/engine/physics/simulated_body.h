#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/proxy.h"

class btDiscreteDynamicsWorld;

namespace engine::physics {

constexpr float Friction = 0.8f;

/// The solver's side of a `RigidBody` that is not kinematic.
class SimulatedBody {
public:
    SimulatedBody(RigidBody& owner, btDiscreteDynamicsWorld& world);
    ~SimulatedBody();

    /// The body behind an object of the solver; null for an obstacle.
    static SimulatedBody* Of(const btCollisionObject& object);

    const RigidBody& Owner() const { return owner; }
    bool IsAwake() const { return body.isActive(); }
    /// Asleep, and fixed in place for the bodies that are awake until it is woken.
    bool IsHeld() const { return held; }
    /// Faster than a body at rest in the step just taken, so that it may knock or leave what it touches.
    bool IsMoving() const;
    /// The most that a held body takes from an awake one in one step before it wakes, in newton seconds.
    float PushToWake() const;
    /// Also starts the time of rest afresh.
    void Wake();

    /// Makes the proxy a part of the shape, or takes note of its new place or size.
    void UpdatePart(Proxy& proxy);
    void RemovePart(const Proxy& proxy);
    Proxy& Part(int index) const { return *parts[index].proxy; }

    /// Neither its shape nor its place has changed since it last moved its node.
    bool IsWhereItPutItself() const { return !shapeIsStale && !WasMovedByScene(); }
    /// Takes over what the scene has changed since the last step.
    void ReadScene();
    /// All that the body may touch within `seconds`.
    Bounds Reach(float seconds) const;
    void WriteScene();
    /// Puts the node that share of the way through the last step, unless the scene has moved it since.
    void Interpolate(float share);

private:
    struct ShapePart {
        ProxyPtr proxy;
        Solid local;  ///< In the node's unscaled space.
    };

    void Reshape();
    void Hold();
    void Release();
    void Teleport(const Pose& pose);
    bool WasMovedByScene() const;
    void PlaceNode(const Pose& center);

    RigidBody& owner;
    btDiscreteDynamicsWorld& world;
    std::vector<ShapePart> parts;
    std::vector<std::unique_ptr<btConvexShape>> partShapes;
    std::unique_ptr<btCompoundShape> shape;
    btEmptyShape noShape;
    btRigidBody body;
    btVector3 inertia{0, 0, 0};
    Vec3 centerOfMass;        ///< In the node's unscaled space.
    Pose nodePose;            ///< As last read or written.
    Pose stepStart, stepEnd;  ///< Of the centre of mass.
    bool shapeIsStale = true;
    bool held = false;
    std::pair<int, int> pairing;  ///< The broad phase's group and mask of the body while it is not held.
};

}  // namespace engine::physics
