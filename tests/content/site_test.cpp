/*
 * Puts the whole station together once for each test and checks that its parts fit: vehicles drive
 * without touching anything, people reach their places, walls close off the bought floor, and
 * lamps and shadows behave by day and night. Site::SetUp instantiates a root node, and Build fills
 * the scenery and the standing points while it places the fixtures. The tests then move the wall,
 * park cars or change the light on that shared scene and ask physics, navigation or the renderer
 * for the outcome. What has been moved takes effect for navigation only after a rebuild, and for
 * the lamps only after a frame.
 */
#include <algorithm>

#include "content/kit/model.h"
#include "content/layers.h"
#include "content/models/counter.h"
#include "content/models/fuel_fixtures.h"
#include "content/models/shop_fixtures.h"
#include "content/models/wash_bay.h"
#include "content/scenery/daylight.h"
#include "content/scenery/scenery.h"
#include "content/scenery/skins.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/offscreen.h"
#include "engine/scene/template.h"
#include "engine/spline/spline.h"
#include "support/engine_test.h"

namespace content {
namespace {

using engine::MaskOf;
using engine::VectorText;

// Full width, height and length, used both for the parked colliders and for the box that is swept
// along a route. Overlap queries take half of it.
const Vec3 CarSize{1.8f, 1.4f, 4.2f};
const Vec3 TankerSize{2.4f, 3.2f, 8};

/// The scenery with every fixture in its place, and nothing of the game.
class Site : public tests::EngineTest {
protected:
    void SetUp() override {
        // The base class has to prepare the engine before any node can be made.
        EngineTest::SetUp();
        root = engine::Instantiate({"Site", [this](Node& node) { Build(node); }});
    }

    void SetSections(int count) {
        // With 0 sections the wall stands at the depth of the basic shop, and each section moves
        // it back by one more section's depth. Nothing else is told, so a navigation surface must
        // be rebuilt afterwards.
        scenery.shop.movableWall->SetPosition({0, 0, site::ShopBaseDepth + count * site::SectionDepth});
    }

    // Drives a box along the way in and the way out and fails at the first collider it meets. The
    // failure leaves only this function, so the caller goes on with its next route.
    void ExpectClearDrive(const site::Routes& routes, Vec3 size) {
        // The way out has to begin where the way in ends, or the vehicle would jump.
        EXPECT_LT(glm::distance(routes.in.back(), routes.out.front()), 0.01);
        for (const std::vector<Vec3>& points : {routes.in, routes.out}) {
            const auto& spline = root->AddChild("Route").Add<engine::Spline>(points);
            // A sample every 0.25 units, far less than the length of a vehicle, so the boxes
            // overlap and nothing of any size slips between two of them.
            for (float distance = 0; distance < spline.Length(); distance += 0.25f) {
                engine::Pose pose = spline.PoseAt(distance);
                // The underside is held 0.2 above zero so that the ground does not count as a hit.
                // A car 1.4 high has its centre at 0.9 and spans 0.2 to 1.6.
                pose.position.y = 0.2f + size.y / 2;
                const auto hits =
                    engine::physics::OverlapBox(pose, size / 2.f, ~MaskOf(layer::IgnoredByRays));
                ASSERT_TRUE(hits.empty()) << hits[0]->GetNode().Name() << " at " << VectorText(pose.position);
            }
        }
    }

    /// Sets the sun and the sky for that share of the day, and lets the lamps follow.
    void SetTimeOfDay(float time, const Daylight::Phase& phase) {
        // The colour comes from the time and the strength from the phase, so a caller has to pass
        // two that belong together.
        const Daylight day = StationDaylight();
        scenery.sun->color = day.light.Evaluate(time);
        scenery.sun->intensity = phase.lightIntensity;
        // The lamps react during a frame; without one they would still be in their earlier state.
        RunFrames();
    }

