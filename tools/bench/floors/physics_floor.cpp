/*
 * Steps a small Bullet world whose cost serves as the yardstick for the game's own frames. The
 * constructor lays out the ground, the static grid and the row of awake boxes, then lets them
 * settle, so that Step works on a scene at rest.
 */
#include "bench/floors/physics_floor.h"

#include <deque>

#include <btBulletDynamicsCommon.h>

namespace bench {
namespace {

constexpr int StaticColliders = 3000;
constexpr int AwakeBoxes = 50;
constexpr int RowLength = 50;
constexpr float StepSeconds = 0.02f;
constexpr int SettlingSteps = 100;

}  // namespace

struct PhysicsFloor::World {
    btRigidBody& Add(btCollisionShape& shape, float mass, const btVector3& position) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
        dynamics.addRigidBody(&body);
        return body;
    }

    btBoxShape ground{{100, 1, 100}};
    btBoxShape item{{0.05f, 0.1f, 0.05f}};
    btBoxShape box{{0.25f, 0.25f, 0.25f}};
    // The dynamics world holds pointers to the bodies, so they must not move; a deque leaves its
    // elements in place as it grows at the end.
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last and so destroyed first, while the bodies, the broadphase and the dispatcher it
    // refers to still exist.
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsFloor::PhysicsFloor() : world(std::make_unique<World>()) {
    world->Add(world->ground, 0, {0, -1, 0});
    for (int i = 0; i < StaticColliders; ++i)
        world->Add(world->item, 0, {0.3f * (i % RowLength), 1, 0.3f * (i / RowLength)});
    for (int i = 0; i < AwakeBoxes; ++i)
        world->Add(world->box, 1, {static_cast<float>(i), 0.3f, -2}).setActivationState(DISABLE_DEACTIVATION);
    for (int i = 0; i < SettlingSteps; ++i) Step();
}

PhysicsFloor::~PhysicsFloor() = default;

void PhysicsFloor::Step() {
    // With 0 substeps allowed, Bullet takes one step of just the given length instead of splitting
    // it or saving up time.
    world->dynamics.stepSimulation(StepSeconds, 0);
}

}  // namespace bench
