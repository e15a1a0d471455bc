/*
 * Plays visits to a fuel pump from the arriving car to the payment, in simulated time. A test
 * typically readies price and stock, sends a car with a chosen kind of driver, waits for a state
 * or a remark, and lets the car leave. Results are read back from the cistern, the takings, the
 * saved counters, the meter and the help lamps. Cars and drivers are held through handles that
 * test false once their object is gone, so a driver's remark has to be checked before the
 * departure is awaited.
 */
#include "driver/chores_recovery.h"
#include "driver/chores_station.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline.h"
#include "game/cars/client_car_spawner.h"
#include "game/cars/clients_help_need_indicator.h"
#include "game/checkout/payment_object.h"
#include "game/fuel/fuel_labels.h"
#include "game/fuel/fueling_minigame_manager.h"
#include "game/manager/game_manager.h"
#include "game/player/player_manager.h"
#include "game/support/station_test.h"
#include "game/wash/washing_stations_manager.h"

namespace tests {
namespace {

using namespace game;

class PumpTest : public StationTest {
protected:
    static FuelingMinigameManager& Meter() { return *FuelingMinigameManager::Instance(); }

    /// Whether the lamp shows that colour within one blink.
    bool LampShows(engine::Color ClientsHelpNeedIndicator::* color,
                   HelpTypes lampFor = HelpTypes::WithFueling) {
        for (const auto& lamp : engine::Scene::Current().FindAll<ClientsHelpNeedIndicator>()) {
            if (lamp->helpType != lampFor) continue;
            // The lamp blinks, so a single look could miss the colour; 1.1 seconds are watched
            // instead. A false result means that the colour did not appear in all that time. The
            // first lamp of the wanted type decides.
            return RunUntil([&] { return lamp->renderer->Materials()[0]->color == (*lamp).*color; }, 1.1);
        }
        // Without this failure a missing lamp would satisfy the tests that expect a colour not to
        // show.
        ADD_FAILURE() << "No lamp for help type " << static_cast<int>(lampFor);
        return false;
    }
};

TEST_F(PumpTest, ADriverFuelsAlonePaysAtTheTillAndLeavesNothingBehind) {
    StartInBusiness();
    OpenShop();
    Traffic().forceOnlyGasFueling = true;
    // Two frames with the shop open are enough for a car to be assigned to the pump, and closing
    // it then keeps this visit apart from later customers.
    RunFrames(2);
    Shop().Close();
    const Car car = Pump().ClientCar();
    const Client driver = car->StoreClient();
    Await("the driver is at the till", [&] { return driver->WhileCheckout(); });
    const float units = car->FueledFuelAmount;
    EXPECT_THAT(units, testing::AllOf(testing::Ge(6), testing::Le(19)));
    // Compared exactly, because the cistern has to lose just what the car received: 12 units would
    // leave 488 of the 500.
    EXPECT_EQ(Cistern().FillAmount(), 500 - units);

    ServeAtTill();
    EXPECT_NEAR(Takings(), units * FuelPrice, 0.005);
    EXPECT_EQ(Save().GetFuelingWithoutHelp(), 1);
    Await("car and driver are gone", [&] { return !car && !driver; });
    EXPECT_TRUE(Pump().IsAvailableForFueling());
}

TEST_F(PumpTest, ALowCisternGivesItsWholeUnitsAndThenTurnsDriversAway) {
    StartInBusiness();
    // Of 3.7 units only the 3 whole ones are given out. The 0.7 left is less than a unit, so the
    // next driver is turned away although the cistern is not empty.
    Cistern().SetFillAmount(3.7f, true);
    const Car lucky = SendToPump(Driver::HelpsItself);
    Await("the driver has fueled", [&] { return lucky->FueledFuelAmount > 0; });
    EXPECT_EQ(lucky->FueledFuelAmount, 3);
    EXPECT_TRUE(Pump().lowFuelInfo->IsActiveSelf());
    EXPECT_TRUE(LampShows(&ClientsHelpNeedIndicator::suppliesLeftColor));
    ServeAtTill();

    // The complaint is awaited before the departure, because the driver who makes it disappears
    // with the car.
    const auto expectTurnedAway = [&](Driver driver) {
        const Car car = SendToPump(driver);
        Await("the complaint", [&] { return Says(car->StoreClient(), "CLIENT_INFO_EMPTY_GAS_PUMP"); });
        AwaitDeparture(car);
    };
    expectTurnedAway(Driver::HelpsItself);
    Cistern().SetFillAmount(0, true);
    expectTurnedAway(Driver::WantsHelp);

    Cistern().SetFillAmount(100, true);
    // With 100 units in stock again, hiding the fuel's label at the pump is by itself enough to
    // send a driver away.
    Pump().fuelTypeLabels.front()->GetNode().SetActive(false);
    expectTurnedAway(Driver::HelpsItself);
    // Only the first driver counts and pays, so the three who were turned away leave neither a
    // sale nor an entry in the statistics.
    EXPECT_EQ(Save().GetFuelingWithoutHelp(), 1);
    EXPECT_NEAR(Takings(), 3 * FuelPrice, 0.005);
}

TEST_F(PumpTest, ThePlayerFuelsEveryKindOfCarByHand) {
    SetSaved(keys::StoreLevel, 10);
    StartInBusiness();
    float expectedTakings = 0;
    // The loop runs over a copy, because its body replaces the spawner's list and would otherwise
    // invalidate the iteration. A list of one template then leaves the spawner no other kind to
    // send.
    for (const auto& kind : std::vector(Traffic().ClientCarSpawner->carsTemplates)) {
        Traffic().ClientCarSpawner->carsTemplates = {kind};
        const Car car = SendToPump(Driver::WantsHelp);
        AwaitHelpRequest(car);
        EXPECT_TRUE(LampShows(&ClientsHelpNeedIndicator::enabledColor));
        const float stock = Cistern().FillAmount();

        driver::PlugPistolIn(Player(), *car);
        driver::FillUp(Player());
        EXPECT_TRUE(Says(car->StoreClient(), "CLIENT_INFO_THANKS_FOR_FUELING"));
        // The meter still holds the amount of the finished fueling, so the stock has to have
        // fallen by exactly that.
        EXPECT_EQ(Cistern().FillAmount(), stock - Meter().FueledAmount());
        EXPECT_FALSE(LampShows(&ClientsHelpNeedIndicator::enabledColor));

        driver::TakeCashFromDriver(Player(), *car);
        expectedTakings += Meter().GetFueledAmountPrice();
        EXPECT_NEAR(Takings(), expectedTakings, 0.03);
        AwaitDeparture(car);
    }
    // One help is counted per car, for the five kinds in the template list.
    EXPECT_EQ(Save().GetFuelingHelp(), 5);
    EXPECT_FALSE(PlayerManager::Instance()->PlayerObject()->CurrentTool());
}

TEST_F(PumpTest, AHelpedDriverPaysOnceAndNeverMuchMoreThanAskedFor) {
    // Sums of money against a wish for 40. A slight excess of 0.4 is thanked for and paid in full,
    // 48 earns a remark and only 40, and 32 is paid as it is. With 0 nothing is owed.
    const struct {
        float done;
        float paid;
        const char* remark;
    } cases[] = {{40.4f, 40.4f, "CLIENT_INFO_THANKS_FOR_FUELING"},
                 {48, 40, "CLIENT_INFO_THANKS_FOR_FUELING_BUT_TOO_MUCH_AMOUNT"},
                 {32, 32, "CLIENT_INFO_THANKS_FOR_FUELING_BUT_TOO_LOW_AMOUNT"},
                 {0, 0, "CLIENT_INFO_THANKS_FOR_FUELING_BUT_TOO_LOW_AMOUNT"}};
    StartInBusiness();
    for (const auto& [done, paid, remark] : cases) {
        SCOPED_TRACE(done);
        const float takings = Takings(), stock = Cistern().FillAmount();
        const Car car = SendToPump(Driver::WantsHelp);
        AwaitHelpRequest(car);
        car->OnPlayerHelpFuelingComplete({10, done / FuelPrice, 40, done});
        EXPECT_TRUE(Says(car->StoreClient(), remark));
        RunSeconds(2.1);
        // A driver who got no fuel may hold out no cash. Where there is some, the second
        // interaction must not bring in the money again.
        if (const auto cash = car->StoreClient()->PaymentObject()) {
            cash->OnInteraction(true);
            cash->OnInteraction(true);
        }
        AwaitDeparture(car);
        EXPECT_NEAR(Takings() - takings, paid, 0.001);
        // The stock falls by what was pumped, not by what was paid: with 48 done, the 8 that the
        // driver refuses to pay for are gone from the cistern too.
        EXPECT_FLOAT_EQ(Cistern().FillAmount(), stock - done / FuelPrice);
    }
}

TEST_F(PumpTest, CashThatALevelUpKeptThePlayerFromTakingIsTakenOnceThePlayIsBack) {
    StartInBusiness();
    const Car car = SendToPump(Driver::WantsHelp);
    AwaitHelpRequest(car);
    driver::PlugPistolIn(Player(), *car);
    driver::FillUp(Player());
    // A sale elsewhere raises the level just as the driver reaches for the cash.
    GameManager& game = *GameManager::Instance();
    // With 1 as the only threshold, the single point added next is enough to raise the level.
    game.levelUpDatas = {{1}};
    game.AddExp(1);
    EXPECT_THROW(driver::TakeCashFromDriver(Player(), *car), driver::Stuck);
    driver::GetBackToPlay(Player());
    // Once fueled, the car is no longer listed as waiting for help, so the cash has to be found
    // through the car that holds it out.
    ASSERT_TRUE(driver::CarsWaitingForHelp().empty());

    ASSERT_EQ(driver::CarWithCashHeldOut(), car);
    EXPECT_TRUE(driver::TakeHeldOutCash(Player()));
    EXPECT_NEAR(Takings(), Meter().GetFueledAmountPrice(), 0.03);
    AwaitDeparture(car);
    // The cash is gone after the first taking, so a second attempt reports that there was nothing
    // to take.
    EXPECT_FALSE(driver::TakeHeldOutCash(Player()));
}

TEST_F(PumpTest, TheMeterPausesOnceAtTheTargetAndStopsTenUnitsLater) {
    StartInBusiness();
    // At a price of 3 the wish for 40 comes to 40 / 3 = 13.333, which the meter rounds to 13.33
    // units.
    Fuel().SetMyStorePrice(3);
    Cistern().SetFillAmount(5, false);
    int finishes = 0, refusals = 0, pausedFrames = 0;
    Meter().OnExcededMaxAmount.Subscribe(nullptr, [&] { ++refusals; });
    Meter().StartNew(*SendToPump(Driver::WantsHelp), Fuel(), [&](const FuelingResult&) { ++finishes; });
    EXPECT_EQ(Meter().TargetFuelPrice(), 40);
    EXPECT_FLOAT_EQ(Meter().TargetFuelAmount(), 13.33f);

    std::vector<float> flows;
    while (refusals == 0) {
        RunFrames();
        const float before = Meter().FueledAmount();
        Meter().HandleHoldFuel(1);
        // The flow of this frame as a whole percentage of full speed. Rounding absorbs the float
        // noise, so equal steps compare equal.
        const float flow =
            std::round(100 * (Meter().FueledAmount() - before) / FrameSeconds / Meter().fuelingSpeed);
        // Only changes are noted, which reduces many frames to the list of speeds passed through.
        if (flows.empty() || flows.back() != flow) flows.push_back(flow);
        // A frame without flow counts as pause only before the refusal; the last frame also stands
        // still, but because the limit is reached.
        pausedFrames += flow == 0 && refusals == 0;
    }
    // The flow slows down towards the target, stops there once, and picks up again in the same
    // steps until the limit ends it. That limit lies 10 above the target, at 13.33 + 10 = 23.33.
    EXPECT_THAT(flows, testing::ElementsAre(100, 50, 25, 10, 0, 10, 25, 50, 100, 0));
    EXPECT_NEAR(pausedFrames * FrameSeconds, 0.3, 0.02);
    EXPECT_NEAR(Meter().FueledAmount(), 23.33, 0.1);

    // Finishing twice must report the result once, or the driver would be served twice for one
    // fueling.
    Meter().FinishFueling();
    Meter().FinishFueling();
    EXPECT_EQ(finishes, 1);
}

TEST_F(PumpTest, ADriverGivesUpAfterTwoMinutesButNotWhileThePistolIsOut) {
    StartInBusiness();
    const Car car = SendToPump(Driver::WantsHelp);
    AwaitHelpRequest(car);
    // After 110 seconds the two minutes are not yet up. The pistol then stays out for 20 more, so
    // at 130 seconds the driver would have given up but for it.
    RunSeconds(110);
    Player().Use(Pump());
    RunSeconds(20);
    ASSERT_TRUE(car->IsWaitingForHelp);

    // Using the pump again puts the pistol back. The time is already over, so the driver gives up
    // within about 3 seconds instead of getting a fresh two minutes.
    Player().Use(Pump());
    EXPECT_FALSE(PlayerManager::Instance()->PlayerObject()->CurrentTool());
    Await(
        "the driver gives up",
        [&] { return Says(car->StoreClient(), "CLIENT_INFO_WAIT_FOR_FUELING_HELP_TOO_MUCH_TIME"); }, 3.1);
    EXPECT_EQ(Pumps().GetClientsHelpNeededCountTotal(), 0);
    EXPECT_FALSE(Pump().CanInteract);
    AwaitDeparture(car);
}

TEST_F(PumpTest, TheSixthDriverWaitsForAPlayerWhoHasNeverHelped) {
    // Five drivers have already helped themselves and no help is on record, which makes even a
    // driver sent to help itself ask for it.
    SetSaved(keys::FuelingWithoutHelp, 5);
    StartInBusiness();
    const Car car = SendToPump(Driver::HelpsItself);
    AwaitHelpRequest(car);
    // Longer than the two minutes after which other drivers give up.
    RunSeconds(130);
    EXPECT_TRUE(Pump().HasWaitingClientForHelp());
}

TEST_F(PumpTest, OneMoreCarLinesUpBehindABusyPumpAndMovesUpInTurn) {
    Start();
    EXPECT_FALSE(Traffic().GenerateNewClient()) << "No car comes to a pump without a price";
    Fuel().SetMyStorePrice(FuelPrice);
    const Car first = SendToPump(Driver::WantsHelp);
    AwaitHelpRequest(first);
    // One car may queue behind the one at the pump; the call after this has to refuse a third.
    ASSERT_TRUE(Traffic().GenerateNewClient());
    EXPECT_FALSE(Traffic().GenerateNewClient());
    const Car second = Traffic().ClientCarSpawner->ClientCars().back();
    EXPECT_EQ(Pump().ClientCar(), first);
    EXPECT_NE(first->bodyRenderer->Materials()[0], second->bodyRenderer->Materials()[0]);

    RunSeconds(25);
    // The second car stands close behind the first without running into it.
    EXPECT_THAT(glm::distance(first->GetNode().Position(), second->GetNode().Position()),
                testing::AllOf(testing::Gt(4.5), testing::Lt(7)));
    first->OnPlayerHelpFuelingComplete({});
    Await("the second driver has fueled", [&] { return second->FueledFuelAmount > 0; }, 20);
}

TEST_F(PumpTest, CarsThatMeetHeadOnDoNotWaitForEachOtherForEver) {
    StartInBusiness();
    const Car cars[] = {SendToPump(Driver::HelpsItself), SendToPump(Driver::HelpsItself)};
    for (const int index : {0, 1}) {
        // The first car goes from x = -10 to 200 and the second from 10 to -200, both along z =
        // -31, so they drive straight at each other.
        const engine::Vec3 start{index == 0 ? -10 : 10, 0, -31};
        cars[index]->SetFollowedPath(engine::CreateNode("Route").Add<engine::Spline>(
            std::vector{start, start * engine::Vec3(-20, 1, 1)}));
    }
    RunSeconds(8);
    EXPECT_GT(cars[0]->GetNode().Position().x, 10);
    EXPECT_LT(cars[1]->GetNode().Position().x, -10);
}

TEST_F(PumpTest, ACarMovesThePlayerAsideInsteadOfParkingOnThem) {
    StartInBusiness();
    Player().WalkTo(Pump().OutSpline->PoseAt(0).position);
    const Car car = SendToPump(Driver::WantsHelp);
    AwaitHelpRequest(car);
    const engine::Vec3 feet = PlayerManager::Instance()->PlayerObject()->GetNode().Position();
    // In the car's own space x runs sideways, so more than 1 either way puts the player beside the
    // car rather than under it.
    EXPECT_GT(std::abs(car->GetNode().ToLocal(feet).x), 1);
    driver::HelpDriver(Player(), *car);
}

TEST_F(PumpTest, ADriverWhoFindsNoPathTriesAgain) {
    StartInBusiness();
    Cistern().SetFillAmount(0, false);
    // Lifting the spot by 50 puts it out of reach for a while; its old local position is restored
    // so that a later try can succeed.
    const auto blockFor = [&](engine::Node& spot, double seconds) {
        const engine::Vec3 position = spot.LocalPosition();
        spot.SetLocalPosition({0, 50, 0});
        RunSeconds(seconds);
        spot.SetLocalPosition(position);
    };
    const Car car = SendToPump(Driver::HelpsItself);
    blockFor(*Pump().NpcUsePosition, 20);
    // The driver chooses a fuel only at the pump, so an unset type shows that the walk there has
    // not succeeded yet.
    EXPECT_EQ(car->WantedFuelType, nullptr);
    Await("the driver is at the pump", [&] { return car->WantedFuelType != nullptr; }, 5);

    blockFor(*car->getInOutPoint, 10);
    EXPECT_TRUE(Pump().IsOccupied());
    AwaitDeparture(car);
}

TEST_F(PumpTest, DriversAskForHelpFromTheSecondLevelOn) {
    Start();
    // Estimates the chance from 2000 draws. For a chance of 0.3 the standard deviation is about
    // 0.01, so a tolerance of 0.04 leaves room for ordinary scatter.
    const auto share = [](HelpTypes type) {
        constexpr int Draws = 2000;
        int asking = 0;
        for (int draw = 0; draw < Draws; ++draw) asking += Traffic().GetClientNeedHelp(type);
        return static_cast<double>(asking) / Draws;
    };
    EXPECT_EQ(share(HelpTypes::WithFueling), 0);
    Save().IncreaseStoreLevel();
    EXPECT_NEAR(share(HelpTypes::WithFueling), 0.3, 0.04);
    EXPECT_NEAR(share(HelpTypes::WithWashing), 0.4, 0.04);

    // With two drivers already waiting at the pumps nobody else asks for help, not even at the
    // wash.
    for (int car = 0; car < 2; ++car) {
        Pumps().AddClientToHelpNeeded(*SendToPump(Driver::WantsHelp), HelpTypes::WithFueling);
    }
    EXPECT_EQ(share(HelpTypes::WithWashing), 0);
}

TEST_F(PumpTest, TheWashLampWarnsOfLowFluidOnceTheMachineHasWashedButADriverComesFirst) {
    using enum HelpTypes;
    StartInBusiness();
    WashingStationsManager& stock = *WashingStationsManager::Instance();
    stock.DecreaseCleaningFluidAmount(WashingStationsManager::WashFluid, StartingFluid - 1);
    EXPECT_FALSE(LampShows(&ClientsHelpNeedIndicator::suppliesLeftColor, WithWashing));

    Save().IncreaseWashingWithoutHelp();
    // Adding 0 leaves the stock low, but takes the manager through a change of stock now that the
    // saved count of washes has grown.
    stock.IncreaseCleaningFluidAmount(WashingStationsManager::WashFluid, 0);
    EXPECT_TRUE(LampShows(&ClientsHelpNeedIndicator::suppliesLeftColor, WithWashing));
    EXPECT_FALSE(LampShows(&ClientsHelpNeedIndicator::suppliesLeftColor, WithFueling));

    const Car car = SendToWash(Driver::WantsHelp);
    AwaitHelpRequest(car);
    EXPECT_TRUE(LampShows(&ClientsHelpNeedIndicator::enabledColor, WithWashing));
    EXPECT_FALSE(LampShows(&ClientsHelpNeedIndicator::suppliesLeftColor, WithWashing));
    // The limit of 125 seconds leaves a little over the two minutes a driver waits; the low stock
    // then shows on the lamp again.
    Await("the driver gives up", [] { return Pumps().GetClientsHelpNeededCount(WithWashing) == 0; }, 125);
    EXPECT_TRUE(LampShows(&ClientsHelpNeedIndicator::suppliesLeftColor, WithWashing));
}

}  // namespace
}  // namespace tests
