/*
 * Sets up a running shop for the tests, puts cars, shoppers and boxes into it, and waits while the
 * game runs until something has happened. StartInBusiness comes before any check of Takings, which
 * subtracts the balance stored there. The Send helpers return refs to the cars and clients they
 * bring, and the Await helpers and Says read the game's state through those refs. The box helpers
 * work on the list that LayLooseBoxes or a test has filled.
 */
#include "game/support/station_test.h"

#include "base/text.h"
#include "driver/boxes.h"
#include "driver/chores_shop.h"
#include "engine/canvas/graphics.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/boxes/cardbox_general.h"
#include "game/cars/client_car_spawner.h"
#include "game/clock/game_time_manager.h"
#include "game/environment/environment.h"
#include "game/environment/open_shop.h"
#include "game/fuel/cisterns_manager.h"
#include "game/shelving/cupboard.h"
#include "game/shelving/shelf.h"
#include "game/shoppers/client_spawner.h"
#include "game/store_services/store_services_manager.h"
#include "game/strings/localization_manager.h"
#include "game/utility/followers.h"
#include "game/wash/washing_stations_manager.h"

namespace tests {

using namespace game;

void StationTest::StartInBusiness() {
    Start();
    Fuel().SetMyStorePrice(FuelPrice);
    content::TheCatalogue().wash.SetMyStorePrice(WashPrice);
    WashingStationsManager::Instance()->IncreaseCleaningFluidAmount(0, StartingFluid);
    // Read after Start, so that the money the save begins with does not count in Takings.
    openingBalance = Save().GetDollars();
}

namespace {

// Dereferences each ref, so all the boxes must still exist, whereas SinkWatch::Look also copes
// with a box that is gone.
template <class Found>
int CountBoxes(const std::vector<engine::Ref<CardboxGeneral>>& boxes, Found found) {
    return static_cast<int>(std::ranges::count_if(boxes, [&](const auto& box) { return found(*box); }));
}

}  // namespace

// The order of the result matches LooseBox: alone, under another, on top.
StationTest::Boxes StationTest::LayLooseBoxes(engine::Vec3 place, engine::Vec3 heading) {
    constexpr float Apart = 1.5f, Height = 0.3f;
    // The ray starts one unit above the point and is two long, so it finds ground up to one unit
    // above or below. Triggers are ignored because they bear no box. A miss fails the test but
    // still returns the point given.
    const auto onGround = [](engine::Vec3 at) {
        const auto ground = engine::physics::Raycast({at + engine::axis::Up, -engine::axis::Up}, 2,
                                                     engine::AllLayers, engine::physics::Triggers::Ignore);
        EXPECT_TRUE(ground) << engine::VectorText(at);
        return ground ? ground->point : at;
    };
    const engine::Vec3 alone = onGround(place), stack = onGround(place + heading * Apart);
    ProductData& product = content::TheCatalogue().products.front();
    Boxes boxes;
    for (const engine::Vec3& bottom : {alone, stack, stack + engine::Vec3(0, Height, 0)}) {
        CardboxGeneral& box = Environment::Instance()->SpawnSingleCardbox(&product);
        // The pose is that of the middle of the box, hence half the height: on ground at 0 the
        // lower boxes are set at 0.15 and the top one at 0.45.
        box.GetNode().SetWorldPose({bottom + engine::Vec3(0, Height / 2, 0), engine::LookRotation(heading)});
        // Puts the body to sleep where it was laid, so that the boxes start at rest.
        box.GetNode().Get<engine::RigidBody>()->Sleep();
        boxes.emplace_back(box);
    }
    return boxes;
}

std::vector<engine::Vec3> StationTest::PlacesOf(const Boxes& boxes) {
    std::vector<engine::Vec3> places;
    for (const auto& box : boxes) places.push_back(box->GetNode().Position());
    return places;
}

int StationTest::SunkBoxes(const Boxes& boxes) {
    return CountBoxes(boxes, driver::IsSunk);
}

void StationTest::SinkWatch::Look() {
    int now = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Counts frames in a row: one clear frame, or a box that no longer exists, sets the count
        // back to 0.
        frames[i] = boxes[i] && driver::IsSunk(*boxes[i]) ? frames[i] + 1 : 0;
        // With 15 landing frames a box counts from its 16th sunk frame in a row, with 0 from the
        // first.
        now += frames[i] > landingFrames;
    }
    lasting = std::max(lasting, now);
}

