/*
 * Answers questions about the station by reading the game's managers and the current scene afresh
 * at each call, keeping no state of its own. Stock questions add what is there to what is on
 * order, so callers do not order twice. The managers must exist, which means a game has to be
 * running.
 */
#include "playtest/station.h"

#include "engine/scene/scene.h"
#include "game/boxes/cardbox_general.h"
#include "game/cars/vehicle.h"
#include "game/environment/environment.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/fuel_orders_manager.h"
#include "game/orders/orders_manager.h"
#include "game/shelving/cupboard.h"
#include "game/shelving/shelf.h"
#include "game/shoppers/client_manager.h"
#include "game/shoppers/client_spawner.h"
#include "game/shoppers/store_client.h"
#include "game/store_services/store_services_manager.h"
#include "game/supermarket/supermarket.h"
#include "game/wash/cleaning_fluid_orders_manager.h"
#include "game/workers/worker_npc.h"

namespace playtest {

using namespace game;

Supermarket& Shop() {
    return *Environment::Instance()->Supermarket;
}

std::vector<engine::Ref<Shelf>> AllShelves() {
    std::vector<engine::Ref<Shelf>> shelves;
    for (const auto& cupboard : Shop().GetCupboards())
        std::ranges::copy(cupboard->Shelves(), std::back_inserter(shelves));
    return shelves;
}

int CountSpare(const GeneralProduct& product) {
    int count = 0;
    // A box counts with what is left in it, an order with full boxes: 5 left in one box and an
    // order for 2 boxes of 12 make 29. Products are matched by address, so the argument must be
    // the catalogue's own object, not a copy.
    for (const auto& box : Environment::Instance()->GetAllCardboxes()) {
        if (box->GetProductData() == &product) count += box->GetProductsNumber();
    }
    for (const CartEntry& order : OrdersManager::Instance()->Orders()) {
        if (order.Product() == &product) count += order.Amount() * product.AmountInBox();
    }
    return count;
}

// A fuel without a cistern counts as zero, plus any order for it.
float CountFuel(const FuelType& fuel) {
    const auto cistern = CisternsManager::Instance()->FindCisternWithFuelType(&fuel);
    const FuelOrderData* order = FuelOrdersManager::Instance()->FuelOrderData();
    return (cistern ? cistern->FillAmount() : 0) + (order && order->fuelType == &fuel ? order->capacity : 0);
}

float CountFluid() {
    const auto* order = CleaningFluidOrdersManager::Instance()->CleaningFluidOrderData();
    // Reads the first cleaning fluid, so the catalogue must list at least one.
    return TheCatalogue().cleaningFluids.front().GetAmount() + (order ? order->capacity : 0);
}

std::vector<StoreService*> Workers() {
    // A copy, so that the filter leaves the manager's own list whole.
    std::vector<StoreService*> workers = StoreServicesManager::Instance()->Services;
    std::erase_if(workers,
                  [](auto* service) { return service->ServiceType != StoreServiceType::TimeBasedService; });
    return workers;
}

bool IsHired(const StoreService& worker) {
    return StoreServicesManager::Instance()->IsServiceActive(worker);
}

bool OwnsEverything() {
    const auto ownsAll = [](const auto& offers) {
        return std::ranges::all_of(offers, [](const auto& offer) { return offer.IsUnlocked(); });
    };
    const content::Catalogue& catalogue = TheCatalogue();
    return ownsAll(catalogue.productLicenses) && ownsAll(catalogue.fuelLicenses) &&
           ownsAll(catalogue.pumpUpgrades) && ownsAll(catalogue.sections);
}

bool IsDeserted() {
    const engine::Scene& scene = engine::Scene::Current();
    if (scene.FindFirst<Vehicle>() || scene.FindFirst<WorkerNPC>()) return false;
    // Passers-by are StoreClients too, but sit under the citizen spawner's node. When the scene
    // holds no more clients than that node does, no customer is left. Inactive ones are included
    // so that a customer who is merely switched off still counts.
    const auto passersBy =
        ClientManager::Instance()->CitizenSpawner->GetNode().GetAllInChildren<StoreClient>();
    return scene.FindAll<StoreClient>(engine::Inactive::Include).size() == passersBy.size();
}

}  // namespace playtest
