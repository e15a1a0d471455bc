#include "engine/physics/dynamics.h"

#include <algorithm>
#include <iterator>
#include <map>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulated_body.h"

namespace engine::physics {
namespace {

constexpr unsigned MostSolverObjects = 16'384;
constexpr int ContactPoolSize = 512;
/// Surfaces nearer than this touch.
constexpr float TouchDistance = 0.02f;
/// Of the contact solver in each step. Tall heaps of boxes settle with this many; with fewer they tremble
/// and never come to rest.
constexpr int SolverIterations = 30;

/// A collider that the solver does not move, for as long as it is in the solver's world.
class Obstacle {
public:
    Obstacle(Proxy& proxy, btCollisionWorld& world) : world(world), shape(MakeShape(proxy.solid)) {
        object.setCollisionShape(shape.get());
        object.setWorldTransform(ToBullet(proxy.solid.pose));
        object.setFriction(Friction);
        object.setUserPointer(&proxy);
        object.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
    }
    ~Obstacle() { world.removeCollisionObject(&object); }

    void MoveTo(const Pose& pose) {
        object.setWorldTransform(ToBullet(pose));
        world.updateSingleAabb(&object);
    }

private:
    btCollisionWorld& world;
    std::unique_ptr<btConvexShape> shape;
    btCollisionObject object;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = ContactPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = ContactPoolSize;
    return info;
}

Proxy& ProxyOf(const btCollisionObject& object, int part) {
    const SimulatedBody* body = SimulatedBody::Of(object);
    return body ? body->Part(part) : *static_cast<Proxy*>(object.getUserPointer());
}

}  // namespace

struct Dynamics::Solver {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    /// The tree broad phase reorders its nodes by address, which would make runs differ.
    bt32BitAxisSweep3 broadPhase{ToBullet(Vec3(-WorldReach)), ToBullet(Vec3(WorldReach)), MostSolverObjects,
                                 nullptr, /*disableRaycastAccelerator=*/true};
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld world{&dispatcher, &broadPhase, &constraints, &configuration};
    std::map<std::uint64_t, Obstacle> obstacles;  ///< By serial.
};

Dynamics::Dynamics(ColliderIndex& index) : index(index), solver(std::make_unique<Solver>()) {
    solver->world.setGravity({0, -Gravity, 0});
    solver->world.setForceUpdateAllAabbs(false);
    solver->world.getSolverInfo().m_numIterations = SolverIterations;
}

Dynamics::~Dynamics() = default;

void Dynamics::AddBody(RigidBody& body) {
    if (Find(&body)) return;
    bodies.push_back(std::make_unique<SimulatedBody>(body, solver->world));
    byOwner.emplace(&body, bodies.back().get());
}

void Dynamics::RemoveBody(const RigidBody& body) {
    const auto found = byOwner.find(&body);
    if (found == byOwner.end()) return;
    const SimulatedBody* simulated = found->second;
    byOwner.erase(found);
    std::erase_if(bodies, [&](const auto& each) { return each.get() == simulated; });
}

SimulatedBody* Dynamics::Find(const RigidBody* body) const {
    const auto found = byOwner.find(body);
    return found == byOwner.end() ? nullptr : found->second;
}

void Dynamics::OnChanged(Proxy& proxy, const Proxy& before) {
    const bool isPart = proxy.IsPresent() && proxy.simulated && !proxy.trigger;
    const bool staysPart = isPart && before.simulated && proxy.body == before.body;
    SimulatedBody* oldBody = before.simulated && !staysPart ? Find(before.body.Get()) : nullptr;
    if (oldBody) oldBody->RemovePart(proxy);
    SimulatedBody* body = isPart ? Find(proxy.body.Get()) : nullptr;
    if (body) body->UpdatePart(proxy);

    if (const auto known = solver->obstacles.find(proxy.serial); known != solver->obstacles.end()) {
        if (proxy.IsObstacle() && proxy.solid.halfSize == before.solid.halfSize) {
            known->second.MoveTo(proxy.solid.pose);
        } else {
            solver->obstacles.erase(known);
        }
    }

    // The solver itself wakes the neighbours of a body that it moves, but not of one that was carried off.
    const bool movedBySolver = staysPart && body && body->IsAwake();
    if (movedBySolver) return;
    if (before.IsPresent() && !before.trigger) WakeBodiesAround(before.bounds, proxy);
    if (proxy.IsObstacle()) WakeBodiesAround(proxy.bounds, proxy);
}

void Dynamics::WakeBodiesAround(const Bounds& bounds, const Proxy& cause) {
    if (bodies.empty()) return;
    index.FindIn({bounds.min - TouchDistance, bounds.max + TouchDistance}, nearby);
    for (const Proxy* proxy : nearby) {
        if (!proxy->simulated || proxy == &cause) continue;
        if (SimulatedBody* body = Find(proxy->body.Get())) body->Wake();
    }
}

void Dynamics::AdmitObstaclesIn(const Bounds& bounds) {
    index.FindIn(bounds, nearby);
    for (Proxy* proxy : nearby) {
        if (proxy->IsObstacle()) solver->obstacles.try_emplace(proxy->serial, *proxy, solver->world);
    }
}

std::span<const Contact> Dynamics::Step(float seconds) {
    bool anyAwake = false;
    for (const auto& body : bodies) {
        body->ReadScene();
        if (!body->IsAwake()) continue;
        anyAwake = true;
        AdmitObstaclesIn(body->Reach(seconds));
    }
    if (!anyAwake) return {};

    solver->world.stepSimulation(seconds, 0);
    for (const auto& body : bodies) body->WriteScene();
    UpdateContacts();
    return begun;
}

void Dynamics::Interpolate(float share) {
    for (const auto& body : bodies) body->Interpolate(share);
}

void Dynamics::UpdateContacts() {
    previous.swap(touching);
    touching.clear();
    for (int i = 0; i < solver->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *solver->dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > TouchDistance) continue;
            touching.emplace_back(ProxyOf(*manifold.getBody0(), point.m_index0),
                                  ProxyOf(*manifold.getBody1(), point.m_index1));
            break;
        }
    }
    std::sort(touching.begin(), touching.end());
    begun.clear();
    std::set_difference(touching.begin(), touching.end(), previous.begin(), previous.end(),
                        std::back_inserter(begun));
}

}  // namespace engine::physics
