/*
 * Sets up the station that the measurements run on, with helpers to keep it going, check it and
 * count what is in it. A Station works in a scratch folder: it writes the consent and a save,
 * boots the game, waits for the start and for deliveries, and warms up, so that its constructor
 * returns a busy shop. SaveInto and SaveWithBoxesInto prepare a given data folder instead. Logged
 * errors are noted as they come and thrown when a measurement asks.
 */
#include "bench/station.h"

#include <filesystem>

#include "app/boot.h"
#include "app/folders.h"
#include "base/log.h"
#include "content/catalogue/catalogue.h"
#include "driver/boxes.h"
#include "driver/chores_screens.h"
#include "driver/saves.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "game/cars/client_car_manager.h"
#include "game/environment/environment.h"
#include "game/fuel/fuel_cistern.h"
#include "game/manager/game_manager.h"
#include "game/orders/cart_entry.h"
#include "game/orders/orders_manager.h"
#include "game/save/save_format.h"
#include "game/save/save_keys.h"
#include "game/save/save_slots.h"
#include "game/shelving/shelf.h"
#include "game/shoppers/client_manager.h"
#include "game/shoppers/store_client.h"
#include "game/supermarket/supermarket.h"
#include "game/workers/worker_npc.h"

namespace bench {
namespace {

constexpr float SecondsBetweenArrivals = 2;
constexpr double WarmUpSeconds = 45;

/// The question would pause the game until it is answered.
void ConsentInAdvance() {
    engine::WriteFileDurably(base::Folders().data + "/stand_ins.json",
                             R"({"consent": {"answer": "AcceptAll"}})");
}

void BeginRushHour() {
    game::ClientManager& shoppers = *game::ClientManager::Instance();
    shoppers.baseClientsSpawnTime = SecondsBetweenArrivals;
    shoppers.randomClientsSpawnTime = 0;
    game::ClientCarManager& cars = *game::ClientCarManager::Instance();
    cars.BaseSpawnTime = cars.RandomSpawnTime = 2 * SecondsBetweenArrivals;
}

/// Orders of a hundred boxes each, due at once.
void OrderDueDeliveries(game::SaveDatabase& save, int deliveries) {
    // Order 0 takes the catalogue's entry 1 and order 1 takes entry 2, so no two orders share an
    // entry, and the catalogue needs more entries than there are deliveries.
    for (int index = 0; index < deliveries; ++index) {
        game::CartEntry order;
        order.productId = content::TheCatalogue().products.at(index + 1).ProductId();
        order.amount = game::CartEntry::MostBoxes;
        save.Set(game::keys::Orders.entry, std::string(game::keys::Orders.prefix) + std::to_string(index),
                 order);
    }
    save.Set(game::keys::Orders.countEntry, game::keys::Orders.countKey, deliveries);
}

/// With deliveries, the rows are laid out and the deliveries are due when the game starts.
game::SaveDatabase SaveWithBoxes(int items, int deliveries) {
    game::SaveDatabase save = driver::FullStationSave(items);
    if (deliveries == 0) return save;
    driver::LayOutRowsOfBoxes(save, Station::BoxesInRows);
    OrderDueDeliveries(save, deliveries);
    return save;
}

/// Waits for the start-up, and then for the orders due in the save, if any, to land on the pad and come to
/// rest, or for those that the yard has no room for to wait.
void WaitForTheLot(driver::Player& player) {
    constexpr double MostSecondsToLand = 120, SecondsToRest = 15;
    player.WaitUntil("the start-up", [] { return !game::GameManager::Instance()->ShouldStart(); });
    // Done when no order is left and the lot is either down or held up for want of room; without
    // the second case a full yard would run into the time limit.
    const auto landed = [] {
        const game::OrdersManager& orders = *game::OrdersManager::Instance();
        return orders.Orders().empty() && (!orders.IsLanding() || orders.IsWaitingForRoom());
    };
    // With nothing due this returns at once and skips the time to rest.
    if (landed()) return;
    player.WaitUntil("the deliveries", landed, MostSecondsToLand);
    player.Wait(SecondsToRest);
}

template <class T>
int CountAll() {
    return static_cast<int>(engine::Scene::Current().FindAll<T>().size());
}

}  // namespace

ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "forecourt-bench-XXXXXX") {
    // mkdtemp replaces the six X in the string itself, so path holds the real name afterwards.
    if (!mkdtemp(path.data())) throw engine::IoError("make", path, errno);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing, which would end
    // the program from a destructor.
    std::filesystem::remove_all(path, ignored);
}

// The runtime is made from the folder and the clock, so both have to be declared before it.
Station::Station(int items, int deliveries) : runtime({app::ChooseFolders(folder.Path()), Seed, clock}) {
    // Subscribed before the boot, so that errors during the start are caught too.
    base::Static<base::LogStream>().Logged.Subscribe(nullptr, [this](const base::LogEntry& entry) {
        if (entry.IsError()) NoteError(entry.text);
    });
    ConsentInAdvance();
    driver::UseAsFirstSave(SaveWithBoxes(items, deliveries));
    // The boot comes after the consent and the save are written, and before the rush hour, which
    // sets values on the managers of the running game.
    app::Boot();
    BeginRushHour();
    WaitForTheLot(player);
    player.Wait(WarmUpSeconds);
    KeepBusy();
}

// Writes the save straight into slot 0 without booting the game, as there are no deliveries that
// have to land first.
void Station::SaveInto(const std::string& dataFolder) {
    const base::Runtime runtime({app::ChooseFolders(dataFolder), Seed});
    ConsentInAdvance();
    engine::WriteFileDurably(game::save_slots::GetPath(0),
                             game::WriteSave(driver::FullStationSave(UsualItems)));
}

void Station::SaveWithBoxesInto(const std::string& dataFolder, int deliveries) {
    const auto clock = std::make_shared<base::SteppedClock>();
    const base::Runtime runtime({app::ChooseFolders(dataFolder), Seed, clock});
    ConsentInAdvance();
    driver::UseAsFirstSave(SaveWithBoxes(UsualItems, deliveries));
    app::Boot();
    driver::Player player(*clock);
    WaitForTheLot(player);
    engine::App().NotifyQuit();
}

// Called outside the timed parts, so that the refill and the closing of popups do not show up in
// the readings.
void Station::KeepBusy() {
    for (const auto& cistern : engine::Scene::Current().FindAll<game::FuelCistern>())
        cistern->SetFillAmount(cistern->Capacity(), false);
    driver::DismissPopups(player);
}

void Station::NoteError(const std::string& text) {
    // Log entries may come from more than one thread, hence the lock.
    const std::lock_guard lock(errorMutex);
    // Keeps the first error and drops later ones, which often follow from it.
    if (firstError.empty()) firstError = text;
}

void Station::RequireNoErrors() const {
    const std::lock_guard lock(errorMutex);
    if (!firstError.empty()) throw base::Error("The game logged an error: " + firstError);
}

void Station::RequireBoxesInPlace() {
    const driver::BoxFaults faults = driver::FindBoxFaults();
    if (faults.Any()) throw base::Error("The boxes lie wrong: " + faults.Text());
}

Census TakeCensus() {
    // Shelves with 4, 0 and 6 products give 10; what lies elsewhere is not counted.
    int items = 0;
    for (const auto& shelf : engine::Scene::Current().FindAll<game::Shelf>())
        items += shelf->Products().size();
    return {items, CountAll<game::StoreClient>(), CountAll<game::ClientCar>(), CountAll<game::WorkerNPC>()};
}

game::Supermarket& Shop() {
    return *game::Environment::Instance()->Supermarket;
}

}  // namespace bench