    Ref<Node> root;
    Scenery scenery;
    // World positions where a client or a worker stands, sits or waits, gathered by Build.
    std::vector<Vec3> standingPoints;

private:
    void Build(Node& node) {
        // This comes first because the door point noted further down is read from the scenery.
        scenery = BuildScenery(node);
        for (const site::Spot& spot : site::Pumps) {
            const PumpModel pump = BuildPump(Place(node, "Pump", spot), {0, 1, 2});
            Note({pump.clientPosition, pump.workerPosition, pump.workerHelpPosition});
        }
        for (const site::Spot& spot : site::Cisterns) BuildCistern(Place(node, "Cistern", spot), 0);
        const WashBayModel wash = BuildWashBay(Place(node, "Wash", site::Wash));
        Note({wash.clientPosition, wash.clientHelpPosition, wash.workerPosition, wash.workerHelpPosition});
        const CounterModel counter = BuildCounter(Place(node, "Counter", site::Counter));
        Note(counter.queue);
        Note({counter.seat, counter.seatExit, scenery.shop.doorPoint});
        BuildDesk(Place(node, "Desk", site::Desk));
        BuildBin(Place(node, "Bin", site::Bin));
        BuildOpenSign(Place(node, "OpenSign", site::OpenSign));
        BuildWarehouse(Place(node, "Warehouse", site::Warehouse));
        BuildPriceSign(Place(node, "PriceSign", site::PriceSign));
    }

