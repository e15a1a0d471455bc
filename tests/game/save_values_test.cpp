/*
 * Checks that numbers in a saved game are held within their ranges, both as the save is read and
 * as play adds to them. The plain tests write raw JSON into save slots and ask a lone DataSaver
 * what it made of it. The shop tests prepare a save through their fixture, start the whole station
 * from it and look at its money, orders, furniture, boxes or screen. Either way the save has to be
 * in place before LoadData or Start runs. One small test works out HighestLevel by itself, as the
 * last shop test relies on it for its expected label.
 */
#include <filesystem>
#include <functional>
#include <limits>

#include <sys/stat.h>

#include "base/format.h"
#include "content/catalogue/catalogue.h"
#include "content/site_plan.h"
#include "engine/canvas/graphics.h"
#include "engine/scene/template.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/economy/level_table.h"
#include "game/hud/status_views.h"
#include "game/orders/orders_manager.h"
#include "game/orders/product_manager.h"
#include "game/orders/store_cart.h"
#include "game/save/data_saver.h"
#include "game/save/save_format.h"
#include "game/save/save_ranges.h"
#include "game/save/save_slots.h"
#include "game/screens/main_ui_manager.h"
#include "game/strings/localization_manager.h"
#include "game/support/shop_test.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace save_ranges;

// Finite, yet so near the largest float of about 3.4e38 that adding it to itself gives infinity.
constexpr float Huge = 3e38f;

// One fragment of the player's record with the value expected back. The reader is a std::function
// so that a plain getter and a lambda digging into a table both fit.
struct Case {
    std::string saved;  ///< Values of the player's record, as the file holds them.
    std::function<float(DataSaver&)> read;
    float expected;
};

using SaveValuesTest = tests::EngineTest;

// Values past either end come back as the nearest limit, and one inside the range comes back
// unchanged: 50000.5 has an exact float form, so it can be compared for equality. The map entries
// hold their numbers as strings, which takes the limits through text parsing too.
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
             // A lost entry reads as -1, so it can't pass for the 0 that -4 is raised to.
             return saver.GetCisternsStates().Find(0) ? *saver.GetCisternsStates().Find(0) : -1;
         },
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.saved);
        // Each case begins with a fresh runtime, so nothing that the saver of the case before held
        // can answer for this one.
        RestartRuntime();
        engine::WriteFileDurably(save_slots::GetPath(0),
                                 R"({"PlayerData": {"Player": {)" + test.saved + "}}}");
        auto& saver = engine::CreateNode("Save").Add<DataSaver>();
        saver.LoadData(false);
        EXPECT_EQ(test.read(saver), test.expected);
    }
}

// Like Case, but with the whole file, as some tables lie outside the player's record. The values
// are doubles because a double holds every int exactly, while a float rounds many above 16777216.
struct WholeCase {
    std::string saved;  ///< The whole file.
    std::function<double(DataSaver&)> read;
    double expected;
};