int StationTest::HangingBoxes(const Boxes& boxes) {
    return CountBoxes(boxes, driver::Hangs);
}

void StationTest::OpenShop() {
    Shop().OpenBadge->ShowOpened(true);
}

void StationTest::SkipToNight() {
    GameTimeManager::Instance()->DebugSetTimeOfDayType(TimeOfDayType::Night);
}

// Uses the same first product of the catalogue that fills the boxes of LayLooseBoxes.
Shelf& StationTest::StockShelf(int count) {
    ProductData& product = content::TheCatalogue().products.front();
    product.SetMyStorePrice(product.marketPrice);
    Shelf& shelf = *Shop().GetCupboards().front()->Shelves().front();
    shelf.SpawnInitialProducts(&product, count);
    return shelf;
}

// Runs the service directly instead of buying it in the services tab, so tests that compare
// Takings have no hire price to subtract. The id must be a known one, since the result of the
// lookup is dereferenced.
StoreService& StationTest::Hire(std::string_view serviceId, int days) {
    StoreServicesManager& services = *StoreServicesManager::Instance();
    StoreService& service = *services.GetByID(serviceId);
    services.RunService(service, RunWorkerServiceContext(days));
    return service;
}

StationTest::Car StationTest::SendToPump(Driver driver, int pump) {
    Traffic().TrySpawnCarGoingToGasPump(Pump(pump), content::palette::Red, driver == Driver::WantsHelp);
    // Relies on the car just spawned being the last in the list.
    return Traffic().ClientCarSpawner->ClientCars().back();
}

StationTest::Car StationTest::SendToWash(Driver driver) {
    Traffic().TrySpawnCarGoingToWashingStation(Wash(), content::palette::Sky, driver == Driver::WantsHelp);
    return Traffic().ClientCarSpawner->ClientCars().back();
}

StationTest::Client StationTest::SendShopper(int products) {
    const Client client = Shoppers().ClientSpawner->SpawnNextClient().Get<StoreClient>();
    EXPECT_TRUE(Shoppers().GoToFirstShelf(*client, products));
    return client;
}

void StationTest::Await(std::string_view what, const std::function<bool()>& done, double limitSeconds) {
    Player().WaitUntil(what, done, limitSeconds);
}

void StationTest::AwaitHelpRequest(const Car& car) {
    Await("the driver asks for help",
          [&] { return Says(car->StoreClient(), "CLIENT_INFO_NEED_FUELING_HELP"); });
}

// Done as soon as the car heads out of the city. It is still there then, so a test can go on to
// check its paint or its bill.
void StationTest::AwaitDeparture(const Car& car) {
    Await("the car leaves", [&] { return car->Destination() == ClientCarDestination::OutOfCity; });
}

void StationTest::ServeAtTill() {
    driver::SitAtTill(Player());
    driver::ServeClient(Player());
}

Supermarket& StationTest::Shop() {
    return *Environment::Instance()->Supermarket;
}

FuelCistern& StationTest::Cistern(int fuel) {
    return *CisternsManager::Instance()->FindCisternWithFuelType(&Fuel(fuel));
}

WashingStation& StationTest::Wash() {
    return *WashingStationsManager::Instance()->GetWashingStation();
}

bool StationTest::IsEndOfDayOffered() {
    return static_cast<bool>(driver::FindWidget("EndDayButton"));
}

// The newest bubble is the last child. A client without bubbles gives an empty text.
std::string StationTest::Bubble(const Client& client) {
    const auto bubbles = client->InfoPos->Children();
    return bubbles.empty() ? "" : bubbles.back()->Get<Info3dObject>()->label->Text();
}

bool StationTest::Says(const Client& client, std::string_view key) {
    return base::Contains(Bubble(client), Localized(key));
}

}  // namespace tests