    void Note(const std::vector<Ref<Node>>& nodes) {
        // The position is copied, so a node that moves later does not move the point.
        for (const Ref<Node>& node : nodes) standingPoints.push_back(node->Position());
    }
};

TEST_F(Site, VehiclesClearTheBuildingsAndEveryParkedCar) {
    // The order matters further down: parked car i stands at the end of route i, with the wash
    // first and the pumps after it.
    std::vector<site::Routes> routes{site::WashRoutes()};
    for (const site::Spot& pump : site::Pumps) routes.push_back(site::PumpRoutes(pump));
    std::vector<Ref<Node>> parked;
    for (const site::Routes& route : routes)
        parked.emplace_back(root->AddChild("ParkedCar", route.in.back()))->Add<engine::BoxCollider>(CarSize);

    // The tanker has to get through while every place is taken.
    ExpectClearDrive(site::TankerRoutes(), TankerSize);
    for (std::size_t i = 0; i < routes.size(); ++i) {
        // A route ends on its own parked car, which would count as a hit. It comes back afterwards
        // so that the next route is tried against it.
        parked[i]->SetActive(false);
        ExpectClearDrive(routes[i], CarSize);
        parked[i]->SetActive(true);
    }
}

TEST_F(Site, EveryStandingPointCanBeWalkedToFromEverySpawn) {
    auto& surface = root->Add<engine::NavSurface>();
    surface.area = site::NavigationArea;
    // The smallest and the largest shop, as the wall that moves can cut off a place in either.
    for (int sections : {0, site::SectionCount}) {
        SetSections(sections);
        // The surface still describes the old wall until it is rebuilt.
        surface.Rebuild();
        std::vector<Vec3> targets = standingPoints;
        // A point 0.7 in front of the movable wall, which has to be worked out anew for each
        // position of the wall.
        targets.push_back(scenery.shop.movableWall->Position() - Vec3(0, 0, 0.7f));
        for (const Vec3& spawn :
             {site::ShopperSpawns[0], site::ShopperSpawns[1], site::WorkerSpawns[0], site::WorkerSpawns[1]}) {
            for (const Vec3& target : targets) {
                const engine::NavPath path = engine::navigation::FindPath(spawn, target);
                // An incomplete path stops the whole test, before its last corner is looked at.
                ASSERT_EQ(path.status, engine::PathStatus::Complete)
                    << VectorText(spawn) << VectorText(target);
                // A complete path may still end a little beside the point that was asked for; 0.15
                // is the most that passes.
                EXPECT_LT(glm::distance(path.corners.back(), target), 0.15) << VectorText(target);
            }
        }
    }
}

TEST_F(Site, WallsSurroundExactlyTheBoughtFloor) {
    // A point counts as walled in when a wall stands behind it in the shop and on both sides. The
    // front is left out, so a point before the shop is told apart by having no walls beside it.
    const auto isWalledIn = [](Vec3 point) {
        const auto hitsWall = [point](Vec3 direction) {
            return engine::physics::Raycast({point, direction}, 100, MaskOf(layer::Wall)).has_value();
        };
        return hitsWall({0, 0, 1}) && hitsWall({-1, 0, 0}) && hitsWall({1, 0, 0});
    };
    for (int sections = 0; sections <= site::SectionCount; ++sections) {
        SetSections(sections);
        const float depth = scenery.shop.movableWall->Position().z;
        // Points come in pairs on either side of each boundary, with the door's own line among
        // them. With the wall at a depth of 10, for instance, z = 9.7 must be inside and 10.5
        // outside.
        for (float x : {-9.f, -5.7f, site::DoorX, 5.7f, 9.f}) {
            for (float z : {-5.f, -0.5f, 0.3f, depth - 0.3f, depth + 0.5f}) {
                EXPECT_EQ(isWalledIn({x, 1, z}), std::abs(x) < site::ShopHalfWidth && z > 0 && z < depth)
                    << x << ", " << z;
            }
        }
    }
}

TEST_F(Site, AWalkerNeitherLeavesTheLotNorFalls) {
    auto& walker = root->AddChild("Walker").Add<engine::CharacterController>();
    // Eighteen directions, each walked from the player's start again so that one blocked way
    // cannot hide another.
    for (float yaw = 0; yaw < 360; yaw += 20) {
        walker.GetNode().SetPosition(site::PlayerStart.position);
        for (int frame = 0; frame < 300; ++frame) {
            RunFrames();
            walker.Walk(engine::FromEuler({0, yaw, 0}) * Vec3(0, 0, 8));
        }
        const Vec3 end = walker.GetNode().Position();
        // The height is taken out for the test against the lot and judged on its own, so both a
        // fall and a climb of 0.3 or more fail.
        EXPECT_TRUE(site::Lot.Contains({end.x, 0, end.z}) && std::abs(end.y) < 0.3) << VectorText(end);
    }
}

TEST_F(Site, TheNookBetweenTheDrumsAndTheShopCanBeWalkedOutOf) {
    auto& walker = root->AddChild("Walker").Add<engine::CharacterController>();
    walker.GetNode().SetPosition({-7.06f, 0, 7.7f});
    // Towards the wall, which the body slides along through the gap beside it.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        // A yaw of 135 degrees turns the step into about (2.1, 0, -2.1), so sliding along the wall
        // still carries the body towards smaller z, from 7.7 to below 6.
        walker.Walk(engine::FromEuler({0, 135, 0}) * Vec3(0, 0, 3));
    }
    EXPECT_LT(walker.GetNode().Position().z, 6) << VectorText(walker.GetNode().Position());
}

TEST_F(Site, SkinnedPartsHaveTheirMaterialsInTheSlotsThatSkinsReplace) {
    // The first skin of a surface is the one the building is expected to start with.
    const auto skin = [](ShopSurface surface) { return ShopSkin(surface, 0).material; };
    const ShopBuilding& shop = scenery.shop;
    // The whole list is compared here, so an extra slot or a swapped order fails too. The parts
    // below are checked only at the slot that a skin replaces.
    for (const auto& wall : shop.walls)
        EXPECT_EQ(wall->Materials(), (std::vector{skin(ShopSurface::Exterior), skin(ShopSurface::Wall)}));
    for (const auto& ceiling : shop.ceilings) EXPECT_EQ(ceiling->Materials().at(1), skin(ShopSurface::Trim));
    EXPECT_EQ(shop.floors.at(0)->Materials().at(0), skin(ShopSurface::Floor));
    for (const auto& part : {shop.billboard, shop.exteriorWall})
        EXPECT_EQ(part->Materials().at(0), skin(ShopSurface::Exterior));
}

TEST_F(Site, LampsComeOnAtNightAndGoOutInTheMorning) {
    const Daylight day = StationDaylight();
    // Sets the light, which also runs a frame, and counts the point lights that are then switched
    // on anywhere under the root.
    const auto lampsAt = [&](float time, const Daylight::Phase& phase) {
        SetTimeOfDay(time, phase);
        return std::ranges::count_if(root->GetAllInChildren<engine::PointLight>(),
                                     [](auto& lamp) { return lamp->IsEnabled(); });
    };
    const auto byNight = lampsAt(1, day.phases.back());
    // Has to be read before the next call turns the scene to morning.
    EXPECT_EQ(engine::SceneLighting().lamps, 1);
    // Fewer is enough, so a light that burns by day as well does not fail the test.
    EXPECT_LT(lampsAt(0, day.phases.front()), byNight);
    EXPECT_EQ(engine::SceneLighting().lamps, 0);
}

TEST_F(Site, AShadowOnlyEverDarkensTheGroundThatItFallsOn) {
    // On the delivery pad: its asphalt, the stencil of a parcel, the yellow frame; then the lot beside it.
    const Vec3 pad = site::DeliveryPad;
    const std::pair<const char*, Vec3> spots[] = {{"stencil", pad + Vec3(0.35f, 0, 0)},
                                                  {"pad", pad + Vec3(1.2f, 0, 1.2f)},
                                                  {"frame", pad + Vec3(1.72f, 0, -0.8f)},
                                                  {"lot", pad + Vec3(-1, 0, -2.1f)}};
    // And a black mat, which a shadow can only leave as it is.
    const Vec3 mat = pad + Vec3(-2.1f, 0.01f, 0.9f);
    AddModel(root->AddChild("Mat", mat),
             [](const Shaper& m) { m.OnGround().Panel({}, {0.5f, 0.5f}, engine::colors::Black); });
    Node& shadows = root->AddChild("Shadows");
    for (const auto& [name, spot] : spots)
        AddModel(shadows.AddChild(name, spot), [](const Shaper& m) { m.Shadow({}, {0.4f, 0.4f}); });
    // The factor takes the height out again, so this shadow is placed at zero height beneath the
    // level of the mat.
    AddModel(shadows.AddChild("OnMat", mat * Vec3(1, 0, 1)),
             [](const Shaper& m) { m.Shadow({}, {0.2f, 0.2f}); });
    engine::App().screen = {200, 200};
    auto& camera = root->AddChild("Camera").Add<engine::Camera>();
    // Five units up and looking straight down, so that the spots on the pad and beside it are in
    // view together.
    camera.GetNode().SetWorldPose({pad + Vec3(0, 5, 0), engine::FromEuler({90, 0, 0})});
    engine::Offscreen offscreen(engine::Smoothing::Off);
    // Switches just the shadows, so two pictures under the same light differ by nothing else.
    const auto picture = [&](bool shaded) {
        shadows.SetActive(shaded);
        offscreen.Draw();
        return offscreen.Read();
    };

    // One and a half steps of an 8-bit channel: a difference of one step is put down to rounding,
    // one of two steps is not.
    constexpr float Rounding = 1.5f / 255;
    const Daylight day = StationDaylight();
    for (const auto& [time, phase] : {std::pair(0.5f, day.phases[1]), std::pair(1.f, day.phases.back())}) {
        SetTimeOfDay(time, phase);
        for (const int level : {1, 0}) {
            engine::SetQualityLevel(level);
            // The two declarations run from left to right, so the bare picture is complete before
            // the shadows come on.
            const engine::Bitmap bare = picture(false), shaded = picture(true);
            int lighter = 0;
            for (int y = 0; y < bare.height; ++y) {
                for (int x = 0; x < bare.width; ++x) {
                    const Color before = bare.At(x, y), after = shaded.At(x, y);
                    // One brighter channel is enough to count the pixel, even if the sum of the
                    // three went down.
                    lighter += after.r > before.r + Rounding || after.g > before.g + Rounding ||
                               after.b > before.b + Rounding;
                }
            }
            EXPECT_EQ(lighter, 0) << "pixels at time " << time << ", level " << level;
            for (const auto& [name, spot] : spots) {
                const Vec3 point = camera.WorldToScreen(spot);
                // Screen points count upwards from the bottom and bitmap rows downwards from the
                // top. In 200 rows, a point at 60.4 falls in row 139.
                const int x = point.x, y = bare.height - 1 - static_cast<int>(point.y);
                const Color before = bare.At(x, y), after = shaded.At(x, y);
                // A shadow has to take away more than 15 percent of the light. The mat is not
                // among these spots, since black cannot get darker.
                EXPECT_LT(after.r + after.g + after.b, 0.85f * (before.r + before.g + before.b))
                    << name << " at time " << time << ", level " << level << ": #" << after.Hex() << " on #"
                    << before.Hex();
            }
        }
    }
}

}  // namespace
}  // namespace content
