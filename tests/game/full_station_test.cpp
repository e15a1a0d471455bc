/*
 * Starts the station from a full save with 6000 items in its cupboards, and checks that the goods,
 * boxes, workers and pumps are all there.
 */
#include "driver/saves.h"
#include "engine/scene/scene.h"
#include "game/environment/environment.h"
#include "game/support/station_test.h"
#include "game/workers/worker_npc.h"

namespace tests {
namespace {

using namespace game;

TEST_F(StationTest, TheFullestStationLoadsWithAllThatItsSaveHolds) {
    // Set before Start, which begins from it.
    firstSave = driver::FullStationSave(6000);
    Start();
    EXPECT_EQ(driver::ItemsInCupboards(), 6000);
    EXPECT_EQ(Environment::Instance()->GetAllCardboxes().size(), 30);
    EXPECT_EQ(engine::Scene::Current().FindAll<WorkerNPC>().size(), 3);
    EXPECT_EQ(engine::Scene::Current().FindAll<GasPump>().size(), 4);
}

}  // namespace
}  // namespace tests
