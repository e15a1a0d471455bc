/*
 * Hires workers and checks what they do at the till, the pumps and the wash, how they go home at
 * night and come back, and how services are priced, saved and shown in the computer. Most tests
 * start the business, hire, send clients and compare Takings with the bills. Those about the way
 * home put boxes or a wall in the worker's path and then let night fall. A ref to a worker turns
 * empty once the worker is gone, and the waits rely on that.
 */
#include <ranges>

#include "content/site_plan.h"
#include "driver/chores_station.h"
#include "engine/canvas/graphics.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/boxes/cardbox_general.h"
#include "game/checkout/payment_object.h"
#include "game/checkout/shop_product.h"
#include "game/clock/game_time_manager.h"
#include "game/environment/environment.h"
#include "game/interaction/interaction_system.h"
#include "game/manager/game_manager.h"
#include "game/shelving/shelf.h"
#include "game/store_services/store_services_manager.h"
#include "game/store_services/store_services_view.h"
#include "game/store_services/worker_service.h"
#include "game/support/station_test.h"
#include "game/workers/npc_name_generator.h"
#include "game/workers/worker_npc.h"

namespace tests {
namespace {

using namespace game;

// The names depend on the order of ServicesIds: if that order changes, these four must change with
// it.
constexpr std::string_view CarWasher = StoreServicesManager::ServicesIds[0];
constexpr std::string_view Cashier = StoreServicesManager::ServicesIds[1];
constexpr std::string_view Attendant = StoreServicesManager::ServicesIds[2];
constexpr std::string_view MoveBoxes = StoreServicesManager::ServicesIds[3];
/// Metres a second: the walk home from the till takes longer than a minute.
constexpr float SlowWalk = 0.2f;
// In seconds, and longer than the minute after which a worker who gets nowhere is taken away. At
// the slow pace it covers 18 metres.
constexpr double LongWalkHome = 90;
constexpr float ArrivalDistance = 0.2f;

class WorkersTest : public StationTest {
protected:
    static StoreServicesManager& Services() { return *StoreServicesManager::Instance(); }
    // Searches the scene anew at each call, so a list kept from before does not show who has come
    // or gone since.
    static auto Workers() { return engine::Scene::Current().FindAll<WorkerNPC>(); }

    // Watches the newest worker, so one must already be there, and the one awaited must have come
    // last.
    void AwaitWorkerAt(const engine::Node& post) {
        Await("the worker is at the post",
              [&] { return glm::distance(Workers().back()->GetNode().Position(), post.Position()) < 0.2f; });
    }

    void OpenServicesTab() {
        GameManager::Instance()->OpenComputer();
        Player().Click("ServicesTab");
        Player().Wait(0.3);
    }

    // For tests with no other worker, since it waits for the newest one and returns the first.
    WorkerNPC& HireCashier() {
        Hire(Cashier);
        AwaitWorkerAt(*Till().PlayerPosition);
        return *Workers().front();
    }

    /// A block over the till like the furniture that shoppers were walled in by: it takes the worker off the
    /// walking map.
    engine::Node& WallIn(const WorkerNPC& worker) {
        engine::Node& wall = engine::CreateNode("Wall");
        wall.SetPosition(worker.GetNode().Position());
        wall.Add<engine::BoxCollider>(engine::Vec3(16, 6, 16));
        // The wall blocks the way only once the walking map has been rebuilt. The same goes for
        // taking it down: the map must be rebuilt after that too.
        Shop().UpdateNavmesh();
        return wall;
    }

    /// Ends the test unless the worker gets to where workers come from within that time.
    void AwaitHome(const engine::Ref<WorkerNPC>& worker, double limitSeconds) {
        // The worker cannot be asked where it was once it is gone, so its place is noted at each
        // check while it exists.
        engine::Vec3 lastSeen = worker->GetNode().Position();
        Await(
            "the worker is home",
            [&] {
                if (worker) lastSeen = worker->GetNode().Position();
                return !worker;
            },
            limitSeconds);
        // Measures to the nearest of the places workers come from. One that was taken away halfway
        // also ends the wait above, but fails here.
        const auto distanceHome = [&](engine::Vec3 home) { return glm::distance(lastSeen, home); };
        EXPECT_LT(std::ranges::min(content::site::WorkerSpawns | std::views::transform(distanceHome)),
                  ArrivalDistance);
    }

