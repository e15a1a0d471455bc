#include "driver/saves.h"
#include "engine/scene/scene.h"
#include "game/environment/environment.h"
#include "game/shelving/cupboard.h"
#include "game/shelving/shelf.h"
#include "game/support/station_test.h"
#include "game/workers/worker_npc.h"

namespace tests {
namespace {

using namespace game;

TEST_F(StationTest, TheFullestStationLoadsWithAllThatItsSaveHolds) {
    firstSave = driver::FullStationSave(6000);
    Start();
    std::size_t items = 0;
    for (const auto& cupboard : Shop().GetCupboards()) {
        for (const auto& shelf : cupboard->Shelves()) items += shelf->Products().size();
    }
    EXPECT_EQ(items, 6000);
    EXPECT_EQ(Environment::Instance()->GetAllCardboxes().size(), 30);
    EXPECT_EQ(engine::Scene::Current().FindAll<WorkerNPC>().size(), 3);
    EXPECT_EQ(engine::Scene::Current().FindAll<GasPump>().size(), 4);
}

}  // namespace
}  // namespace tests
