/*
 * Reads the fuels, pump upgrades, wash, cleaning fluids and hired services of the station into the
 * catalogue. Order matters throughout: upgrades look up fuels and earlier upgrades by id, and
 * loads take over the icon of the liquid they carry, so what is referred to has to be read before
 * what refers to it. `ReadWash` also compares its id with the products, so `ReadProducts` must
 * have run before `ReadStation`. The catalogue owns all that is made here, and the links between
 * definitions are plain pointers into it.
 */
#include "content/catalogue/reading.h"
#include "content/kit/pictures.h"
#include "content/models/goods/icons.h"
#include "game/store_services/move_cardboxes_to_warehouse.h"
#include "game/store_services/worker_service.h"

namespace content {
namespace {

using engine::JsonField;

// Finds a definition by its id among those appended so far. An id that comes later in the JSON
// counts as unknown and fails, so the order of entries is part of the format.
template <class T>
T& Referenced(std::deque<T>& definitions, const JsonField& id) {
    for (T& definition : definitions) {
        if (definition.productId == id.AsInt()) return definition;
    }
    id.Fail("is not the id of an earlier entry");
}

/// What loads of fuel and of cleaning fluid have in common. A load looks like its `liquid`.
template <class T>
T& ReadOrder(std::deque<T>& orders, const JsonField& entry, const char* amountField,
             const game::GeneralProduct& liquid) {
    T& order = AddDefinition(orders, entry);
    order.unitPrice = ReadPositive(entry["price"]);
    // The amount's field name differs by liquid: fuel loads give "gallons", fluid loads "litres".
    order.capacity = ReadPositive(entry[amountField]);
    order.minDeliveryTime = ReadPositive(entry["minSeconds"]);
    order.maxDeliveryTime = ReadPositive(entry["maxSeconds"]);
    // `Depict` must already have run on `liquid`, since it is what sets the path copied here.
    order.spritePathName = liquid.spritePathName;
    return order;
}

// Adds one fuel, one cistern capacity and one supply license per call, which is what keeps those
// three lists in step. Appending to one of them anywhere else would shift the indexes that pumps
// and cisterns rely on.
void ReadFuel(Catalogue& catalogue, const JsonField& entry, const std::string& unitKey) {
    game::FuelType& fuel = AddDefinition(catalogue.fuels, entry);
    fuel.nameLocalizedString = {entry["name"].AsText()};
    fuel.unitLocalizedString = {unitKey};
    fuel.unitPrice = ReadPositive(entry["unitPrice"]);
    fuel.MarketPrice = ReadPositive(entry["marketPrice"]);
    Depict(fuel, "Fuel", MakeDrum(entry["color"].AsColor(), U'⛽'));
    catalogue.cisternCapacities.push_back(ReadPositive(entry["cisternCapacity"]));

    game::FuelSupplyLicenseData& license = ReadLicense(catalogue.fuelLicenses, entry["license"]);
    // Copied only after `Depict` has named the fuel's icon; the license has no picture of its own.
    license.spritePathName = fuel.spritePathName;
    for (const JsonField& offer : entry["orders"].Items()) {
        game::FuelOrderData& order = ReadOrder(catalogue.fuelOrders, offer, "gallons", fuel);
        // The order keeps the fuel's address, which stays good while further fuels are appended to
        // the deque.
        order.fuelType = &fuel;
        order.fuelName = fuel.nameLocalizedString;
        order.producerData = ReadProducer(catalogue, offer["supplier"]);
        order.descriptionKey = offer["description"].AsText();
        license.licensedProducts.push_back(&order);
    }
}

void ReadPumpUpgrade(Catalogue& catalogue, const JsonField& entry) {
    game::GasPumpUpgrade& upgrade = AddDefinition(catalogue.pumpUpgrades, entry);
    upgrade.FuelType = &Referenced(catalogue.fuels, entry["fuel"]);
    upgrade.spritePathName = upgrade.FuelType->spritePathName;
    upgrade.Level = entry["level"].AsInt();
    // Read without `ReadPositive`, so an upgrade may cost 0.
    upgrade.unitPrice = entry["price"].AsFloat();
    upgrade.RequiredStoreLevel = entry["requiredLevel"].AsInt();
    // Fuels and their licenses share an index, so the fuel's place gives the license. If the
    // upgrade's fuel is `fuels[1]`, it requires `fuelLicenses[1]`. The comparison is by address,
    // which works because `Referenced` returned the element itself and not a copy.
    for (std::size_t i = 0; i < catalogue.fuels.size(); ++i) {
        if (&catalogue.fuels[i] == upgrade.FuelType)
            upgrade.requiredFuelSupplyLicenses = {&catalogue.fuelLicenses[i]};
    }
    // An upgrade may require several others, or none when the list is empty.
    for (const JsonField& id : entry["after"].Items()) {
        upgrade.requiredGasPumpUpgrades.push_back(&Referenced(catalogue.pumpUpgrades, id));
    }
}

void ReadWash(Catalogue& catalogue, const JsonField& entry) {
    game::WashingData& wash = catalogue.wash;
    wash.productId = entry["id"].AsInt();
    // The wash stands outside the product list, so `AddDefinition` can't catch a clash of ids and
    // the search is made by hand.
    for (const game::ProductData& product : catalogue.products) {
        if (product.productId == wash.productId)
            entry["id"].Fail("is also a product's, and their prices are saved together");
    }
    wash.productClass = &catalogue.productClasses.emplace_back(entry["name"].AsText());
    wash.productProducer = &catalogue.producers.emplace_back("");
    wash.unitPrice = ReadPositive(entry["unitPrice"]);
    wash.marketPrice = ReadPositive(entry["marketPrice"]);
    Depict(wash, "Wash", MakeDrum(palette::Sky, U'🚗'));
}

void ReadCleaningFluid(Catalogue& catalogue, const JsonField& entry) {
    // Checked before the append, so the first fluid must have id 0, the second id 1. This also
    // makes the id an index into `cleaningFluids`.
    if (entry["id"].AsInt() != std::ssize(catalogue.cleaningFluids))
        entry["id"].Fail("is not the fluid's place in the list");
    game::CleaningFluidType& fluid = AddDefinition(catalogue.cleaningFluids, entry);
    fluid.nameLocalizedString = {entry["name"].AsText()};
    fluid.unitLocalizedString = {entry["unit"].AsText()};
    fluid.maxCapacity = ReadPositive(entry["capacity"]);
    Depict(fluid, "Fluid", MakeDrum(entry["color"].AsColor(), U'🧼'));
    for (const JsonField& offer : entry["orders"].Items()) {
        game::CleaningFluidOrderData& order = ReadOrder(catalogue.fluidOrders, offer, "litres", fluid);
        order.cleaningFluidType = &fluid;
        order.orderName = {offer["name"].AsText()};
        order.description = {offer["description"].AsText()};
    }
}

// Creates a service of type `T`, hands it to the catalogue and fills the fields that workers and
// the warehouse service have in common.
template <class T>
T& ReadService(Catalogue& catalogue, const JsonField& entry) {
    // The cast is sound because the object was made as a `T` in this very expression. The
    // reference outlasts growth of the vector, which moves the owning pointers but not the
    // services they point to.
    auto& service = static_cast<T&>(*catalogue.services.emplace_back(std::make_unique<T>()));
    service.ServiceID = entry["id"].AsText();
    service.NameKey = entry["name"].AsText();
    service.DescriptionKey = entry["description"].AsText();
    service.Icon = Pictogram(ReadPictogram(entry["pictogram"]));
    service.Price = entry["price"].AsInt();
    service.RequiredStoreLevel = entry["requiredLevel"].AsInt();
    return service;
}

template <class Service, class BrainProvider>
void ReadWorker(Catalogue& catalogue, const JsonField& entry) {
    Service& worker = ReadService<Service>(catalogue, entry);
    worker.ServiceType = game::StoreServiceType::TimeBasedService;
    // The catalogue owns the provider and the worker only borrows it, so the two must live equally
    // long.
    worker.brainProvider = catalogue.brainProviders.emplace_back(std::make_unique<BrainProvider>()).get();
    // Takes the price that `ReadService` has just stored, so it can't be set before that call.
    worker.baseDollarPrice = worker.Price;
    worker.extraDayDollarPrice = entry["extraDayPrice"].AsInt();
    worker.extraDayPremiumPrice = entry["extraDayPremium"].AsInt();
}

}  // namespace

void ReadStation(Catalogue& catalogue, const JsonField& station) {
    // Fuels come first because `ReadPumpUpgrade` searches them and their licenses.
    for (const JsonField& entry : station["fuels"].Items())
        ReadFuel(catalogue, entry, station["fuelUnit"].AsText());
    for (const JsonField& entry : station["pumpUpgrades"].Items()) ReadPumpUpgrade(catalogue, entry);
    ReadWash(catalogue, station["wash"]);
    for (const JsonField& entry : station["cleaningFluids"].Items()) ReadCleaningFluid(catalogue, entry);

    // Services are picked by key, so their order in the list is set by the calls below and not by
    // the JSON. The warehouse service has to stay last, after the workers.
    const JsonField services = station["services"];
    ReadWorker<game::CarWasherWorkerService, game::WorkerBrainProviderCarWasher>(catalogue,
                                                                                 services["carWasher"]);
    ReadWorker<game::CashierWorkerService, game::WorkerBrainProviderCashier>(catalogue, services["cashier"]);
    ReadWorker<game::GasPumpsWorkerService, game::WorkerBrainProviderGasPumps>(catalogue,
                                                                               services["pumpAttendant"]);
    ReadService<game::MoveCardboxesToWarehouse>(catalogue, services["warehouse"]);
}

}  // namespace content