    /// Along the last stretch of the way home, which crosses the lot, level.
    static engine::Vec3 LastHeadingHome(const WorkerNPC& worker) {
        const engine::Vec3 home = content::site::WorkerSpawns[0];
        const engine::NavPath way = worker.GetNode().Get<engine::NavAgent>()->CalculatePath(home);
        // The second corner from the end is read next, so a way needs two at least.
        EXPECT_GE(way.corners.size(), 2u);
        const engine::Vec3 before = way.corners.at(way.corners.size() - 2);
        // Drops the height before scaling to length 1: a stretch of (3, 0.5, 4) becomes (3, 0, 4)
        // and then (0.6, 0, 0.8).
        return glm::normalize((home - before) * engine::Vec3(1, 0, 1));
    }

    /// Sends the worker home at nightfall through the boxes, and checks them at every frame of the walk and
    /// once they have come to rest.
    void WalkHome(const engine::Ref<WorkerNPC>& worker, const Boxes& boxes,
                  int landingFrames = SinkWatch::LandingFrames) {
        // Gives the boxes time to settle, so that whatever is sunk later comes from the walk.
        RunSeconds(3);
        // A failure here leaves only this helper. The test that called it goes on.
        ASSERT_EQ(SunkBoxes(boxes), 0) << "the boxes should lie clear of everything before the walk";
        SkipToNight();
        SinkWatch watch(boxes, landingFrames);
        Await("the worker is home", [&] {
            // Looks from within the condition because Await asks it again and again while the game
            // runs. A check after the walk would miss boxes that were sunk only for a while.
            watch.Look();
            return !worker;
        });
        // Boxes pushed at the end of the walk may still be moving, so they get time to come to
        // rest before the last two checks.
        RunSeconds(3);
        EXPECT_EQ(watch.Lasting(), 0);
        EXPECT_EQ(SunkBoxes(boxes), 0);
        EXPECT_EQ(HangingBoxes(boxes), 0);
    }

    /// A block of boxes three wide, three deep and two high, across the way at `place`.
    static Boxes PileBoxes(engine::Vec3 place) {
        constexpr float Pitch = 0.55f;
        Boxes boxes;
        ProductData& product = content::TheCatalogue().products.front();
        for (int i = 0; i < 18; ++i) {
            CardboxGeneral& box = Environment::Instance()->SpawnSingleCardbox(&product);
            // The remainder by 3 gives the column, the thirds give the row and the ninths the
            // layer. Box 14 has column 1, row 0 and layer 1, so it lies 0.55 to the side of the
            // middle and 0.31 up.
            const engine::Vec3 offset(static_cast<float>(i % 3 - 1), 0, static_cast<float>(i / 3 % 3 - 1));
            box.GetNode().SetPosition(place + offset * Pitch + engine::Vec3(0, 0.01f + 0.3f * (i / 9), 0));
            boxes.emplace_back(box);
        }
        return boxes;
    }

