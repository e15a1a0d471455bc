#pragma once

#include <memory>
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
    void Wake() { body.activate(); }

    /// Makes the proxy a part of the shape, or takes note of its new place or size.
    void UpdatePart(Proxy& proxy);
    void RemovePart(const Proxy& proxy);
    Proxy& Part(int index) const { return *parts[index].proxy; }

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
    Vec3 centerOfMass;        ///< In the node's unscaled space.
    Pose nodePose;            ///< As last read or written.
    Pose stepStart, stepEnd;  ///< Of the centre of mass.
    bool shapeIsStale = true;
};

}  // namespace engine::physics