// Covers integers at both ends of their type, rotations, and records nested in lists. Each list
// case stores one record with a count of 1.
TEST_F(SaveValuesTest, IntegersAndAnglesOfEveryTableAreReadWithinWhatTheyCanMean) {
    const auto player = [](std::string values) { return R"({"PlayerData": {"Player": {)" + values + "}}}"; };
    // The count of a list shares the entry of its records, unless they have one of their own.
    const auto list = [](std::string table, std::string countKey, std::string entry, std::string key,
                         std::string record) {
        const std::string count = '"' + countKey + R"(": {"int": 1})";
        const std::string records = '"' + key + R"(": )" + record;
        // With Cardboxes as both table and entry, the count and Cardbox_0 sit in one object. For
        // StoreServices the count goes in an entry named like the table, and the record in a
        // second entry, ActiveStoreServicesList, beside it.
        const std::string entries =
            entry == table ? '"' + table + R"(": {)" + count + ", " + records + "}"
                           : '"' + table + R"(": {)" + count + R"(}, ")" + entry + R"(": {)" + records + "}";
        return R"({"PlayerData": {"Player": {}}, ")" + table + R"(": {)" + entries + "}}";
    };
    const auto box = [&](std::string fields) {
        return list("Cardboxes", "CardboxNumber", "Cardboxes", "Cardbox_0",
                    R"({"CardboxSaveTable": {)" + fields + "}}");
    };
    // Returns a copy of the record, so callers don't depend on how long the loaded list lives.
    const auto firstBox = [](DataSaver& saver) { return saver.LoadCardboxes().at(0); };
    const WholeCase cases[] = {
        {player(R"("StoreLevel": {"int": 2147483647})"), &DataSaver::GetStoreLevel, MostCount},
        {player(R"("Premium": {"int": -5})"), &DataSaver::GetPremium, 0},
        {player(R"("Checkouts": {"int": 2147483647})"), &DataSaver::GetCheckouts, MostCount},
        {player(R"("DayNumber": {"int": -3})"), &DataSaver::GetDayNumber, 0},
        {player(R"("StoreEnlargments": {"int": -2147483648})"), &DataSaver::GetStoreEnlargements, 0},
        {player(R"("AppRateCooldown": {"int": -1})"), &DataSaver::GetAppRateCooldownDays, 0},
        {R"({"PlayerData": {"Player": {}}, "Orders": {"Orders": {"DoneOrders": {"int": -7}}}})",
         &DataSaver::GetOrdersDone, 0},
        {box(R"("ProductsNumber": -4)"), [&](DataSaver& saver) { return firstBox(saver).ProductsNumber; }, 0},
        {box(R"("Rotation": [3e38, 720.5, -1e30])"),
         [&](DataSaver& saver) {
             const glm::vec3 turn = firstBox(saver).Rotation;
             // Allows for any way of bringing an angle within a turn. Of 720.5 degrees, two whole
             // turns can go, leaving 0.5, which passes; left as it was, it would be 720 away and
             // fail. The comparison gives a bool, which becomes 1 to match the expected true.
             return std::max({std::abs(turn.x), std::abs(turn.y - 0.5f), std::abs(turn.z)}) <= DegreesPerTurn;
         },
         true},
        {list("Shelves", "ShelvesNumber", "Shelves", "Shelf_0",
              R"({"ShelfSaveTable": {"FurnitureIndex": -9, "Products": [{"productCount": -2}]}})"),
         [](DataSaver& saver) {
             const ShelfSaveTable shelf = saver.LoadShelves().at(0);
             // One sum checks both fields: raised to 0 they add up to 0, while the saved -9 and -2
             // would give -11.
             return shelf.FurnitureIndex + shelf.Products.at(0).productCount;
         },
         0},
        {list("GymMachines", "GymMachinesNumber", "GymMachines", "GymMachine_0",
              R"({"GymMachineSaveTable": {"UsesCountToBroke": -1, "UsesCountToDirty": 2147483647}})"),
         [](DataSaver& saver) { return saver.LoadGymMachines().at(0).UsesCountToDirty; }, MostCount},
        {list("StoreServices", "ActiveStoreServicesNumber", "ActiveStoreServicesList", "ActiveStoreService_0",
              R"({"ActiveStoreServiceSaveTable": {"ServiceID": "x", "Start": {"Day": -5}}})"),
         [](DataSaver& saver) { return saver.LoadActiveStoreServices().at(0).Start.Day; }, 0},
    };
    for (const WholeCase& test : cases) {
        SCOPED_TRACE(test.saved);
        RestartRuntime();
        engine::WriteFileDurably(save_slots::GetPath(0), test.saved);
        auto& saver = engine::CreateNode("Save").Add<DataSaver>();
        saver.LoadData(false);
        EXPECT_EQ(test.read(saver), test.expected);
    }

    // Limits hold for additions too, not only for loading. The count starts at MostCount, as the
    // case above shows, so a plain int addition of the largest int would overflow.
    RestartRuntime();
    engine::WriteFileDurably(save_slots::GetPath(0), player(R"("Checkouts": {"int": 2147483647})"));
    auto& saver = engine::CreateNode("Save").Add<DataSaver>();
    saver.LoadData(false);
    saver.IncreaseCheckouts(std::numeric_limits<int>::max());
    EXPECT_EQ(saver.GetCheckouts(), MostCount);
}

TEST(HighestLevelTest, IsTheLastThatTheMostCheckoutsPayFor) {
    const std::vector<LevelUpData> table{{5}, {10}, {20}};
    // The first row takes 5 of the 12 checkouts, and the 7 left don't cover the next row's 10.
    EXPECT_EQ(HighestLevel(table, 12), 1);
    EXPECT_EQ(HighestLevel(table, 100), 6);  // 35 for the rows, then 3 of the last.
    // With no rows to go by, each checkout counts as a level. A row that costs nothing gives the
    // same result below, where dividing by its cost would be impossible.
    EXPECT_EQ(HighestLevel({}, 100), 100);
    EXPECT_EQ(HighestLevel({{0}}, 100), 100);
}