    // The cards are used in the order of ServicesIds: 0 for the car washer, 1 for the cashier and
    // 3 for moving boxes.
    static StoreServiceView& Card(int index) {
        return *engine::Scene::Current().FindAll<StoreServiceView>().at(index);
    }
};

TEST_F(WorkersTest, TheCashierChargesEachClientOnceForAllItHas) {
    SetSaved(keys::StoreLevel, 10);
    StartInBusiness();
    Shelf& shelf = StockShelf(8);
    Hire(Cashier);
    AwaitWorkerAt(*Till().PlayerPosition);
    // The player cannot use the till while the cashier has it.
    EXPECT_FALSE(Till().CanInteract);

    const Car fueled = SendToPump(Driver::HelpsItself);
    const Car washed = SendToWash(Driver::HelpsItself);
    const Client shoppers[] = {SendShopper(1), SendShopper(2)};
    Await("the driver has fueled", [&] { return fueled->FueledFuelAmount > 0; });
    // Copied while the car exists, since its ref is empty by the end of the next wait.
    const float fuelBill = fueled->FueledFuelPrice;
    Await("all have gone", [&] { return !fueled && !washed && !shoppers[0] && !shoppers[1]; }, 150);

    const auto sold = static_cast<float>(8 - shelf.Products().size());
    // The shoppers were sent for three products, so at least two more must have gone to the two
    // drivers.
    EXPECT_GE(sold, 5);
    EXPECT_NEAR(Takings(), fuelBill + WashPrice + sold * shelf.CurrentProductType()->MyStorePrice(), 0.005);
    // One sale for each of the four clients: fuel or a wash goes on the same bill as the products.
    EXPECT_EQ(Save().GetCheckouts(), 4);
}

TEST_F(WorkersTest, ADriverWhomTheCashierHasChargedOffersNothingMore) {
    StartInBusiness();
    Hire(Cashier);
    const Car car = SendToPump(Driver::HelpsItself);
    const Client driver = car->StoreClient();
    Await("the driver holds out cash", [&] { return static_cast<bool>(driver->PaymentObject()); });
    const auto cash = driver->PaymentObject();
    // The cash is in sight, but only the cashier may take it.
    EXPECT_FALSE(cash->CanInteract);
    Await("the sale", [] { return Save().GetCheckouts() == 1; }, 2.2);

    // Nightfall takes the cashier off the till, and the player sits down in its place. The driver,
    // who has already been charged, must not hold out cash again to the player.
    SkipToNight();
    RunFrames(2);
    Till().SetInCheckout(*InteractionSystem::Instance());
    RunSeconds(1);
    EXPECT_FALSE(cash);
    EXPECT_FALSE(driver->PaymentObject());
    // Exactly one fuel bill, so the driver has not paid twice.
    EXPECT_NEAR(Takings(), car->FueledFuelPrice, 0.005);
}

TEST_F(WorkersTest, TheCashierFinishesASaleThatThePlayerBegan) {
    StartInBusiness();
    const float price = StockShelf(3).CurrentProductType()->MyStorePrice();
    const Client shopper = SendShopper(1);
    Await("the product is on the counter", [&] { return shopper->HasLaidProductsDown(); });
    RunSeconds(1);
    // The player scans the only product and leaves the sale open. The cashier hired next has to
    // close it and charge the price once.
    Till().CheckoutedProducts().front()->TryForceScanProduct();

    Hire(Cashier);
    Await("the sale", [] { return Save().GetCheckouts() == 1; });
    EXPECT_NEAR(Takings(), price, 0.005);
}

TEST_F(WorkersTest, TheAttendantServesTheCarAtThePumpWhileAnotherLinesUp) {
    StartInBusiness();
    Hire(Attendant);
    const Car first = SendToPump(Driver::WantsHelp);
    // Lets the first car get ahead, so that the second arrives while the first is being served.
    RunSeconds(5);
    const Car second = SendToPump(Driver::WantsHelp);
    Await("the first driver holds out cash",
          [&] { return static_cast<bool>(first->StoreClient()->PaymentObject()); });
    EXPECT_FALSE(first->StoreClient()->PaymentObject()->CanInteract);
    EXPECT_FALSE(driver::CarWithCashHeldOut()) << "The cash is the attendant's to take";
    // With an attendant at work, the pump must not react to the player.
    EXPECT_FALSE(Pump().OnPlayerInteraction.HasSubscribers());
    AwaitDeparture(first);
    // The cistern starts at 500, so what is missing is what the first car has taken. At a price of
    // 4, 30 units make 120 dollars.
    const float units = 500 - Cistern().FillAmount();
    EXPECT_THAT(units, testing::AllOf(testing::Ge(30), testing::Le(79)));
    EXPECT_NEAR(Takings(), units * FuelPrice, 0.005);

    AwaitDeparture(second);
    // Counts the fuel of both cars, so a bill charged twice or left out would show.
    EXPECT_NEAR(Takings(), (500 - Cistern().FillAmount()) * FuelPrice, 0.005);
    EXPECT_EQ(Save().GetCheckouts(), 2);
}

TEST_F(WorkersTest, TheAttendantWaitsForAPumpAndChargesNobodyWhoIsNotThere) {
    // Starts without any pump upgrade, so the attendant is hired before there is a pump to stand
    // at.
    SetSaved(keys::GasPumpsUpgrades, std::vector<int>{});
    StartInBusiness();
    Hire(Attendant);
    RunSeconds(5);
    Pumps().UnlockFirstGasPumpOfType(&Fuel());
    AwaitWorkerAt(*Pump().WorkerPosition);

    // Calls both steps of the attendant's work with no car at the pump. Each reports an error,
    // which makes two, and no fuel leaves the cistern.
    Pump().ProcessWorkerAutoHelp();
    Pump().AutoProceedWithPayment();
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(Cistern().FillAmount(), 500);
}

TEST_F(WorkersTest, TheCarWasherWashesWithoutCallingThePlayerAndStaysOnForANewDay) {
    StartInBusiness();
    // Two days, so that the hire is still running when the next day begins below.
    Hire(CarWasher, 2);
    const auto washer = Workers().front();
    const Car car = SendToWash(Driver::WantsHelp);
    Await("the machine starts", [] { return Wash().IsAutoWashingOn(); });
    // The driver wanted help, but the washer sees to it, so the player is not called.
    EXPECT_EQ(Pumps().GetClientsHelpNeededCountTotal(), 0);

    SkipToNight();
    GameTimeManager::Instance()->HandleNextDay();
    AwaitDeparture(car);
    EXPECT_NEAR(Takings(), WashPrice, 0.005);
    // A wash by the hired washer takes nothing from the stock of fluid, unlike those in the tests
    // without one.
    EXPECT_EQ(Fluid(), StartingFluid);
    RunSeconds(20);
    // The same worker must still be there, not another in its place, after time enough to have
    // walked off.
    EXPECT_THAT(Workers(), testing::ElementsAre(washer));
    EXPECT_EQ(washer->State(), WorkerState::Working);
}

TEST_F(WorkersTest, ACarWasherWhoLeavesHandsItsDriverToThePlayer) {
    StartInBusiness();
    const Car car = SendToWash(Driver::WantsHelp);
    // The car gets time to arrive before there is a washer, so the hire meets a driver who is
    // already there.
    RunSeconds(8);
    Hire(CarWasher);
    Await("the driver waits for the washer", [&] { return car->IsWaitingForHelp; });
    // Nightfall sends the washer away before it has helped, and the driver must then ask the
    // player instead.
    SkipToNight();
    AwaitHelpRequest(car);

    driver::HelpDriver(Player(), *car);
    Await("the day may end", IsEndOfDayOffered);
    EXPECT_NEAR(Takings(), WashPrice, 0.005);
}

TEST_F(WorkersTest, WorkersHiredAfterNightfallGoHomeAndComeInTheMorning) {
    SetSaved(keys::StoreLevel, 10);
    StartInBusiness();
    SkipToNight();
    RunFrames(2);
    // Hired for two days, so that the hires have not run out when the next day starts.
    for (const std::string_view worker : {CarWasher, Cashier, Attendant}) Hire(worker, 2);
    Await("the workers have gone home", [] { return Workers().empty(); });
    // The posts must be free again, or the player could use neither the till nor the wash that
    // night.
    EXPECT_TRUE(Till().CanInteract);
    EXPECT_FALSE(Wash().IsOccupiedByWorker);

    Player().Click("EndDayButton");
    Await("the workers are back", [] { return Workers().size() == 3; }, 5);
}

TEST_F(WorkersTest, AWorkerOnASlowWayHomeWalksAllTheWay) {
    StartInBusiness();
    const engine::Ref<WorkerNPC> cashier = HireCashier();
    cashier->GetNode().Get<engine::NavAgent>()->speed = SlowWalk;
    SkipToNight();
    RunSeconds(LongWalkHome);
    // A worker that is slow but keeps moving must not be taken for one that is stuck.
    ASSERT_EQ(Workers().size(), 1u) << "The worker is still on its way";

    AwaitHome(cashier, LongWalkHome);
}

TEST_F(WorkersTest, AWorkerWhoWalksHomeThroughAPileOfBoxesDrivesNoneIntoTheGroundOrEachOther) {
    StartInBusiness();
    const engine::Ref<WorkerNPC> cashier = HireCashier();
    // The heading is worked out before any box lies there, and the middle of the pile comes 1.5
    // metres before the end of the way.
    const Boxes boxes = PileBoxes(content::site::WorkerSpawns[0] - LastHeadingHome(*cashier) * 1.5f);
    // The walk drops no box of the pile, so none may reach into anything at any frame.
    WalkHome(cashier, boxes, 0);
}

TEST_F(WorkersTest, AWorkerWhoWalksHomeThroughLooseBoxesPushesThemAside) {
    constexpr float Shoved = 0.2f;
    StartInBusiness();
    const engine::Ref<WorkerNPC> cashier = HireCashier();
    // The box alone lies 2.8 metres before the end of the way and the stack 1.5 further on, so 1.3
    // before the end. The worker passes both.
    const Boxes boxes = LayLooseBoxes(content::site::WorkerSpawns[0] - LastHeadingHome(*cashier) * 2.8f,
                                      LastHeadingHome(*cashier));
    // Noted before the walk, to measure afterwards how far each box has moved.
    const std::vector<engine::Vec3> places = PlacesOf(boxes);
    WalkHome(cashier, boxes);
    // Leaves out the box under another, which the worker walks through instead of pushing.
    for (const std::size_t i : {Alone, OnTop})
        EXPECT_GT(glm::distance(boxes[i]->GetNode().Position(), places[i]), Shoved) << "box " << i;
}

TEST_F(WorkersTest, AWorkerWalledInOnItsWayHomeWalksOnOnceTheWayIsClear) {
    StartInBusiness();
    const engine::Ref<WorkerNPC> cashier = HireCashier();
    engine::Node& wall = WallIn(*cashier);
    SkipToNight();
    // Stays below the minute after which a worker who is walled in is taken away.
    RunSeconds(50);
    ASSERT_EQ(Workers().size(), 1u) << "A blocked way may open again";

    // The wall must be gone at once, since the map is rebuilt on the next line and would otherwise
    // still have it in the way.
    wall.DestroyNow();
    Shop().UpdateNavmesh();
    AwaitHome(cashier, 30);
}

TEST_F(WorkersTest, AWorkerWhoStaysWalledInLeavesAfterAMinuteAndTheGameCallsItAFault) {
    StartInBusiness();
    WallIn(HireCashier());
    SkipToNight();
    // Still there after 55 seconds and gone within 10 more, so the limit lies between 55 and 65.
    RunSeconds(55);
    ASSERT_EQ(Workers().size(), 1u);

    Await("the worker has left", [] { return Workers().empty(); }, 10);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("found no way")));
    // The till must come free even when the worker never got home.
    EXPECT_TRUE(Till().CanInteract);
}

