/*
 * Plays whole days of business on a station with a high level and several licences, once run by
 * three hired workers and once with nobody serving until night. Each test opens the shop, then
 * advances the game a second at a time while the day lasts, topping up supplies before each step.
 * After nightfall the player does one chore after another until the station is empty, and only
 * then must the end of the day be on offer.
 */
#include "driver/chores_station.h"
#include "game/cars/client_car_spawner.h"
#include "game/clock/game_time_manager.h"
#include "game/fuel/fuel_orders_manager.h"
#include "game/shelving/shelf.h"
#include "game/shoppers/client_spawner.h"
#include "game/store_services/store_services_manager.h"
#include "game/support/station_test.h"
#include "game/wash/cleaning_fluid_orders_manager.h"
#include "game/workers/worker_manager.h"
#include "game/workers/worker_npc.h"

namespace tests {
namespace {

using namespace game;
using content::TheCatalogue;

/// A station with every pump, and a level high enough not to be reached again within a day.
class BusyDayTest : public StationTest {
protected:
    BusyDayTest() {
        SetSaved(keys::StoreLevel, 14);
        SetSaved(keys::Checkouts, 2);
        SetSaved(keys::FuelingHelp, 1);
        SetSaved(keys::FuelSupplyLicenses, std::vector{0, 1, 2});
        SetSaved(keys::GasPumpsUpgrades, std::vector{0, 1, 2, 3});
        StartInBusiness();
        for (FuelType& fuel : TheCatalogue().fuels) fuel.SetMyStorePrice(FuelPrice);
    }

    static bool IsDay() { return GameTimeManager::Instance()->CurrentDayState() == DayStateType::Day; }

    /// Keeps the shelf stocked and both kinds of truck coming.
    void KeepSupplied() {
        // Goods are added only once no cupboard part counts as full, and a truck is ordered only
        // while no order of its kind is pending, so calling this every second doesn't pile up
        // orders.
        if (Shop().GetFullCupboardParts().empty()) StockShelf(8);
        auto& fuel = *FuelOrdersManager::Instance();
        auto& fluid = *CleaningFluidOrdersManager::Instance();
        if (!fuel.FuelOrderData()) fuel.StartFuelOrder(TheCatalogue().fuelOrders.front());
        if (!fluid.CleaningFluidOrderData()) fluid.StartOrder(TheCatalogue().fluidOrders.back());
    }

    /// Passers-by aside.
    static bool IsDeserted() {
        // Inactive clients count too, so someone whose node is switched off still keeps the
        // station from being deserted.
        const engine::Scene& scene = engine::Scene::Current();
        const auto citizens = Shoppers().CitizenSpawner->GetNode().GetAllInChildren<StoreClient>();
        return scene.FindAll<StoreClient>(engine::Inactive::Include).size() == citizens.size() &&
               !scene.FindFirst<Vehicle>() && !scene.FindFirst<WorkerNPC>();
    }

    /// One chore, or a short wait when there is none.
    void ServeWhoeverWaits() {
        // Drivers come before the till. A seated player has to get up first, and a till held by a
        // worker is left to that worker.
        if (const Car car = driver::CarWaitingForHelp()) {
            if (Till().PlayerInCheckout()) Player().Perform(ActionType::LEAVE);
            driver::HelpDriver(Player(), *car);
        } else if (Till().CurrentClient() && !Till().IsOccupiedByWorker()) {
            ServeAtTill();
        } else {
            Player().Wait(0.5);
        }
    }

    void ServeUntilDeserted() {
        // The limit keeps a stuck station from hanging the test: 400 chores that were all waits
        // come to 200 seconds, after which the expectations below fail.
        for (int chore = 0; chore < 400 && !IsDeserted(); ++chore) ServeWhoeverWaits();
        EXPECT_TRUE(IsDeserted());
        EXPECT_TRUE(IsEndOfDayOffered());
    }
};

TEST_F(BusyDayTest, ThreeWorkersRunAWholeDayAloneAndGoHome) {
    for (int job = 0; job < 3; ++job) Hire(StoreServicesManager::ServicesIds[job]);
    int pumpHelps = 0, washHelps = 0, shoppers = 0, unpaid = 0, booked = Save().GetCheckouts();
    // Clients with a car are left out of the shopper count, while complaints are counted for both.
    Shoppers().OnClientFinished.Subscribe(nullptr, [&](StoreClient& client) {
        shoppers += !client.ClientCar();
        unpaid += Says(client, "CLIENT_INFO_0");
    });
    Traffic().OnClientFinished.Subscribe(nullptr, [&](const StoreClient& driver) {
        const ClientCar& car = *driver.ClientCar();
        pumpHelps += car.Visit().ClientNeedHelp && car.FueledFuelPrice > 0;
        washHelps += car.Visit().ClientNeedHelp && car.DidWashing;
    });
    OpenShop();
    while (IsDay()) {
        // Help is forced only in the first half of the day.
        const bool morning = GameTimeManager::Instance()->DayFraction() < 0.5f;
        Traffic().forceNeedFuelingHelp = Traffic().forceNeedWashingHelp = morning;
        KeepSupplied();
        RunSeconds(1);
    }
    EXPECT_GT(pumpHelps, 0);
    EXPECT_GT(washHelps, 0);
    EXPECT_GT(shoppers, 20);
    EXPECT_EQ(unpaid, 0);
    EXPECT_GT(Save().GetCheckouts() - booked, 35);
    EXPECT_FALSE(WasLogged("path found: False"));
    ServeUntilDeserted();
}

TEST_F(BusyDayTest, APlayerWhoTurnsUpOnlyAtNightfallCanStillClearTheStation) {
    OpenShop();
    while (IsDay()) {
        KeepSupplied();
        RunSeconds(1);
    }
    // Nobody has been served yet, so the day must not be over.
    EXPECT_FALSE(IsEndOfDayOffered());
    ServeUntilDeserted();
}

}  // namespace
}  // namespace tests
