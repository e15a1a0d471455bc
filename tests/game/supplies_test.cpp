/*
 * Plays fuel sales, pump upgrades and deliveries of fuel and cleaning fluid through the running
 * game. A test may first change the save, then starts the game, acts through the managers and
 * reads the outcome from pumps, cisterns, trucks or the saved data. A delivery runs from a
 * countdown to a truck on the road and on to the filling of the tank, and the tests wait for these
 * stages. Restarts in between show which part of that state had reached the disk.
 */
#include "engine/canvas/graphics.h"
#include "engine/navigation/nav_mesh.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_labels.h"
#include "game/fuel/fuel_orders_manager.h"
#include "game/fuel/fuel_supply_manager.h"
#include "game/fuel/tanker.h"
#include "game/fuel/tankers_manager.h"
#include "game/support/station_test.h"
#include "game/wash/cleaning_fluid_orders_manager.h"

namespace tests {
namespace {

using namespace game;
using content::TheCatalogue;
using testing::ElementsAre;

class SuppliesTest : public StationTest {
protected:
    static FuelOrdersManager& FuelOrders() { return *FuelOrdersManager::Instance(); }
    static CleaningFluidOrdersManager& FluidOrders() { return *CleaningFluidOrdersManager::Instance(); }
    // Finds the trucks for fuel and for cleaning fluid alike, so one delivery of each makes two.
    static auto Trucks() { return engine::Scene::Current().FindAll<Tanker>(); }

