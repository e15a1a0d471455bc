#include "engine/physics/dynamics.h"

#include <algorithm>
#include <iterator>
#include <map>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/growing_broad_phase.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulated_body.h"
#include "engine/scene/scene.h"

namespace engine::physics {
namespace {

/// Bodies and the colliders near them that the solver has room for before it makes more.
constexpr unsigned FirstSolverRoom = 16'384;
constexpr int ContactPoolSize = 512;
/// Surfaces nearer than this touch.
constexpr float TouchDistance = 0.02f;
/// Of the contact solver in each step. Tall heaps of boxes settle with this many; with fewer they tremble
/// longer, though a heap whose boxes are held as each comes to rest settles even with the fewest, as a pile
/// that deliveries leave does.
constexpr int SolverIterations = 30;
/// With more awake than this, as where a car has driven into the foot of a pile, the rounds fall as their
/// number grows, down to the fewest, so that the solver costs a step no more than with these few. Those awake
/// then lie on and against bodies at rest, which hold as firm as the ground, and settle in fewer rounds.
constexpr int FewAwake = 64;
constexpr int FewestSolverIterations = 10;
/// Of a contact's normal, upwards, for the lower body to bear some of the upper's weight.
constexpr float LeastBearingSlope = 0.1f;
/// Of the push that wakes a held body, the share that one which does not move must give. A box that settles
/// wedged among others at rest presses on them by one to three times what a moving one must; one that a
/// moving obstacle squeezes against them presses harder without end.
constexpr float StillPushShare = 4;
/// Metres between a body at rest and one that bore it and has since crept or sunk away from under it, too
/// slowly in each step to count as moving.
constexpr float OpenedGap = 0.005f;
/// How far what bears a body at rest may sink or slide from under it, slowly or by creeping, before it
/// wakes to fall or to be carried along.
constexpr SimulatedBody::LeftBehind LeftBehind{.whileMoving = OpenedGap, .sunk = 0.02f, .slid = 0.05f};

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
        // Only this gives the broad phase the bounds by which a body that wakes is paired with it.
        world.updateSingleAabb(&object);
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
    GrowingBroadPhase broadPhase{ToBullet(Vec3(-WorldReach)), ToBullet(Vec3(WorldReach)), FirstSolverRoom};
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld world{&dispatcher, &broadPhase, &constraints, &configuration};
    std::map<std::uint64_t, Obstacle> obstacles;  ///< By serial.
};

Dynamics::Dynamics(ColliderIndex& index) : index(index), solver(std::make_unique<Solver>()) {
    solver->world.setGravity({0, -Gravity, 0});
    solver->world.setForceUpdateAllAabbs(false);
}

Dynamics::~Dynamics() = default;

void Dynamics::AddBody(RigidBody& body) {
    if (Find(&body)) return;
    bodies.emplace(&body, std::make_unique<SimulatedBody>(body, solver->world, listed, ++bodiesAdded));
}

void Dynamics::RemoveBody(const RigidBody& body) {
    const auto found = bodies.find(&body);
    if (found == bodies.end()) return;
    const std::unique_ptr<SimulatedBody> leaving = std::move(found->second);
    bodies.erase(found);
    Unlist(leaving.get());
}

void Dynamics::Unlist(const SimulatedBody* body) {
    std::erase(listed, body);
    std::erase(resting, body);
}

SimulatedBody* Dynamics::Find(const RigidBody* body) const {
    const auto found = bodies.find(body);
    return found == bodies.end() ? nullptr : found->second.get();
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
    const bool movedBySolver = staysPart && body && (body->IsAwake() || body->IsWhereItPutItself());
    // Nothing is left to fall when everything goes, and waking the neighbours of each would take time that
    // grows with the square of a pile.
    if (movedBySolver || Scene::Current().IsEnding()) return;
    if (before.IsPresent() && !before.trigger && before.stopsBodies) WakeBodiesReached(before.solid, proxy);
    if (proxy.IsObstacle()) WakeBodiesReached(proxy.solid, proxy);
}

void Dynamics::WakeBodiesReached(const Solid& solid, const Proxy& cause) {
    if (bodies.empty()) return;
    const Bounds bounds = solid.WorldBounds();
    index.FindIn({bounds.min - TouchDistance, bounds.max + TouchDistance}, nearby);
    for (const Proxy* proxy : nearby) {
        if (!proxy->simulated || proxy == &cause) continue;
        SimulatedBody* body = Find(proxy->body.Get());
        if (!body) continue;
        // One that is awake starts its time of rest again only where it may have lost its support, so that
        // one beside what moves still comes to rest.
        if (body->IsAwake() ? Bears(solid, proxy->solid) : AreWithin(solid, proxy->solid, TouchDistance)) {
            NoteLoads(*body);
            body->Wake();
        }
    }
}

/// For one that the scene put to rest, whose bearers were not looked for, so that what it bears falls after
/// it.
void Dynamics::NoteLoads(SimulatedBody& bearer) {
    for (int i = 0; i < bearer.PartCount(); ++i) {
        const Proxy& part = bearer.Part(i);
        if (!part.IsPresent()) continue;
        Bounds reach = part.bounds;
        reach.max.y += BearingInset + BearingReach;
        index.FindIn(reach, above);
        for (const Proxy* other : above) {
            if (!other->simulated || other->trigger) continue;
            SimulatedBody* load = Find(other->body.Get());
            if (load && load != &bearer && load->IsHeld() && Bears(part.solid, other->solid))
                bearer.Bear(*load);
        }
    }
}

void Dynamics::AdmitObstaclesIn(const Bounds& bounds) {
    index.FindIn(bounds, nearby);
    for (Proxy* proxy : nearby) {
        if (proxy->IsObstacle()) solver->obstacles.try_emplace(proxy->serial, *proxy, solver->world);
    }
}

// The lists are walked by index, as waking one body may list others.
std::span<const Contact> Dynamics::Step(float seconds) {
    for (SimulatedBody* body : resting) {
        if (body->IsHeld()) NoteBearers(*body);
    }
    resting.clear();
    if (!std::ranges::is_sorted(listed, {}, &SimulatedBody::Order))
        std::ranges::sort(listed, {}, &SimulatedBody::Order);
    bool anyHeld = false;
    int awake = 0;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        SimulatedBody& body = *listed[i];
        const bool wasHeld = body.IsHeld();
        body.ReadScene();
        anyHeld |= !wasHeld && body.IsHeld();
        if (!body.IsAwake()) continue;
        ++awake;
        AdmitObstaclesIn(body.Reach(seconds));
    }
    if (anyHeld) ForgetPairsAtRest();
    if (awake == 0) {
        UnlistHeld();
        return {};
    }

