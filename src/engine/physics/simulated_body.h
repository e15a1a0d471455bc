#pragma once

#include <cstdint>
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
    /// Puts itself on `listed` whenever the next step has to look at it, which is until it is held and the
    /// scene leaves it alone. `order` ranks it among the others, so that steps can be repeated.
    SimulatedBody(RigidBody& owner, btDiscreteDynamicsWorld& world, std::vector<SimulatedBody*>& listed,
                  std::uint64_t order);
    /// Wakes the bodies that it bears.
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
    /// The scene has changed the body or moved its node.
    void Disturb();

    std::uint64_t Order() const { return order; }
    bool IsListed() const { return listed; }
    /// Held, with nothing of the scene's changes left to take over.
    bool IsSettled() const { return held && !shapeIsStale && !owner.disturbed; }
    /// Takes it off the list, once it is settled.
    void Unlist() { listed = false; }

    /// Notes that this body bears `load`, which is held, for as long as `load` stays held.
    void Bear(SimulatedBody& load);
    bool BearsAny() const { return !loads.empty(); }
    /// Metres by which the place of a held body on this one may sink or slide away before it wakes.
    struct LeftBehind {
        float whileMoving;  ///< Either way, in a step in which this one moves.
        float sunk;
        float slid;
    };
    /// Wakes each held body whose place on this one has gone beyond `limits` since it came to rest. The
    /// slight creep and tilt of one settling in a heap leaves what it bears be.
    void WakeLoadsLeftBehind(const LeftBehind& limits);

    /// Makes the proxy a part of the shape, or takes note of its new place or size.
    void UpdatePart(Proxy& proxy);
    void RemovePart(const Proxy& proxy);
    Proxy& Part(int index) const { return *parts[index].proxy; }
    int PartCount() const { return static_cast<int>(parts.size()); }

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
    /// A held body that rests on this one.
    struct Load {
        SimulatedBody* body;
        Vec3 restingPoint;  ///< Its centre of mass, in the space of this one's centre of mass.
    };

    void Reshape();
    void Hold();
    void Release();
    void WakeLoads();
    void LeaveBearers();
    void Teleport(const Pose& pose);
    bool WasMovedByScene() const;
    void PlaceNode(const Pose& center);

    RigidBody& owner;
    btDiscreteDynamicsWorld& world;
    std::vector<SimulatedBody*>& list;
    std::uint64_t order;
    /// Which bodies rest on which outlives their contacts, which go as soon as a gap opens between them.
    std::vector<Load> loads;
    std::vector<SimulatedBody*> bearers;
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
    bool listed = false;
    std::pair<int, int> pairing;  ///< The broad phase's group and mask of the body while it is not held.
};

}  // namespace engine::physics