    static std::string Banner(int fuel) {
        return engine::Scene::Current().FindAll<FuelPriceBannerElement>().at(fuel)->fuelPriceLabel->Text();
    }
};

TEST_F(SuppliesTest, APumpServesOnlyAtAPriceBelowTwiceTheMarkets) {
    Start();
    EXPECT_EQ(Fuel().MyStorePrice(), Fuel().unitPrice);
    EXPECT_FALSE(Pump().IsAvailableForFueling());
    EXPECT_TRUE(Pump().noPriceInfo->IsActiveSelf());

    Fuel().SetMyStorePrice(2 * Fuel().MarketPrice);
    EXPECT_FALSE(Pump().IsAvailableForFueling());
    Fuel().SetMyStorePrice(4.5f);
    EXPECT_TRUE(Pump().IsAvailableForFueling());
    EXPECT_FALSE(Pump().noPriceInfo->IsActiveSelf());
    // The dim zeros are padding in front of the price. A fuel without a price shows nothing but
    // the dim digits.
    EXPECT_EQ(Banner(0), "<color=#88888811>00000</color>4.5");
    EXPECT_EQ(Banner(1), "<color=#88888811>00000.00</color>");
}

TEST_F(SuppliesTest, TheFirstLicenceIsOwnedWhateverTheSaveSaysAndFillsAreSavedInWholeUnits) {
    SetSaved(keys::FuelSupplyLicenses, std::vector<int>{});
    Start();
    EXPECT_THAT(CisternsManager::Instance()->GetActiveCisterns(), ElementsAre(&Cistern()));
    EXPECT_EQ(Cistern().FillAmount(), 500);

    // Passing true has the amount saved at once, so it survives the crash. The fraction is cut off
    // rather than rounded, as 123.75 would otherwise come back as 124.
    Cistern().SetFillAmount(123.75f, true);
    RestartAfterCrash();
    EXPECT_EQ(Cistern().FillAmount(), 123);
}

TEST_F(SuppliesTest, ALicenceBringsItsCisternAndAFreePumpAndAnUpgradeAnother) {
    StartInBusiness();
    std::vector<FuelType*> announced;
    int upgradesBought = 0;
    FuelSupplyManager::NewCisternUnlocked().Subscribe(nullptr,
                                                      [&](FuelType* fuel) { announced.push_back(fuel); });
    GasPumpsManager::GasPumpUpgrade().Subscribe(nullptr, [&] { ++upgradesBought; });
    // A pump that stands there cuts its place out of the navigation mesh, so no walkable point is
    // left within 0.2 of it.
    const auto isWalkable = [](const GasPump& pump) {
        return engine::navigation::NearestPoint(pump.GetNode().Position(), 0.2f).has_value();
    };
    EXPECT_TRUE(isWalkable(Pump(2)));

    TheCatalogue().fuelLicenses[1].Unlock();
    // Unlocking again must change nothing: the fuel is announced only once.
    TheCatalogue().fuelLicenses[1].Unlock();
    EXPECT_THAT(announced, ElementsAre(&Fuel(1)));
    EXPECT_THAT(Pumps().GetActiveGasPumps(), ElementsAre(&Pump(0), &Pump(2)));
    EXPECT_TRUE(Pump(2).noPriceInfo->IsActiveSelf());
    EXPECT_FALSE(isWalkable(Pump(2)));
    // The pump that comes with the licence is not a bought upgrade and must not raise that event.
    EXPECT_EQ(upgradesBought, 0);

    const GasPumpUpgrade& second = TheCatalogue().pumpUpgrades[1];
    EXPECT_FALSE(second.IsAvailableToBuy());
    while (Save().GetStoreLevel() < second.RequiredStoreLevel) Save().IncreaseStoreLevel();
    EXPECT_TRUE(second.IsAvailableToBuy());
    Pumps().UnlockUpgrade(second, true);
    EXPECT_EQ(upgradesBought, 1);
    // Pump 2 is free too, but its fuel has no price yet, so it cannot be the target.
    EXPECT_EQ(Traffic().GetTargetGasPump(), &Pump(1)) << "The best free pump of a priced fuel";

    RestartAfterCrash();
    EXPECT_THAT(Pumps().GetActiveGasPumps(), ElementsAre(&Pump(0), &Pump(1), &Pump(2)));
}

TEST_F(SuppliesTest, WithoutAFirstPumpEachPumpWarnsOfItsOwnPrice) {
    SetSaved(keys::GasPumpsUpgrades, std::vector{0, 1});
    Start();
    Pump(0).GetNode().SetActive(false);
    // The sign is switched off by hand so that only the update caused by the new fill amount can
    // bring it back. That update must reach this pump although the first one is inactive.
    Pump(1).SetNoPriceInfoActive(false);
    Cistern().SetFillAmount(0, false);
    EXPECT_TRUE(Pump(1).noPriceInfo->IsActiveSelf());
    // The missing price takes precedence over the empty cistern.
    EXPECT_FALSE(Pump(1).lowFuelInfo->IsActiveSelf());
}

TEST_F(SuppliesTest, TheFirstTankerComesAtOnceFillsTheCisternUpToTheBrimAndLeaves) {
    Start();
    const FuelOrderData& order = TheCatalogue().fuelOrders[0];
    // Leaves room for only half of the delivery: an order of 100 would find space for 50. The rest
    // must not push the cistern over its capacity.
    Cistern().SetFillAmount(Cistern().Capacity() - order.capacity / 2, true);
    FuelOrders().StartFuelOrder(order);
    EXPECT_THAT(FuelOrders().RemainTime(), testing::AnyOf(5, 6));
    Await("the tanker unloads", [] { return Cistern().IsFilling(); });
    EXPECT_TRUE(TankersManager::Instance()->HasAnyTankerIncomingOrTankingCisternWithFuelType(&Fuel()));
    RunSeconds(Cistern().fillDuration / 2);
    EXPECT_NEAR(Cistern().progressBar->FillAmount(), 0.5, 0.01);

    Await("the delivery is done", [] { return !FuelOrders().TankerOnRoad(); }, 5.1);
    EXPECT_EQ(Cistern().FillAmount(), Cistern().Capacity());
    EXPECT_FALSE(TankersManager::Instance()->HasAnyTankerIncomingOrTankingCistern());
    Await("the tanker is gone", [] { return Trucks().empty(); });

    FuelOrders().StartFuelOrder(order);
    // Only the first order has the short wait; this one takes at least its regular minimum.
    EXPECT_GE(FuelOrders().RemainTime(), order.minDeliveryTime);
}

TEST_F(SuppliesTest, OrdersSurviveCrashesAtEveryStageAndAreDeliveredOnce) {
    // With one order already counted, the short first delivery does not apply. The count must end
    // at 2.
    SetSaved(keys::FuelOrders, 1);
    Start();
    const float fuel = TheCatalogue().fuelOrders[1].capacity, fluid = TheCatalogue().fluidOrders[1].capacity;
    FuelOrders().StartFuelOrder(TheCatalogue().fuelOrders[1]);
    FluidOrders().StartOrder(TheCatalogue().fluidOrders[1]);
    RunSeconds(15);
    const float fuelWait = FuelOrders().RemainTime(), fluidWait = FluidOrders().RemainTime();
    RestartAfterCrash();
    // The saved countdown is a few seconds older than the running one, so a crash puts about 5
    // seconds back on the wait.
    EXPECT_NEAR(FuelOrders().RemainTime(), fuelWait + 5, 1);
    EXPECT_NEAR(FluidOrders().RemainTime(), fluidWait + 5, 1);

    // The second tap must not send another truck for the same order.
    for (int tap = 0; tap < 2; ++tap) {
        FuelOrders().SpeedupCurrentOrder();
        FluidOrders().SpeedupCurrentOrder();
    }
    ASSERT_EQ(Trucks().size(), 2u);
    Await("a truck unloads", [] { return Cistern().IsFilling(); });
    // This crash comes in the middle of unloading. Both trucks must return and finish, yet each
    // tank may be filled only once.
    RestartAfterCrash();
    EXPECT_EQ(Trucks().size(), 2u);
    Await("both have gone", [] { return Trucks().empty(); }, 90);

    // No order is open any more, so speeding up must not repeat the delivery.
    FuelOrders().SpeedupCurrentOrder();
    RestartAfterCrash();
    EXPECT_THAT(Trucks(), testing::IsEmpty());
    EXPECT_EQ(Cistern().FillAmount(), 500 + fuel);
    EXPECT_EQ(Fluid(), fluid);
    EXPECT_EQ(Save().GetFuelOrders(), 2);
}

TEST_F(SuppliesTest, ASavedOrderThatNoLongerExistsIsDropped) {
    Start();
    // A save can hold an order in two ways: still waiting, here with 30 seconds left, or already
    // on the road with none left. Both must be cleared to the id -1.
    for (const bool onRoad : {false, true}) {
        Save().SaveFuelDeliveryData(999, onRoad ? 0 : 30, onRoad);
        Save().SaveCleaningFluidDeliveryData(999, onRoad ? 0 : 30, onRoad);
        RestartAfterCrash();
        EXPECT_THAT(Trucks(), testing::IsEmpty());
        EXPECT_FALSE(FuelOrders().HasActiveOrder() || FuelOrders().TankerOnRoad());
        EXPECT_EQ(Save().GetFuelDeliveryData().IncomingDeliveryOrderId, -1);
        EXPECT_EQ(Save().GetCleaningFluidDeliveryData().IncomingDeliveryOrderId, -1);
    }
}

}  // namespace
}  // namespace tests
