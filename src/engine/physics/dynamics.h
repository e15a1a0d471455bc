#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/proxy.h"

namespace engine::physics {

class ColliderIndex;
class SimulatedBody;

/// Moves the bodies. The solver learns of a static collider only when a moving body comes near it, so the
/// thousands of items on the shelves cost it nothing, and while all bodies sleep it does not run at all. A
/// body at rest holds still for the others until one of them pushes it, so that a touch at the foot of a heap
/// wakes what it moves and not the whole heap. A step looks only at the bodies that move or that the scene
/// has changed, so that a heap at rest costs nothing until it is disturbed.
class Dynamics {
public:
    explicit Dynamics(ColliderIndex& index);
    ~Dynamics();

    void AddBody(RigidBody& body);
    void RemoveBody(const RigidBody& body);

    /// Called after the proxy has been read anew or removed, with what it was before.
    void OnChanged(Proxy& proxy, const Proxy& before);

    /// Returns the contacts that have begun, valid until the next step.
    std::span<const Contact> Step(float seconds);
    void Interpolate(float share);

private:
    struct Solver;

    SimulatedBody* Find(const RigidBody* body) const;
    void WakeBodiesReached(const Solid& solid, const Proxy& cause);
    void AdmitObstaclesIn(const Bounds& bounds);
    void WakePushed();
    void WakeLoadsLeftBehind();
    void NoteBearers(SimulatedBody& load);
    void NoteLoads(SimulatedBody& bearer);
    void Unlist(const SimulatedBody* body);
    void UnlistHeld();
    void ForgetPairsAtRest();
    void UpdateContacts();

    ColliderIndex& index;
    std::unique_ptr<Solver> solver;
    /// Those that the next step looks at: the ones not held and the ones that the scene has changed.
    std::vector<SimulatedBody*> listed;
    /// Come to rest in the last step, for what bears them to be found once the scene has taken in their
    /// places. One that the scene puts to rest is left as it is put, bearers or none, until it is woken.
    std::vector<SimulatedBody*> resting;
    std::unordered_map<const RigidBody*, std::unique_ptr<SimulatedBody>> bodies;
    std::uint64_t bodiesAdded = 0;  ///< Steps take bodies in the order they came.
    std::vector<Contact> touching, previous, begun;
    std::vector<Proxy*> nearby, above;
    std::vector<SimulatedBody*> pushed;
};

}  // namespace engine::physics