// Four slots, of which only slot 0 can be used. The load has to turn down the others by what they
// are, since reading some of them would never end.
TEST_F(SaveValuesTest, ASlotThatIsNoRegularFileOrTooLargeIsPassedOverWithoutWaiting) {
    namespace fs = std::filesystem;
    const auto withDollars = [](int dollars) {
        return R"({"PlayerData": {"Player": {"Dollars": {"float": )" + std::to_string(dollars) + "}}}}";
    };
    engine::WriteFileDurably(save_slots::GetPath(0), withDollars(10));
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // here does.
    ASSERT_EQ(mkfifo(save_slots::GetPath(1).c_str(), 0644), 0);
    // The link leads to a device that yields zeros without end, so a read up to the end of the
    // file would not return.
    fs::create_symlink("/dev/zero", save_slots::GetPath(2));
    engine::WriteFileDurably(save_slots::GetPath(3), withDollars(13));
    // One byte over the limit. The file still begins with a valid save of 13 dollars, so reading
    // just its start would show up in the result.
    fs::resize_file(save_slots::GetPath(3), engine::MaxReadBytes + 1);
    // Names the oversized slot as the last one saved, so the load can't succeed by simply
    // following this preference.
    engine::Preferences().SetInt(std::string(save_slots::LastSaveIndexKey), 3);

    auto& saver = engine::CreateNode("Save").Add<DataSaver>();
    saver.LoadData(false);
    // 10 comes from slot 0; 13 would mean that slot 3 had been read after all.
    EXPECT_EQ(saver.GetDollars(), 10);
    for (const char* reason : {"not a regular file", "larger than"}) EXPECT_TRUE(WasLogged(reason)) << reason;
    TakeErrors();
}

// Adds nothing to ShopTest but a suite name. Its tests set their saved values before Start, which
// reads them.
class WildSaveTest : public tests::ShopTest {};

// Puts extreme values of both signs into money, time of day, deliveries, a price and an order at
// once, then plays for two seconds, so that they pass through the running game and not just the
// loader.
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

    // An upper bound rather than an exact value, because the wait has already been running down
    // for two seconds.
    EXPECT_LE(OrdersManager::Instance()->GetFirstOrder()->RemainingOrderTime(), LongestWaitSeconds);
    EXPECT_LE(Save().GetFuelDeliveryData().RemainTime, LongestWaitSeconds);
    Save().IncreaseDollars(Huge);
    EXPECT_EQ(Save().GetDollars(), MostDollars);
    // The second check reads the money back from the save, so the limit has to hold through
    // writing and loading as well.
    Restart();
    EXPECT_EQ(Save().GetDollars(), MostDollars);
}

/// A player's full station, as an earlier version saved it.
class SavedStationTest : public tests::ShopTest {
protected:
    // The save is read before any test body runs, so a test can change firstSave first and then
    // start the game from it.
    SavedStationTest() { firstSave = ReadSave(engine::ReadFile(TEST_DATA "/station_save.json").value()); }

    // Gives a reference into firstSave, so assigning to a field changes the save that the game
    // will start from.
    ShelfSaveTable& SavedShelf(int id) {
        return firstSave.Open<ShelfSaveTable>(keys::Shelves.entry, "Shelf_" + std::to_string(id));
    }
    CardboxSaveTable& SavedBox(int index) {
        return firstSave.Open<CardboxSaveTable>(keys::Cardboxes.entry, "Cardbox_" + std::to_string(index));
    }
};

// Shelves and boxes fare differently: the two far shelves are left out of the shop but stay in the
// save, while the two far boxes are still present, somewhere within the grounds.
TEST_F(SavedStationTest, PiecesAndBoxesSavedFarOffTheGroundsStayOutOfTheWorldAndPlayGoesOn) {
    constexpr float Far = 3e38f, Floor = 0, BoxHeight = 0.25f;
    // Long enough for a timed save to happen, so the second run starts from what the first one
    // wrote.
    constexpr double PastATimedSave = 40;
    const glm::vec3 farShelf{-Far, Floor, -Far};
    // Counts come from the save itself, so the test needs no change when the station's data does.
    // The cast avoids comparing signed with unsigned against size().
    const auto savedCount = [&](const keys::List& list) {
        return static_cast<std::size_t>(firstSave.Open<int>(list.countEntry, list.countKey));
    };
    const std::size_t cupboards = savedCount(keys::Shelves), boxes = savedCount(keys::Cardboxes);
    SavedShelf(3).FurniturePosition = farShelf;
    SavedShelf(5).FurniturePosition = {Far, Floor, Far};
    SavedBox(0).Position = {Far, BoxHeight, Far};
    SavedBox(1).Position = {-Far, BoxHeight, -Far};

    // The restart shows that saving without the two shelves neither drops them from the file nor
    // loses more pieces.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "restart");
        StartOrRestart(run);
        RunSeconds(PastATimedSave);
        EXPECT_EQ(Shop().GetCupboards().size(), cupboards - 2);
        EXPECT_EQ(Store().GetAllCardboxes().size(), boxes);
        for (const auto& cupboard : Shop().GetCupboards())
            EXPECT_TRUE(content::site::Grounds.Contains(cupboard->GetNode().Position()));
        for (const auto& box : Store().GetAllCardboxes())
            EXPECT_TRUE(content::site::Grounds.Contains(box->GetNode().Position()));
    }
    // Kept as it was, to be mended by hand.
    EXPECT_EQ(SaveOnDisk().Find<ShelfSaveTable>(keys::Shelves.entry, "Shelf_3")->FurniturePosition, farShelf);
    EXPECT_TRUE(WasLogged("Leaving out Shelf_3"));
    // The positions have to be dealt with before any body is placed, not caught later by physics.
    EXPECT_FALSE(WasLogged("beyond the reach of physics"));
}

