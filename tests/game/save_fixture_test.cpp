#include "driver/saves.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "game/environment/environment.h"
#include "game/fuel/gas_pump.h"
#include "game/save/data_saver.h"
#include "game/save/save_format.h"
#include "game/support/station_test.h"

namespace tests {
namespace {

using namespace game;

/// A save of a full station as the game wrote it. Saves on players' machines look like this one, so it must
/// load whatever changes: a change of format reads it, never replaces it.
std::string StoredStation() {
    return engine::ReadFile(TEST_DATA "/station_save.json").value();
}

TEST_F(StationTest, ASaveWrittenByAnEarlierVersionLoadsWithAllThatItHolds) {
    firstSave = ReadSave(StoredStation());
    Start();
    DataSaver& save = *DataSaver::Instance();
    EXPECT_EQ(save.GetDollars(), 8000);
    EXPECT_EQ(save.GetPremium(), 80);
    EXPECT_EQ(save.GetStoreLevel(), 15);
    EXPECT_EQ(save.GetShopName(), "Sunny Mile");

    EXPECT_EQ(driver::ItemsInCupboards(), 1000);
    EXPECT_EQ(Environment::Instance()->GetAllCardboxes().size(), 30);
    EXPECT_EQ(engine::Scene::Current().FindAll<GasPump>().size(), 4);
}

}  // namespace
}  // namespace tests
