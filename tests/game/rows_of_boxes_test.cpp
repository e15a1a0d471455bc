// The rows of boxes that the benchmark and the quit test lay out on the lot.
#include <gmock/gmock.h>

#include "content/site_plan.h"
#include "driver/saves.h"
#include "engine/physics/physics.h"
#include "engine/spline/spline.h"
#include "game/boxes/cardbox_general.h"
#include "game/support/shop_test.h"

namespace game {
namespace {

namespace site = content::site;
using RowsOfBoxesTest = tests::ShopTest;

/// The largest of the client cars, with room for its mirrors.
const engine::Vec3 CarSize{2, 1.8f, 4.7f};
constexpr float Ground = 0.1f;
constexpr float StepAlong = 0.25f;

TEST_F(RowsOfBoxesTest, LieWhereNoCarDrives) {
    constexpr int Boxes = 1000;
    driver::LayOutRowsOfBoxes(firstSave, Boxes);
    Start();
    ASSERT_EQ(std::ssize(Store().GetAllCardboxes()), Boxes);

    // The wash gives one pair of ways, in and out, and every pump of the site plan adds another.
    std::vector<site::Routes> routes{site::WashRoutes()};
    for (const site::Spot& pump : site::Pumps) routes.push_back(site::PumpRoutes(pump));
    engine::Node& node = engine::CreateNode("Route");
    for (const site::Routes& route : routes) {
        for (const std::vector<engine::Vec3>& points : {route.in, route.out}) {
            const auto& spline = node.AddChild("Way").Add<engine::Spline>(points);
            // A step of 0.25 is far shorter than the 4.7 of the car, so neighbouring samples
            // overlap and no box can lie unseen between two of them.
            for (float distance = 0; distance < spline.Length(); distance += StepAlong) {
                engine::Pose car = spline.PoseAt(distance);
                // The height of the spline is replaced: 0.1 + 1.8 / 2 = 1.0 puts the centre of the
                // car so that it spans 0.1 to 1.9. The query takes half the size, measured from
                // that centre.
                car.position.y = Ground + CarSize.y / 2;
                for (const auto& hit : engine::physics::OverlapBox(car, CarSize / 2.f))
                    ASSERT_FALSE(hit->GetNode().GetInParents<CardboxGeneral>())
                        << "a car at " << engine::VectorText(car.position);
            }
        }
    }
}

}  // namespace
}  // namespace game
