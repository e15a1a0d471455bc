/*
 * Checks the built people and vehicles by their geometry in the world rather than by their parts:
 * where feet, hands and wheels are, what a lookout box overlaps and what a ray hits. People are
 * posed by playing a clip and letting engine time pass, so the order of playing, running and
 * measuring matters. The numbers are tolerances and places in world units.
 */
#include "content/layers.h"
#include "content/models/people/person.h"
#include "content/models/vehicles/vehicles.h"
#include "engine/physics/physics.h"
#include "support/blocks.h"
#include "support/engine_test.h"

namespace content {
namespace {

using engine::CreateNode;
using tests::IsNear;
using FiguresTest = tests::EngineTest;

/// The lowest point of what is drawn at and under the node.
float Bottom(const Node& node) {
    // Starts far above anything drawn, so a node without meshes answers 1e9 and fails the checks
    // instead of passing as standing on the floor.
    float lowest = 1e9f;
    for (const auto& renderer : node.GetAllInChildren<engine::MeshRenderer>()) {
        for (const engine::Vertex& vertex : renderer->SharedMesh()->vertices)
            lowest = std::min(lowest, renderer->GetNode().ToWorld(vertex.position).y);
    }
    return lowest;
}

TEST_F(FiguresTest, EveryClipKeepsAPersonOnTheFloorAndLoopsEndAsTheyBegin) {
    const PersonModel person = BuildShopper(CreateNode("shopper"), 0);
    const Node& body = *person.pivot->Find("Hips");
    for (const auto& each : PersonClips()) {
        SCOPED_TRACE(each->name);
        person.animator->Play(each->name);
        // Running may lift the whole body off the floor, so it is allowed 0.2 where the other
        // clips get 0.04.
        const float highest = each->name == clip::Run ? 0.2f : 0.04f;
        for (int i = 0; i < 12; ++i) {
            // Twelve steps of a twelfth cover the clip once, so the last look falls on its end,
            // where a loop starts again.
            RunSeconds(each->length / 12);
            EXPECT_THAT(Bottom(body), testing::AllOf(testing::Gt(-0.07f), testing::Lt(highest)));
        }
        for (const engine::Clip::Track& track : each->tracks) {
            const auto& keys = track.eulerAngles;
            // A loop goes from its last key straight to its first, so a difference between them
            // would be seen as a jerk. Clips that do not loop may end in another pose.
            EXPECT_TRUE(!each->loops || IsNear(keys.front().value, keys.back().value, 0.01f)) << track.node;
        }
    }
}

TEST_F(FiguresTest, TheHandIsWhereShoppingNeedsItOnTime) {
    const PersonModel person = BuildShopper(CreateNode("shopper"), 1);
    person.animator->Play(clip::Buy);
    RunSeconds(1);
    EXPECT_GT(person.hand->Position().z, 0.5f);
    EXPECT_LT(engine::Angle(person.hand->Up(), engine::axis::Up), 15);
    // The clip plays on from the first second, so this looks at the hand two seconds in, when it
    // should have reached the bag.
    RunSeconds(1);
    EXPECT_TRUE(IsNear(person.hand->Position(), person.bag->Position(), 0.25f));

    person.animator->Play(clip::HoldOut);
    RunSeconds(0.95);
    EXPECT_TRUE(IsNear(person.payment->Position(), {0, 1.2f, 0.6f}, 0.15f));
    // An eye 1.65 high and a metre beyond the point where the payment is expected, 1.6 against 0.6
    // along z. The payment's up direction must lean towards it.
    const Vec3 cashierEye{0, 1.65f, 1.6f};
    EXPECT_LT(engine::Angle(person.payment->Up(), cashierEye - person.payment->Position()), 35);
}

TEST_F(FiguresTest, AVehicleStandsOnItsWheelsAndSeesOthersButNotItself) {
    std::vector<VehicleModel> vehicles;
    const auto next = [&]() -> Node& {
        Node& node = CreateNode("vehicle");
        // The number of vehicles built so far sets the place: 0, 10, 20 and so on along x. The gap
        // keeps them out of each other's lookout.
        node.SetPosition({10.f * vehicles.size(), 0, 0});
        return node;
    };
    for (CarBody body : CarBodies) vehicles.push_back(BuildCar(next(), body));
    vehicles.push_back(BuildTanker(next()));
    vehicles.push_back(BuildFillerTruck(next()));

    Node& other = CreateNode("other");
    BuildCar(other, CarBody::Hatchback);
    for (const VehicleModel& vehicle : vehicles) {
        const auto seen = [&] {
            // The pose is read again on each call, and the box is given by its half size.
            const auto lookout = vehicle.lookout->WorldPose();
            return engine::physics::OverlapBox(lookout, vehicle.lookoutSize / 2.f,
                                               engine::MaskOf(layer::Vehicle));
        };
        // Ten to the side of the first vehicle, clear of them all. Seeing nothing now shows that a
        // vehicle's own colliders do not count.
        other.SetPosition({-10, 0, 0});
        EXPECT_EQ(seen().size(), 0u);
        // The factor drops the height of the lookout, so the other car stands on the floor, 2.3
        // further along z, where it must be seen once.
        other.SetPosition(vehicle.lookout->Position() * Vec3(1, 0, 1) + Vec3(0, 0, 2.3f));
        EXPECT_EQ(seen().size(), 1u);
        for (const Ref<Node>& wheel : vehicle.wheels) EXPECT_NEAR(Bottom(*wheel), 0, 0.015);
        EXPECT_LT(vehicle.body->WorldBounds().max.y, 3.4f) << "too tall for the wash bay";
    }
}

TEST_F(FiguresTest, TheFillerOfEveryCarCanBeAimedAtAndItsFlapOpensOutwards) {
    for (CarBody body : CarBodies) {
        Node& node = CreateNode("car");
        const FillerModel filler = BuildCar(node, body).filler;
        const Vec3 cap = filler.node->Position();
        // Three eyes at the same height: level with the cap, and from either end of the car. The
        // first thing hit must be the filler, so no bodywork may cover it.
        for (const Vec3& eye :
             {Vec3(2.5f, 1.65f, cap.z), Vec3(1.6f, 1.65f, 1.5f), Vec3(1.6f, 1.65f, -3.5f)}) {
            const auto hit = engine::physics::Raycast({eye, engine::Normalized(cap - eye)}, 4);
            ASSERT_TRUE(hit);
            EXPECT_EQ(filler.node, &hit->collider->GetNode());
        }
        EXPECT_TRUE(IsNear(filler.flapRenderer->WorldBounds().Center(), cap, 0.02f));
        // The closed flap lies over the cap. Turned by -130 its centre must move towards positive
        // x, the side where the eyes are, and not into the body.
        filler.flap->SetLocalEulerAngles({0, 0, -130});
        EXPECT_GT(filler.flapRenderer->WorldBounds().Center().x, cap.x + 0.05f);
        // The next car is built in the same place, so this one must be gone before its rays are
        // cast.
        node.DestroyNow();
    }
}

}  // namespace
}  // namespace content