TEST_F(WorkersTest, AWorkerPushedAboutButNeverHomeLeavesAfterABoundOnTheWalkAndTheGameCallsItAFault) {
    StartInBusiness();
    const engine::Ref<WorkerNPC> cashier = HireCashier();
    WallIn(*cashier);
    SkipToNight();
    // Something keeps pushing the worker, so it never stands still for long.
    constexpr int PushedSeconds = 230;
    for (int second = 0; second < PushedSeconds && cashier; ++second) {
        // Even seconds push by -0.1 and odd ones by 0.1, so the worker keeps moving but is back
        // where it was after every two pushes.
        const float push = second % 2 ? 0.1f : -0.1f;
        cashier->GetNode().SetPosition(cashier->GetNode().Position() + engine::Vec3(push, 0, 0));
        RunSeconds(1);
    }
    ASSERT_EQ(Workers().size(), 1u) << "Pushed about, it does not stand still for a minute";

    // A second limit holds for the whole walk, however much the worker moves: it falls between 230
    // and 250 seconds.
    Await("the worker has left", [] { return Workers().empty(); }, 20);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("found no way")));
}

TEST_F(WorkersTest, AWorkerComesBackEachMorningAndAfterARestartUntilTheHireEnds) {
    Start();
    GameTimeManager::Instance()->DebugSetTimeOfDayType(TimeOfDayType::Morning);
    const GameTimeSpan hired = GameTimeManager::Instance()->Now();
    EXPECT_EQ(Services().GetServiceTimeLeft(Hire(Cashier)), GameTimeSpan(1, 0));
    // Hiring the same service again must not bring a second cashier.
    Hire(Cashier);
    EXPECT_EQ(Workers().size(), 1u);
    Restart();
    EXPECT_EQ(Workers().size(), 1u);

    SkipToNight();
    Await("the cashier has gone home", [] { return Workers().empty(); });
    EXPECT_TRUE(Till().CanInteract);
    // A restart at night must not bring back a worker who has gone home, although the hire is
    // still running.
    Restart();
    EXPECT_THAT(Workers(), testing::IsEmpty());
    Player().Click("EndDayButton");
    Await("the cashier is back", [] { return Workers().size() == 1; }, 5);

    Await("the hire ends", [] { return !Services().IsServiceActive(Cashier); }, 300);
    // The hire ends at about the time of day at which it began, not at nightfall or in the
    // morning.
    EXPECT_NEAR(GameTimeManager::Instance()->CurrentTime(), hired.DayTime, 3);
    Await("the cashier has gone home", [] { return Workers().empty(); });
    EXPECT_THAT(Save().LoadActiveStoreServices(), testing::IsEmpty());
}