// Limits each order to CartEntry::MostBoxes, whether it was read from the save or put together in
// the cart.
TEST_F(SavedStationTest, OrdersFromTheSaveOrTheCartBringNoMoreBoxesThanOneDeliveryCanHold) {
    const auto dueOrder = [](ProductType type, int id, int boxes) {
        CartEntry order;
        order.productType = type;
        order.productId = id;
        order.amount = boxes;
        return order;
    };
    const auto boxesOf = [](ProductType type) {
        // Counts through the getter as a projection, so no separate predicate is needed.
        return std::ranges::count(Store().GetAllCardboxes(), type, &CardboxGeneral::GetProductType);
    };
    // Every box of the station holds products.
    const int savedBoxes = firstSave.Open<int>(keys::Cardboxes.countEntry, keys::Cardboxes.countKey);
    // The first two orders are each cut to MostBoxes, and the one for -5 boxes brings none. The
    // two large ones differ in product type so that their boxes can be told apart when counted.
    SaveList(keys::Orders, {dueOrder(ProductType::StoreProduct, Crisps, std::numeric_limits<int>::max()),
                            dueOrder(ProductType::Furniture, RackKind, MostCount),
                            dueOrder(ProductType::StoreProduct, Cookies, -5)});
    Start();
    // Those that land do so in a few seconds, a wave at a time. The rest wait in their orders, as the yard by
    // the pad has no room for two hundred boxes beside those already there.
    RunSeconds(6);
    // Brings the saver up to date with the amounts still to come; without it LoadOrders would not
    // reflect the boxes that have landed.
    OrdersManager::Instance()->SaveData(true);
    const auto waiting = Save().LoadOrders();
    const auto waitingOf = [&](ProductType type) {
        int boxes = 0;
        for (const CartEntry& order : waiting) boxes += order.productType == type ? order.amount : 0;
        return boxes;
    };
    // Landed and waiting boxes are added together, so the result doesn't depend on how many waves
    // came down in the six seconds. The boxes already in the station count as StoreProduct, hence
    // savedBoxes on the other side.
    EXPECT_EQ(boxesOf(ProductType::StoreProduct) + waitingOf(ProductType::StoreProduct),
              savedBoxes + CartEntry::MostBoxes);
    EXPECT_EQ(boxesOf(ProductType::Furniture) + waitingOf(ProductType::Furniture), CartEntry::MostBoxes);

    // What is paid for is what comes, whether or not the game is closed before it does.
    ProductManager& shop = *ProductManager::Instance();
    shop.AddToCart(Product(Crisps), CartEntry::MostBoxes - 1);
    // Only one more box fits. Adding the full amount before limiting it would overflow an int.
    shop.AddToCart(Product(Crisps), std::numeric_limits<int>::max());
    EXPECT_EQ(shop.GetStoreCart()->GetProductsCount(), CartEntry::MostBoxes);
    // The price has to follow the boxes kept in the cart, not the number asked for.
    EXPECT_FLOAT_EQ(shop.GetStoreCart()->GetPrice(), CartEntry::MostBoxes * Product(Crisps)->GetBoxPrice());
}

// The saved level is the largest int, so adding one to it for display or for a new level would
// overflow unless it were brought down first.
TEST_F(WildSaveTest, AStoreLevelBeyondAnyThatCheckoutsReachShowsTheHighestAndGivesNoMoreLevels) {
    SetSaved(keys::StoreLevel, std::numeric_limits<int>::max());
    Start();
    // Taken after Start, so that only what the checkout does can make a difference.
    const float dollars = Save().GetDollars();
    Game().OnCheckoutCompleted(0, {}, false);

    // The highest level is worked out from the catalogue's own table, so changes to the table
    // don't break the test.
    const int highest = HighestLevel(content::TheCatalogue().levels, save_ranges::MostCount);
    // Levels are stored from 0 but shown from 1, hence the added one.
    EXPECT_EQ(MainUi().StoreLevel->label->Text(),
              base::Format("{0} {1}", Localized("UI_STORE_LEVEL"), highest + 1));
    // Unchanged money shows that the checkout paid no reward for a level.
    EXPECT_EQ(Save().GetDollars(), dollars);
}

}  // namespace
}  // namespace game
