/*
 * Checks routes built through points, and a follower that moves a node along them. The first test
 * walks a route by distance and compares neighbouring poses; the second makes a follower wait, go,
 * and change its route from within its own end event.
 */
#include "engine/spline/spline.h"

#include "base/error.h"
#include "support/blocks.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using tests::IsNear;
using SplineTest = tests::EngineTest;

Spline& AddRoute(std::vector<Vec3> points) {
    return CreateNode("route").Add<Spline>(std::move(points));
}

TEST_F(SplineTest, ARouteIsEvenAndSmoothAndKeepsItsStraightsStraight) {
    Spline& route = AddRoute({{0, 0, 0}, {0, 0, 40}, {0, 0, 40}, {4, 0, 44}, {24, 0, 44}});
    route.GetNode().SetPosition({100, 0, 0});
    constexpr float Stride = 0.25f;
    for (float distance = Stride; distance < route.Length(); distance += Stride) {
        const Pose from = route.PoseAt(distance - Stride);
        const Pose to = route.PoseAt(distance);
        ASSERT_NEAR(glm::distance(from.position, to.position), Stride, 1e-3);
        ASSERT_LT(Angle(to.rotation * axis::Forward, to.position - from.position), 4);
    }
    // A distance of 27 is on the first straight, which is 40 long, so x must stay at the node's
    // 100.
    EXPECT_NEAR(route.PoseAt(27).position.x, 100, 0.1);
    EXPECT_TRUE(IsNear(route.PoseAt(-5).position, {100, 0, 0}));
    EXPECT_TRUE(IsNear(route.PoseAt(999).position, {124, 0, 44}));
    EXPECT_TRUE(IsNear(route.PoseAt(999).rotation * axis::Forward, axis::Right));
    EXPECT_THROW(AddRoute({{1, 0, 0}, {1, 0, 0}}), base::ArgumentException);
}

TEST_F(SplineTest, AFollowerCanWaitAndReportsTheEndOfEachRouteOnce) {
    Node& car = CreateNode("car");
    auto& follower = car.Add<SplineFollower>();
    int ends = 0;
    follower.EndReached.Subscribe(nullptr, [&] {
        // Only the first end sets another route, so the second one stops the car for good and
        // leaves the count at 2.
        if (++ends == 1) follower.SetRoute(AddRoute({{5, 0, 4}, {9, 0, 4}}));
    });
    follower.speed = 2;
    follower.follow = false;
    // Setting a route puts the car at its start even while it does not follow.
    follower.SetRoute(AddRoute({{5, 0, 0}, {5, 0, 4}}));
    RunSeconds(1);
    EXPECT_EQ(car.Position(), Vec3(5, 0, 0));
    follower.follow = true;
    RunSeconds(1);
    EXPECT_TRUE(IsNear(car.Position(), {5, 0, 2}, 0.05f));
    RunSeconds(10);
    EXPECT_TRUE(IsNear(car.Position(), {9, 0, 4}));
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace engine
