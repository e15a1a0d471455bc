/*
 * Runs the physics engine on small scenes of blocks, crates and characters and checks where things
 * end up, what rays and overlap queries find and which contacts are reported. Scenes come from
 * `AddFloor`, `AddBlock` and `AddCrate`. Time then moves in one of two ways: `Step` runs bare
 * physics steps of 0.02 seconds, while `RunFrames`, `RunSeconds` and `Walk` run whole frames,
 * which are shorter than a step. Sleep is observed as a velocity of exactly zero, and bodies that
 * must not be disturbed are compared by exact position.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "support/blocks.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using tests::AddBlock;
using tests::AddFloor;
using tests::IsNear;
using Names = std::vector<std::string>;

/// Notes the names of the nodes that physics reports.
struct Witness final : Component {
    void OnCollisionEnter(Collider& other) override { collisions.push_back(other.GetNode().Name()); }
    void OnTriggerStay(Collider& other) override { stays.push_back(other.GetNode().Name()); }
    void OnTriggerEnter(Collider& other) override {
        entries.push_back(other.GetNode().Name());
        // Comes after the name is noted, because `other` goes with its node. Only colliders that
        // belong to a body may enter while this is set.
        if (swallows) other.Body()->GetNode().DestroyNow();
    }

    Names collisions, entries, stays;
    bool swallows = false;
};

class PhysicsTest : public tests::EngineTest {
protected:
    /// Half a metre each way, with its node at the bottom.
    static Node& AddCrate(Vec3 position, std::string name = "crate", float mass = 1) {
        Node& crate = CreateNode(std::move(name));
        crate.SetPosition(position);
        // The collider sits on a child and the body on the crate itself. The child takes the
        // crate's name, since reports and rays name the node of the collider. Raising the box by
        // 0.25, half its height, puts its underside at the crate's position, so a crate at rest on
        // the floor has y = 0.
        crate.AddChild(crate.Name()).Add<BoxCollider>(Vec3(0.5f), Vec3(0, 0.25f, 0));
        crate.Add<RigidBody>(mass);
        return crate;
    }

    static void Step(int count) {
        for (int i = 0; i < count; ++i) physics::Step();
    }

    // Looks 10 metres along z. An empty string means that nothing was hit, so blocks in these
    // tests need names.
    static std::string FirstAhead(Vec3 origin, LayerMask mask = AllLayers,
                                  physics::Triggers triggers = physics::Triggers::Hit) {
        const auto hit = physics::Raycast({origin, axis::Forward}, 10, mask, triggers);
        return hit ? hit->collider->GetNode().Name() : "";
    }

    void Walk(CharacterController& character, Vec3 velocity, double seconds) {
        // Hands over the velocity again after each frame, for as many frames as begin within
        // `seconds`.
        for (double time = 0; time < seconds; time += FrameSeconds) {
            RunFrames();
            character.Walk(velocity);
        }
    }
};

TEST_F(PhysicsTest, ARayHitsTheSurfaceOfEachShape) {
    Node& box = AddBlock("box", {0, 0, 5}, {2, 2, 2});
    // Turned by 45 degrees, the box points an edge at the viewer at z = 5 - sqrt(2). Half a metre
    // to the side the face lies 0.5 further back, which gives the first distance, 5.5 - sqrt(2),
    // or about 4.09.
    box.SetEulerAngles({0, 45, 0});
    Node& ball = CreateNode("ball");
    ball.Add<SphereCollider>(0.5f, Vec3(5, 0, 2));
    // The scale acts on the offset and on the radius: the centre moves to (10, 0, 4) and the
    // radius grows to 1, so the ray at x = 10 hits after 3 metres.
    ball.SetLocalScale(Vec3(2));
    // Of the height of 3, each round cap takes 0.5, so the straight part reaches from y = -1 to 1.
    // A ray at 0.9 meets it after 5 - 0.5 = 4.5. One at 1.3 is 0.3 above the centre of the cap,
    // where the surface is sqrt(0.25 - 0.09) = 0.4 in front of it, hence 4.6 and the normal (0,
    // 0.6, -0.8).
    CreateNode("pill").Add<CapsuleCollider>(0.5f, 3.f, Vec3(20, 0, 5));

    const struct {
        Vec3 origin;
        float distance;
        Vec3 normal;
    } cases[] = {{{0.5f, 0, 0}, 5.5f - std::sqrt(2.f), Normalized(Vec3(1, 0, -1))},
                 {{10, 0, 0}, 3, {0, 0, -1}},
                 {{20, 0.9f, 0}, 4.5f, {0, 0, -1}},
                 {{20, 1.3f, 0}, 4.6f, {0, 0.6f, -0.8f}}};
    for (const auto& [origin, distance, normal] : cases) {
        const auto hit = physics::Raycast({origin, axis::Forward}, 10);
        ASSERT_TRUE(hit) << VectorText(origin);
        EXPECT_NEAR(hit->distance, distance, 1e-3);
        EXPECT_TRUE(IsNear(hit->normal, normal));
        // A ray that ends a centimetre short must miss, so the length of the ray is respected.
        EXPECT_FALSE(physics::Raycast({origin, axis::Forward}, distance - 0.01f));
    }
    // Inside the capsule's bounds but outside its shape: 0.45 sideways and 0.45 above the cap's
    // centre is 0.64 away, more than the radius of 0.5.
    EXPECT_EQ(FirstAhead({20.45f, 1.45f, 0}), "");
}

TEST_F(PhysicsTest, ARaySeesTheSceneAsItIsNow) {
    // The rays from the origin start inside this block and must not report it.
    AddBlock("around", {}, Vec3(1));
    Node& far = AddBlock("far", {0, 0, 6}, Vec3(1));
    Node& near = AddBlock("near", {0, 0, 3}, Vec3(1));
    EXPECT_EQ(FirstAhead({}), "near");

    far.SetLayer(6);
    EXPECT_EQ(FirstAhead({}, MaskOf(6)), "far");
    // A trigger still counts as a hit by default, and is passed over only on request.
    near.Get<Collider>()->SetTrigger(true);
    EXPECT_EQ(FirstAhead({}), "near");
    EXPECT_EQ(FirstAhead({}, AllLayers, physics::Triggers::Ignore), "far");

    // A scale of zero leaves nothing to hit. The collider has to come back when the scale does.
    near.SetLocalScale({});
    EXPECT_EQ(FirstAhead({}), "far");
    near.SetLocalScale(Vec3(1));
    EXPECT_EQ(FirstAhead({}), "near");
    Node& carrier = CreateNode("carrier");
    // The block itself isn't touched again: moving its new parent by 4 must carry the collider to
    // (4, 0, 3).
    near.SetParent(&carrier);
    carrier.SetPosition({4, 0, 0});
    EXPECT_EQ(FirstAhead({4, 0, 0}), "near");
    far.Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(FirstAhead({}), "");
}

TEST_F(PhysicsTest, EveryItemOfAFullStoreCanBeHit) {
    // A wall of 100 columns and 30 rows, 0.2 apart with blocks of 0.1, so a ray aimed at one block
    // can't graze its neighbour. The integer division picks the row: 250 lies in column 50 of row
    // 2.
    const auto place = [](int i) { return Vec3(i % 100, i / 100, 20) * 0.2f; };
    for (int i = 0; i < 3000; ++i) AddBlock(std::to_string(i), place(i), Vec3(0.1f));
    for (int i = 0; i < 3000; i += 7) ASSERT_EQ(FirstAhead(place(i) - axis::Forward), std::to_string(i));
}

TEST_F(PhysicsTest, AColliderFarBeyondTheWorldTakesNoPartAndSpoilsNothingNear) {
    // Close to the largest float, about 3.4e38. The distance between the two far blocks, 6e38, no
    // longer fits and becomes infinite.
    constexpr float Far = 3e38f;
    AddFloor();
    const auto place = [](int i) { return Vec3(i % 10, 1 + i / 10, 10) * 0.5f; };
    for (const Vec3& far : {Vec3(Far, 0, Far), Vec3(-Far, 0, -Far)}) AddBlock("far", far, Vec3(1));
    // Enough of them that the index rebalances, which is where far bounds broke it.
    for (int i = 0; i < 100; ++i) AddBlock(std::to_string(i), place(i), Vec3(0.2f));
    Node& crate = AddCrate({-3, 1, 0});
    Step(10);
    // A moving body goes out of reach too, and must fall and land as usual once it is brought
    // back.
    crate.SetPosition({Far, 1, Far});
    Step(10);
    crate.SetPosition({-3, 1, 0});
    Step(100);

    for (int i = 0; i < 100; i += 9) ASSERT_EQ(FirstAhead(place(i) - axis::Forward), std::to_string(i));
    EXPECT_TRUE(IsNear(crate.Position(), {-3, 0, 0}, 0.05f));
    EXPECT_TRUE(physics::OverlapBounds({Vec3(Far / 2), Vec3(Far)}).empty());
    EXPECT_TRUE(WasLogged("beyond the reach of physics"));
}

TEST_F(PhysicsTest, ATurnedBoxOverlapsOnlyWhatItReachesInto) {
    AddFloor();
    // The long side of the turned box points here: the block's centre is 1.7 along it, within its
    // half length of 2.
    AddBlock("on the diagonal", {1.2f, 0.5f, 1.2f}, Vec3(0.4f));
    // As far away, but across the box, whose half width is only 0.5. The upright bounds of the
    // turned box reach 1.77 each way and would take it in.
    AddBlock("beside it", {1.2f, 0.5f, -1.2f}, Vec3(0.4f));
    // The axis lies 0.71 from the box's middle line, 0.21 beyond its side, which is less than the
    // radius of 0.3. For the next capsule it is 0.85 and 0.35, which is more.
    CreateNode("grazed").Add<CapsuleCollider>(0.3f, 1.8f, Vec3(-0.5f, 0.9f, 0.5f));
    CreateNode("missed").Add<CapsuleCollider>(0.3f, 1.8f, Vec3(0.6f, 0.9f, -0.6f));

    Names names;
    for (const auto& collider : physics::OverlapBox({{0, 0.5f, 0}, FromEuler({0, 45, 0})}, {0.5f, 0.5f, 2}))
        names.push_back(collider->GetNode().Name());
    // Compares the order too. The floor, which the box merely touches at y = 0, is not reported.
    EXPECT_EQ(names, (Names{"on the diagonal", "grazed"}));
}

TEST_F(PhysicsTest, CratesStackAndFallWhenTheLowerIsPickedUp) {
    AddFloor();
    Node& lower = AddCrate({0, 0.3f, 0}, "lower");
    Node& upper = AddCrate({0, 1.5f, 0}, "upper");
    const auto& witness = upper.Add<Witness>();
    RunSeconds(5);
    EXPECT_TRUE(IsNear(upper.Position(), {0, 0.5f, 0}, 0.03f));
    EXPECT_EQ(upper.Get<RigidBody>()->Velocity(), Vec3()) << "it should sleep by now";

    // A kinematic body holds the place it is given, here in mid-air, and the sleeping crate above
    // must notice that its support has gone.
    lower.Get<RigidBody>()->SetKinematic(true);
    lower.SetPosition({3, 1, 0});
    RunSeconds(2);
    EXPECT_NEAR(upper.Position().y, 0, 0.01);
    EXPECT_EQ(lower.Position(), Vec3(3, 1, 0));
    // Each contact is noted as it begins, so five seconds of rest on the lower crate add one
    // entry.
    EXPECT_EQ(witness.collisions, (Names{"lower", "floor"}));
}

TEST_F(PhysicsTest, ASleepingCrateNoticesATeleportAndALostSupport) {
    AddFloor();
    Node& table = AddBlock("table", {0, 0.5f, 0}, Vec3(1));
    Node& onTable = AddCrate({0, 1, 0});
    Node& lifted = AddCrate({5, 0, 0});
    Step(200);
    // Neither change touches a sleeping body's speed: one crate loses the table beneath it, the
    // other is put down two metres up. Both have to wake and fall to the floor.
    table.DestroyNow();
    lifted.SetPosition({8, 2, 0});
    Step(100);
    EXPECT_TRUE(IsNear(onTable.Position(), {}, 0.05f));
    EXPECT_TRUE(IsNear(lifted.Position(), {8, 0, 0}, 0.05f));
}

TEST_F(PhysicsTest, AMovingObstacleWakesNoBodyBeyondItsReach) {
    AddFloor();
    // Turned, its bounds take in both crates, while its shape passes a metre and more from them.
    Node& bar = AddBlock("bar", {0, 0.5f, 0}, {4, 1, 0.4f});
    // The bounds reach (2 + 0.2) * 0.71 = 1.56 along x and z, past the crates at 1.2. The crates
    // stand 1.7 away across the bar, which leaves about 1.14 between the shapes.
    bar.SetEulerAngles({0, 45, 0});
    Node& asleep = AddCrate({1.2f, 0, 1.2f}, "asleep");
    asleep.Get<RigidBody>()->Sleep();
    Node& settling = AddCrate({-1.2f, 0.05f, -1.2f}, "settling");
    const Vec3 restingPlace = asleep.Position();

    // Shifts the bar a centimetre to and fro, so it counts as moving in each step. The second
    // crate, dropped from 5 centimetres up, has to fall asleep in spite of that.
    for (int step = 0; step < 150; ++step) {
        bar.SetPosition({static_cast<float>(step % 2) * 0.01f, 0.5f, 0});
        Step(1);
    }
    // Exact equality, as even a slight correction of a woken body would show.
    EXPECT_EQ(asleep.Position(), restingPlace);
    EXPECT_EQ(asleep.Get<RigidBody>()->Velocity(), Vec3());
    EXPECT_EQ(settling.Get<RigidBody>()->Velocity(), Vec3()) << "it should have come to rest";
    EXPECT_TRUE(IsNear(settling.Position(), {-1.2f, 0, -1.2f}, 0.03f));
}

TEST_F(PhysicsTest, AKnockAtTheFootOfAHeapWakesWhatItPushesAndTheHeapRestsSoonAfter) {
    constexpr int Side = 10, Layers = 3;
    constexpr float Pitch = 0.52f;
    AddFloor();
    std::vector<Node*> heap;
    for (int i = 0; i < Side * Side * Layers; ++i) {
        // Columns run along x, rows along z. Crate 123, for example, is in layer 1, row 2, column
        // 3.
        const int layer = i / (Side * Side), row = i / Side % Side, column = i % Side;
        heap.push_back(
            &AddCrate(Vec3(column, 0, row) * Pitch + Vec3(0, layer * 0.51f, 0), std::to_string(i)));
    }
    const auto asleep = [](const Node* crate) { return crate->Get<RigidBody>()->Velocity() == Vec3(); };
    Step(200);
    ASSERT_TRUE(std::ranges::all_of(heap, asleep));
    std::vector<Vec3> settled;
    for (const Node* crate : heap) settled.push_back(crate->Position());

    // A car grazes the heap's western face on its way past.
    constexpr float Graze = 0.05f;
    // Its eastern face is at -1.2 + 1 = -0.2, while the first column begins at -0.25, so it cuts 5
    // centimetres into the heap. At 1.4 high it also meets the top layer, which begins at 1.02.
    Node& car = AddBlock("car", {-1.25f + Graze, 0.7f, -4}, {2, 1.4f, 4});
    for (float z = -4; z < Side * Pitch + 4; z += 0.13f) {
        car.SetPosition({-1.25f + Graze, 0.7f, z});
        Step(1);
    }
    // It shoves the first column across the gaps into the next two, and leaves the rest of the heap alone.
    for (std::size_t i = 0; i < heap.size(); ++i) {
        // Crates of 0.5 at a pitch of 0.52 leave gaps of 0.02. A shove of 0.05 closes the first
        // gap and moves the second column by 0.03, which moves the third by 0.01. That is less
        // than the next gap, so the fourth column isn't reached.
        if (i % Side == 0) EXPECT_NE(heap[i]->Position(), settled[i]) << heap[i]->Name();
        if (i % Side >= 3) EXPECT_EQ(heap[i]->Position(), settled[i]) << heap[i]->Name();
    }

    Step(150);
    EXPECT_TRUE(std::ranges::all_of(heap, asleep));
    for (const Node* crate : heap) {
        // Shrunk, it reaches into nothing; lowered, it reaches into what it lies on.
        const Solid solid = crate->Children()[0]->Get<Collider>()->WorldSolid();
        // The count includes the crate's own collider, so 1 means that it overlaps no neighbour,
        // and more than 1 in the next check means that something bears it.
        EXPECT_EQ(physics::OverlapBox(solid.pose, solid.halfSize - 0.02f).size(), 1) << crate->Name();
        const Pose lowered{solid.pose.position - Vec3(0, 0.03f, 0), solid.pose.rotation};
        EXPECT_GT(physics::OverlapBox(lowered, solid.halfSize - Vec3(0.02f, 0, 0.02f)).size(), 1)
            << crate->Name();
    }
}

TEST_F(PhysicsTest, AHeavyCrateSettlingOnALightOneAtRestLeavesItBe) {
    AddFloor();
    Node& light = AddCrate({0, 0, 0}, "light");
    light.Get<RigidBody>()->Sleep();
    // Twenty times the mass, placed exactly on top of the light one and 0.1 off its middle.
    Node& heavy = AddCrate({0.1f, 0.5f, 0}, "heavy", 20);
    const Vec3 restingPlace = light.Position();

    // Still, the heavy one presses on it with its weight in every step, which is no push.
    for (int step = 0; step < 150; ++step) {
        Step(1);
        // Checked after each step, since a crate that woke and fell asleep again would look
        // untouched at the end.
        ASSERT_EQ(light.Get<RigidBody>()->Velocity(), Vec3()) << "step " << step;
    }
    EXPECT_EQ(light.Position(), restingPlace);
    EXPECT_EQ(heavy.Get<RigidBody>()->Velocity(), Vec3()) << "it should have come to rest";
    EXPECT_TRUE(IsNear(heavy.Position(), {0.1f, 0.5f, 0}, 0.01f));
}

TEST_F(PhysicsTest, ACrateAtRestFallsWhenWhatBearsItIsKnockedAway) {
    AddFloor();
    Node& lower = AddCrate({0, 0, 0}, "lower");
    Node& upper = AddCrate({0.1f, 0.5f, 0}, "upper");
    Step(200);
    ASSERT_EQ(upper.Get<RigidBody>()->Velocity(), Vec3()) << "it should sleep by now";

    // Too low to reach the upper one, it shoves the lower one out from under it.
    Node& bumper = AddBlock("bumper", {-1, 0.2f, 0}, {1, 0.4f, 2});
    // The bumper's face goes from -0.5 to 1.0 in steps of 0.05 and meets the lower crate at -0.25.
    // Its top at 0.4 stays below the upper crate, which lies at 0.5.
    for (int step = 1; step <= 30; ++step) {
        bumper.SetPosition({-1 + static_cast<float>(step) * 0.05f, 0.2f, 0});
        Step(1);
    }
    Step(150);
    // Takes the lowest point of the collider, because the node of a crate that has tumbled no
    // longer marks its underside.
    const auto bottom = [](const Node& crate) {
        return crate.Children()[0]->Get<Collider>()->WorldBounds().min.y;
    };
    EXPECT_GT(lower.Position().x, 0.2f);
    EXPECT_LT(bottom(upper), 0.45f) << VectorText(upper.Position());
}

TEST_F(PhysicsTest, BodiesLieStillAsAColliderThatStopsNoneWalksThroughThemWhileRaysHitIt) {
    AddFloor();
    std::vector<Node*> crates;
    // Two by two crates in two layers: `i % 2` runs along x, `i / 2 % 2` along z and `i / 4`
    // upwards.
    for (int i = 0; i < 8; ++i)
        crates.push_back(&AddCrate({static_cast<float>(i % 2) * 0.52f, static_cast<float>(i / 4) * 0.51f,
                                    static_cast<float>(i / 2 % 2) * 0.52f}));
    Step(200);
    std::vector<Vec3> settled;
    for (const Node* crate : crates) settled.push_back(crate->Position());

    Node& walker = CreateNode("walker");
    // With a radius of 0.26 and its path at x = 0.26, between the two columns, it passes through
    // the crates of both sides.
    walker.Add<CapsuleCollider>(0.26f, 1.7f, Vec3(0, 0.85f, 0)).SetStopsBodies(false);
    for (float z = -1; z < 2; z += 0.03f) {
        walker.SetPosition({0.26f, 0, z});
        RunFrames();
        // The ray runs at 1.2, above the heap's top at 1.01, so only the walker can stand in its
        // way.
        if (z > 0 && z < 0.5f) EXPECT_EQ(FirstAhead({0.26f, 1.2f, -2}), "walker");
    }
    for (std::size_t i = 0; i < crates.size(); ++i) {
        EXPECT_EQ(crates[i]->Position(), settled[i]) << i;
        EXPECT_EQ(crates[i]->Get<RigidBody>()->Velocity(), Vec3()) << i;
    }
}

TEST_F(PhysicsTest, AForceActsForOneStepAndAThinWallStopsTheThrow) {
    AddFloor();
    AddBlock("wall", {0, 2, 2}, {6, 4, 0.1f});
    Node& crate = AddCrate({0, 1, 0});
    RigidBody& body = *crate.Get<RigidBody>();
    // A step as a kinematic body first. The speed checked below shows that nothing of it is left
    // once the body moves freely again.
    body.SetKinematic(true);
    Step(1);
    body.SetKinematic(false);
    body.AddForce({0, 200, 200});
    Step(2);
    // A force of 200 on a mass of 1 for one step of 0.02 gives a speed of 4. Had it acted in both
    // steps, it would be 8. Gravity does act in both.
    EXPECT_TRUE(IsNear(body.Velocity(), {0, 4 - 2 * 0.02f * physics::Gravity, 4}));
    Step(200);
    EXPECT_LT(crate.Position().z, 2);
}

TEST_F(PhysicsTest, AFlyingBodyMovesEvenlyInFramesThatAreShorterThanAStep) {
    Node& crate = AddCrate({0, 50, 0});
    crate.Get<RigidBody>()->SetVelocity({6, 0, 0});
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = crate.Position().x;
        RunFrames();
        // At 6 metres a second a frame of 1/60 second is worth 0.1. Steps of 0.02 seconds alone
        // would give 0.12 in some frames and nothing in others, so the shown position has to be
        // evened out between steps.
        EXPECT_NEAR(crate.Position().x - before, 0.1f, 0.001f) << "frame " << frame;
    }
}

TEST_F(PhysicsTest, TheSamePileFallsTheSameWayInEveryRun) {
    const auto pile = [this] {
        // Each run starts from a fresh runtime. The nodes of the run before are gone by then, so
        // the lambda returns copies of the positions, which must agree to the last bit.
        RestartRuntime();
        AddFloor();
        std::vector<Node*> crates;
        for (int i = 0; i < 20; ++i)
            crates.push_back(&AddCrate(Vec3(i % 3 * 0.2f, i * 0.55f, i % 4 * 0.15f)));
        Step(200);
        std::vector<Vec3> positions;
        for (const Node* crate : crates) positions.push_back(crate->Position());
        return positions;
    };
    EXPECT_EQ(pile(), pile());
}

TEST_F(PhysicsTest, AZoneSensesEachBodyOnceAndMayDestroyIt) {
    AddFloor();
    // Reaches from -0.1 to 0.9, a little into the floor, which is not among the entries expected
    // below.
    Node& zone = AddBlock("zone", {0, 0.4f, 0}, {4, 1, 4});
    zone.Get<Collider>()->SetTrigger(true);
    auto& witness = zone.Add<Witness>();
    AddCrate({0, 2, 0}, "kept");
    Step(200);
    // Set only after the first crate is inside. That one stays for another hundred steps and isn't
    // reported as entering again, so it isn't swallowed.
    witness.swallows = true;
    const Ref<Node> swallowed = AddCrate({1, 2, 0}, "swallowed");
    Step(100);
    EXPECT_EQ(witness.entries, (Names{"kept", "swallowed"}));
    EXPECT_FALSE(swallowed);
}

TEST_F(PhysicsTest, TheTriggersOfAKinematicPieceReportOthersEveryStep) {
    AddFloor();
    AddBlock("wall", {3, 1, 0}, {0.2f, 2, 4});
    Node& piece = CreateNode("piece");
    // The halves overlap each other by 0.2 around the middle but belong to one body, and must not
    // report one another.
    for (const float x : {-0.4f, 0.4f})
        piece.AddChild("half", {x, 0.5f, 0}).Add<BoxCollider>(Vec3(1)).SetTrigger(true);
    piece.Add<RigidBody>().SetKinematic(true);
    const auto& witness = piece.Add<Witness>();

    // At 2.2 the right half spans 2.1 to 3.1 and reaches the wall, which begins at 2.9, while the
    // left one ends at 2.3. That makes one entry, and one stay for each of the three steps spent
    // there, the step of entry included.
    for (const float x : {0.f, 2.2f, 0.f}) {
        piece.SetPosition({x, 0, 0});
        Step(3);
    }
    EXPECT_EQ(witness.entries, Names{"wall"});
    EXPECT_EQ(witness.stays, Names(3, "wall"));
}

TEST_F(PhysicsTest, ACharacterIsStoppedByAWallAndSlidesAlongIt) {
    AddFloor();
    AddBlock("wall", {0, 1, 2}, {40, 2, 0.02f});
    Node& player = CreateNode("player");
    player.AddChild("body").Add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
    auto& character = player.Add<CharacterController>();
    // At 60 metres a second a frame covers a whole metre, fifty times the thickness of the wall,
    // so checking only the end of each move would miss it.
    Walk(character, {0, 0, 60}, 0.5);
    // The wall's near face is at 1.99, less the radius of 0.3.
    EXPECT_TRUE(IsNear(player.Position(), {0, 0, 1.69f}, 0.01f));
    EXPECT_EQ(character.Velocity(), Vec3());
    // The part of the velocity that points into the wall is lost; the part along it carries on for
    // 2 metres.
    Walk(character, {2, 0, 2}, 1);
    EXPECT_TRUE(IsNear(player.Position(), {2, 0, 1.69f}, 0.05f));
}

TEST_F(PhysicsTest, ACharacterLandsClimbsAKerbButNotALedgeAndStepsDownAgain) {
    AddFloor();
    AddBlock("kerb", {0, 0.1f, 4}, {4, 0.2f, 4});
    AddBlock("ledge", {0, 0.35f, 5}, {4, 0.7f, 2});
    Node& player = CreateNode("player");
    player.SetPosition({0, 3, 0});
    auto& character = player.Add<CharacterController>();
    Walk(character, {}, 0.2);
    EXPECT_FALSE(character.IsGrounded());
    Walk(character, {}, 1);
    Walk(character, {0, 0, 4}, 2);
    EXPECT_TRUE(character.IsGrounded());
    // The kerb's 0.2 is climbed, the further 0.5 up to the ledge is not. The ledge begins at z =
    // 4, so a character with a radius of 0.3 stops at 3.7.
    EXPECT_TRUE(IsNear(player.Position(), {0, 0.2f, 3.7f}, 0.03f));
    Walk(character, {0, 0, -4}, 1);
    EXPECT_NEAR(player.Position().y, 0, 1e-3);
}

TEST_F(PhysicsTest, ACharacterLeavesFurniturePutDownOnItByTheNearestSide) {
    AddFloor();
    AddBlock("cupboard", {0, 1, 0.2f}, {4, 2, 1});
    Node& player = CreateNode("player");
    Walk(player.Add<CharacterController>(), {}, 0.1);
    // The cupboard covers z from -0.3 to 0.7 and the character stands at 0. The side at -0.3 is
    // nearest, and its radius of 0.3 puts it at -0.6.
    EXPECT_TRUE(IsNear(player.Position(), {0, 0, -0.6f}, 0.01f));
}

}  // namespace
}  // namespace engine
