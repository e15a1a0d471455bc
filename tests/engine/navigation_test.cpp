/*
 * Checks path queries over a baked surface and agents that walk along the paths. The fixture lays
 * a floor and a surface, each test adds its blocks and calls Rebuild, and only then do queries and
 * agents see them. Agent tests advance frames until the path is used up, looking at the position
 * on the way or at the end.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "support/blocks.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using navigation::FindPath;
using tests::AddBlock;
using tests::IsNear;

class NavigationTest : public tests::EngineTest {
protected:
    // Sets the bounds only and builds nothing, so every query is Invalid until a test calls
    // Rebuild.
    NavigationTest() {
        tests::AddFloor();
        surface = CreateNode("surface").Add<NavSurface>();
        surface->area = {{-20, 0, -20}, {20, 2, 20}};
    }

    // The capsule's centre is raised by 0.9, half its height of 1.8, which puts the node's
    // position at the feet, on the ground.
    static NavAgent& AddAgent(Vec3 position) {
        Node& walker = CreateNode("walker");
        walker.SetPosition(position);
        walker.Add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
        return walker.Add<NavAgent>();
    }

    Ref<NavSurface> surface;
};

TEST_F(NavigationTest, PathsAreCompletePartialOrInvalid) {
    EXPECT_EQ(FindPath({}, {1, 0, 1}).status, PathStatus::Invalid);
    // At 60 wide the fence reaches past both sides of the 40 wide area, so there is no way round
    // it, and even at 0.02 thick it must not be lost in the build.
    AddBlock("fence", {0, 1, 10}, {60, 2, 0.02f});
    AddBlock("building", {-10, 2, 0}, {8, 4, 8});
    surface->Rebuild();

    const NavPath open = FindPath({-2, 0, -17}, {18, 0, 7});
    EXPECT_EQ(open.status, PathStatus::Complete);
    EXPECT_EQ(open.corners.size(), 2u) << "a straight line across open ground";
    const NavPath fenced = FindPath({}, {0, 0, 15});
    EXPECT_EQ(fenced.status, PathStatus::Partial);
    EXPECT_NEAR(fenced.corners.back().z, 9.6f, 0.2f);
    EXPECT_EQ(FindPath({}, {-10, 0, 0}).status, PathStatus::Invalid);
    EXPECT_EQ(FindPath({}, {50, 0, 0}).status, PathStatus::Invalid);

    // The building covers x from -14 to -6, so the nearest open ground is about 2.4 away: within a
    // reach of 5 but not of 2.
    EXPECT_TRUE(IsNear(navigation::NearestPoint({-8, 0, 0}, 5).value(), {-5.6f, 0, 0}, 0.2f));
    EXPECT_FALSE(navigation::NearestPoint({-8, 0, 0}, 2));
}

TEST_F(NavigationTest, OnlyLastingSolidCollidersBlockTheWay) {
    // Each wall spans the whole area, so any one that counted would cut the way. Those at 1 to 6
    // must each be left out for a reason of its own, and only the kinematic one at 10 blocks.
    const auto wallAt = [](float z) -> Node& { return AddBlock("wall", {0, 1, z}, {60, 2, 0.3f}); };
    wallAt(1).Get<Collider>()->SetTrigger(true);
    wallAt(2).Add<RigidBody>();
    wallAt(3).Add<NavIgnore>();
    wallAt(4).Destroy();
    wallAt(5).SetLayer(9);
    wallAt(6).Add<NavAgent>();
    wallAt(10).Add<RigidBody>().SetKinematic(true);
    surface->layers = ~MaskOf(9);
    surface->Rebuild();
    EXPECT_EQ(FindPath({}, {0, 0, 8}).status, PathStatus::Complete);
    EXPECT_EQ(FindPath({}, {0, 0, 12}).status, PathStatus::Partial);
}

TEST_F(NavigationTest, AnAgentGoesRoundANewObstacleAndOnlyItsTileIsRebuilt) {
    EXPECT_EQ(surface->Rebuild(), 36);
    NavAgent& agent = AddAgent({-2, 0, -6});
    ASSERT_TRUE(agent.SetDestination({-2, 0, 4}));
    EXPECT_NEAR(agent.RemainingDistance(), 10, 1e-3);
    RunSeconds(1);
    EXPECT_NEAR(agent.RemainingDistance(), 10 - agent.speed, 0.05);

    // The shelf covers x from -3.5 to -0.5 and so lies across the straight way at x -2. The agent
    // has to take the detour from the rebuild alone, without being given its destination again.
    const Solid shelf = AddBlock("shelf", {-2, 1, -2}, {3, 2, 0.6f}).Get<Collider>()->WorldSolid();
    AddBlock("item", {10, 1, 10}, Vec3(0.2f));
    // Two blocks were added but only one of the 36 tiles is built anew; the small item costs none.
    EXPECT_EQ(surface->Rebuild(), 1);
    EXPECT_GT(agent.RemainingDistance(), 9);
    ASSERT_TRUE(RunUntil([&] {
        const Vec3 position = agent.GetNode().Position();
        // Checked every time the condition is evaluated, so the clearance is tested all along the
        // walk and not just at its end.
        EXPECT_GT(glm::distance(shelf.ClosestPoint(position), position), 0.15f);
        return !agent.HasPath();
    }));
    EXPECT_TRUE(IsNear(agent.GetNode().Position(), {-2, 0, 4}));
}

TEST_F(NavigationTest, AnAgentPassesADoorClimbsAKerbAndStandsCloseToAShelf) {
    // Each wall ends 0.6 from the middle, which leaves a doorway 1.2 wide, and the lintel's
    // underside is at 2.2, above the agent's 1.8.
    for (const float side : {-1.f, 1.f}) AddBlock("wall", {side * 15.6f, 1.5f, 0}, {30, 3, 0.2f});
    AddBlock("lintel", {0, 2.6f, 0}, {2, 0.8f, 0.2f});
    AddBlock("pavement", {0, 0.08f, 6}, {20, 0.16f, 8});
    AddBlock("shelf", {5, 1, 6.3f}, {2, 2, 0.6f});
    surface->Rebuild();
    NavAgent& agent = AddAgent({-6, 0, -4});
    // The shelf's front is at z 6, so this spot is 0.25 from it, less than the capsule's radius of
    // 0.3, and must still be reached exactly.
    const Vec3 spot{5, 0.16f, 5.75f};
    const NavPath path = agent.CalculatePath(spot);
    ASSERT_EQ(path.status, PathStatus::Complete);
    agent.SetPath(path);
    ASSERT_TRUE(RunUntil([&] { return agent.GetNode().Position().z > 3; }));
    EXPECT_NEAR(agent.GetNode().Position().y, 0.16f, 1e-3);
    EXPECT_LT(Angle(agent.GetNode().Forward(), agent.Velocity()), 1);
    ASSERT_TRUE(RunUntil([&] { return !agent.HasPath(); }));
    EXPECT_TRUE(IsNear(agent.GetNode().Position(), spot));
}

TEST_F(NavigationTest, AnAgentReroutesAfterATeleportAndLeavesItsNodeAloneWhenIdle) {
    AddBlock("wall", {5, 1, 0}, {0.3f, 2, 10});
    surface->Rebuild();
    NavAgent& agent = AddAgent({});
    Node& walker = agent.GetNode();
    agent.SetDestination({3, 0, 0});
    // A refused destination must leave the earlier one in force, as the distance measured after
    // the teleport relies on it.
    EXPECT_FALSE(agent.SetDestination({90, 0, 0}));
    walker.SetPosition({7, 0, 0});
    RunFrames();
    // From x 7 back to x 3 is only 4 in a straight line, but the wall between them runs from z -5
    // to 5, so the way round is longer than 10.
    EXPECT_GT(agent.RemainingDistance(), 10);

    agent.ClearPath();
    // This pose is outside the area and above the floor, so an agent that still steered or snapped
    // its node to the surface would show.
    walker.SetWorldPose({{40, 3, 0}, FromEuler({0, 90, 0})});
    RunFrames(5);
    EXPECT_EQ(walker.Position(), Vec3(40, 3, 0));
    EXPECT_TRUE(IsNear(walker.Forward(), axis::Right));
}

}  // namespace
}  // namespace engine