    solver->world.getSolverInfo().m_numIterations =
        std::clamp(SolverIterations * FewAwake / awake, FewestSolverIterations, SolverIterations);
    solver->world.stepSimulation(seconds, 0);
    WakePushed();
    WakeLoadsLeftBehind();
    anyHeld = false;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        SimulatedBody& body = *listed[i];
        const bool wasHeld = body.IsHeld();
        body.WriteScene();
        if (!wasHeld && body.IsHeld()) {
            anyHeld = true;
            resting.push_back(&body);
        }
    }
    if (anyHeld) ForgetPairsAtRest();
    UnlistHeld();
    UpdateContacts();
    return begun;
}

void Dynamics::UnlistHeld() {
    std::erase_if(listed, [](SimulatedBody* body) {
        if (!body->IsSettled()) return false;
        body->Unlist();
        return true;
    });
}

/// Found by place rather than by contact, so that bodies put to rest by the scene know their bearers too.
void Dynamics::NoteBearers(SimulatedBody& load) {
    for (int i = 0; i < load.PartCount(); ++i) {
        const Proxy& part = load.Part(i);
        if (!part.IsPresent()) continue;
        Bounds below = part.bounds;
        below.min.y -= BearingInset + BearingReach;
        index.FindIn(below, nearby);
        for (const Proxy* other : nearby) {
            if (!other->simulated || other->trigger) continue;
            SimulatedBody* bearer = Find(other->body.Get());
            if (bearer && bearer != &load && Bears(other->solid, part.solid)) bearer->Bear(load);
        }
    }
}

void Dynamics::WakeLoadsLeftBehind() {
    for (std::size_t i = 0; i < listed.size(); ++i) {
        SimulatedBody& body = *listed[i];
        if (body.IsAwake() && body.BearsAny()) body.WakeLoadsLeftBehind(LeftBehind);
    }
}

/// Of two that cannot move, neither gains by the pair.
void Dynamics::ForgetPairsAtRest() {
    struct Forgetting final : btOverlapCallback {
        explicit Forgetting(btOverlappingPairCache& pairs) : pairs(pairs) {}
        bool processOverlap(btBroadphasePair& pair) override {
            return !pairs.needsBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1);
        }
        btOverlappingPairCache& pairs;
    } forgetting(*solver->world.getPairCache());
    forgetting.pairs.processAllOverlappingPairs(&forgetting, &solver->dispatcher);
}

/// A held body wakes when an awake one that bears it moves or has sunk or crept away from under it, which may
/// take away its support, or when an awake one pushes it harder than a few at rest on it would. One that only
/// moves beside it leaves it be, and so does one lying on it that has all but come to rest: in a heap its
/// weight, or that of the stack it bears, would wake the lighter box under it each time it settled anew, and
/// the two would keep waking each other.
void Dynamics::WakePushed() {
    pushed.clear();
    for (int i = 0; i < solver->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *solver->dispatcher.getManifoldByIndexInternal(i);
        SimulatedBody* held = SimulatedBody::Of(*manifold.getBody0());
        SimulatedBody* other = SimulatedBody::Of(*manifold.getBody1());
        if (!held || !other || manifold.getNumContacts() == 0) continue;
        // The normals point from the second body to the first.
        float upwards = 1;
        if (other->IsHeld()) {
            std::swap(held, other);
            upwards = -1;
        }
        if (!held->IsHeld() || !other->IsAwake()) continue;
        float push = 0;
        bool borne = false, bearing = false, leftBehind = false;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            push += point.m_appliedImpulse;
            const float rise = upwards * point.m_normalWorldOnB.y();
            const bool below = rise > LeastBearingSlope;
            borne |= below;
            bearing |= rise < -LeastBearingSlope;
            leftBehind |= below && point.getDistance() > OpenedGap;
        }
        const bool moving = other->IsMoving();
        const float pushToWake = held->PushToWake() * (moving ? 1 : StillPushShare);
        if ((borne && moving) || leftBehind || (push > pushToWake && (moving || !bearing)))
            pushed.push_back(held);
    }
    // Only now, as waking changes what the solver pairs.
    for (SimulatedBody* body : pushed) body->Wake();
}

void Dynamics::Interpolate(float share) {
    for (std::size_t i = 0; i < listed.size(); ++i) listed[i]->Interpolate(share);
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
