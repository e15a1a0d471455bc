#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "engine/scene/template.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/orders/orders_manager.h"
#include "game/save/data_saver.h"
#include "game/save/save_ranges.h"
#include "game/save/save_slots.h"
#include "game/support/shop_test.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace save_ranges;

constexpr float Huge = 3e38f;

struct Case {
    std::string saved;  ///< Values of the player's record, as the file holds them.
    std::function<float(DataSaver&)> read;
    float expected;
};

using SaveValuesTest = tests::EngineTest;

TEST_F(SaveValuesTest, NumbersBeyondWhatTheyCanMeanAreReadWithinIt) {
    const Case cases[] = {
        {R"("Dollars": {"float": 3e38})", &DataSaver::GetDollars, MostDollars},
        {R"("Dollars": {"float": -5})", &DataSaver::GetDollars, 0},
        {R"("DayTime": {"float": 3e38})", &DataSaver::GetDayTime, SecondsPerDay},
        {R"("DayTime": {"float": -1e30})", &DataSaver::GetDayTime, 0},
        {R"("DayTime": {"float": 50000.5})", &DataSaver::GetDayTime, 50000.5f},
        {R"("FuelDelivery": {"FuelDeliverySaveTable": {"RemainTime": 1e30}})",
         [](DataSaver& saver) { return saver.GetFuelDeliveryData().RemainTime; }, LongestWaitSeconds},
        {R"("CleaningFluidDelivery": {"CleaningFluidDeliverySaveTable": {"RemainTime": -3e38}})",
         [](DataSaver& saver) { return saver.GetCleaningFluidDeliveryData().RemainTime; }, 0},
        {R"("ProductPrices": {"map": {"0": "3e38"}})",
         [](DataSaver& saver) { return saver.GetProductPrice(0); }, MostDollars},
        {R"("Cisterns": {"map": {"0": "-4", "1": "7.5"}})",
         [](DataSaver& saver) {
             return saver.GetCisternsStates().Find(0) ? *saver.GetCisternsStates().Find(0) : -1;
         },
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.saved);
        RestartRuntime();
        engine::WriteFileDurably(save_slots::GetPath(0),
                                 R"({"PlayerData": {"Player": {)" + test.saved + "}}}");
        auto& saver = engine::CreateNode("Save").Add<DataSaver>();
        saver.LoadData(false);
        EXPECT_EQ(test.read(saver), test.expected);
    }
}

TEST_F(SaveValuesTest, ASlotThatIsNoRegularFileOrTooLargeIsPassedOverWithoutWaiting) {
    namespace fs = std::filesystem;
    const auto withDollars = [](int dollars) {
        return R"({"PlayerData": {"Player": {"Dollars": {"float": )" + std::to_string(dollars) + "}}}}";
    };
    engine::WriteFileDurably(save_slots::GetPath(0), withDollars(10));
    ASSERT_EQ(mkfifo(save_slots::GetPath(1).c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", save_slots::GetPath(2));
    engine::WriteFileDurably(save_slots::GetPath(3), withDollars(13));
    fs::resize_file(save_slots::GetPath(3), engine::MaxReadBytes + 1);
    engine::Preferences().SetInt(std::string(save_slots::LastSaveIndexKey), 3);

    auto& saver = engine::CreateNode("Save").Add<DataSaver>();
    saver.LoadData(false);
    EXPECT_EQ(saver.GetDollars(), 10);
    for (const char* reason : {"not a regular file", "larger than"}) EXPECT_TRUE(WasLogged(reason)) << reason;
    TakeErrors();
}

class WildSaveTest : public tests::ShopTest {};

TEST_F(WildSaveTest, AStationWithWildNumbersInItsSavePlaysOnAndKeepsItsMoney) {
    SetSaved(keys::Dollars, Huge);
    SetSaved(keys::DayTime, -Huge);
    SetSaved(keys::FuelDelivery, FuelDeliverySaveTable{{0, Huge, false}});
    SetSaved(keys::CleaningFluidDelivery, CleaningFluidDeliverySaveTable{{0, -Huge, false}});
    SavePrice(Crisps, "3e38");
    CartEntry order;
    order.amount = 1;
    order.remainingOrderTime = Huge;
    SaveList(keys::Orders, {order});
    Start();
    RunSeconds(2);

    EXPECT_LE(OrdersManager::Instance()->GetFirstOrder()->RemainingOrderTime(), LongestWaitSeconds);
    EXPECT_LE(Save().GetFuelDeliveryData().RemainTime, LongestWaitSeconds);
    Save().IncreaseDollars(Huge);
    EXPECT_EQ(Save().GetDollars(), MostDollars);
    Restart();
    EXPECT_EQ(Save().GetDollars(), MostDollars);
}

}  // namespace
}  // namespace game