TEST_F(WorkersTest, SavedServicesThatAreUnknownInstantOrOverAreDropped) {
    Start();
    const GameTimeSpan later{9, 0};
    // Only the car washer's entry can go on. Of the others, one has an id that no service has, one
    // is a service done at once, and one ended long before.
    Save().SaveActiveStoreServices({{"butler", {}, later},
                                    {std::string(MoveBoxes), {}, later},
                                    {std::string(Cashier), {}, {0, 1}},
                                    {std::string(CarWasher), {}, later}},
                                   true);
    RestartAfterCrash();
    // Three entries are dropped, but only two of them are reported as errors.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_THAT(Save().LoadActiveStoreServices(),
                testing::ElementsAre(testing::Field(&ActiveStoreServiceSaveTable::ServiceID, CarWasher)));
    EXPECT_EQ(Workers().size(), 1u);
}

TEST_F(WorkersTest, ExtraDaysCostDollarsAndPremiumUpToAWeek) {
    WorkerService service;
    service.baseDollarPrice = 100;
    service.extraDayDollarPrice = 10;
    service.extraDayPremiumPrice = 2;
    // No days cost the same as one. Ten are cut to seven, which makes six extra: 100 + 6 * 10 =
    // 160 dollars and 6 * 2 = 12 premium.
    const std::pair<int, HirePrice> prices[] = {{0, {100, 0}}, {1, {100, 0}}, {2, {110, 2}}, {10, {160, 12}}};
    for (const auto& [days, price] : prices) EXPECT_EQ(service.GetPrice(days), price) << days;
}

TEST_F(WorkersTest, ANameDependsOnTheSeed) {
    Start();
    EXPECT_EQ(NPCLocalizedNameGeneratorFromRange().Generate(7), engine::Strings().Get("WORKER_NAME_3"));
}

TEST_F(WorkersTest, AHiredWorkersCardShowsTheTimeLeftInPlaceOfTheButton) {
    // This level is enough for the cashier but not for the car washer.
    SetSaved(keys::StoreLevel, 2);
    Start();
    OpenServicesTab();
    EXPECT_FALSE(Card(0)._purchaser->IsActiveSelf()) << "The car washer needs a higher level";
    // Looks for the button within the cashier's card, so that no other card's button is clicked.
    Player().Click(*driver::FindWidget("BuyServiceButton", &Card(1).GetNode()));
    Player().Click("HireButton");

    EXPECT_TRUE(Services().IsServiceActive(Cashier));
    EXPECT_FALSE(Card(1)._purchaser->IsActiveSelf());
    const std::string timeLeft = Card(1)._serviceStatusText->Text();
    // The text must change while the card stays open, so it cannot be written just once.
    RunSeconds(2);
    EXPECT_NE(Card(1)._serviceStatusText->Text(), timeLeft);
}

TEST_F(WorkersTest, BoxesMovedToTheWarehouseArePaidForOnceAndSavedOnlyThere) {
    SetSaved(keys::StoreLevel, 2);
    StartInBusiness();
    ProductData& product = content::TheCatalogue().products.front();
    Environment::Instance()->SpawnSingleCardbox(&product);
    Environment::Instance()->SpawnSingleCardbox(&content::TheCatalogue().furniture.front());
    OpenServicesTab();
    // The second click must do nothing, which the price taken only once shows below.
    for (int click = 0; click < 2; ++click)
        Player().Click(*driver::FindWidget("BuyServiceButton", &Card(3).GetNode()));

    EXPECT_EQ(Takings(), -Services().GetByID(MoveBoxes)->Price);
    EXPECT_THAT(Save().LoadCardboxes(), testing::IsEmpty());
    // A box of products is stored as the number of items in it, whereas the box of furniture
    // counts as one.
    EXPECT_EQ(Save().GetWarehouseProducts().at(0).ProductCount, product.AmountInBox());
    EXPECT_EQ(Save().GetWarehouseFurniture().at(0).ProductCount, 1);
}

}  // namespace
}  // namespace tests
