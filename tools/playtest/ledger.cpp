/*
 * Keeps the station's books independently of the game's own balance. The constructor notes the
 * opening state, events then book customers and the fuel and fluid orders, and a check on each
 * frame finds carts, hand washes, hirings and new cisterns, which are read from counters and
 * lists. Audit sets the resulting sums against a fresh count, while Profit prices what was used
 * up. A customer's exit from the shop must be booked before the car's, since it decides whether
 * the car's bill was paid.
 */
#include "playtest/ledger.h"

#include "driver/chores_shop.h"
#include "game/cars/client_car.h"
#include "game/cars/client_car_manager.h"
#include "game/checkout/checkout.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/fuel_orders_manager.h"
#include "game/orders/orders_manager.h"
#include "game/orders/product_manager.h"
#include "game/shelving/shelf.h"
#include "game/shoppers/client_manager.h"
#include "game/shoppers/store_client.h"
#include "game/store_services/worker_service.h"
#include "game/wash/cleaning_fluid_orders_manager.h"
#include "playtest/playthrough.h"
#include "playtest/station.h"

namespace playtest {
namespace {

using namespace game;

// Adds up spare goods, shelves and warehouse: 12, 5 and 8 of a product make 25. Every product of
// the catalogue gets an entry, if only of zero, so that lookups in the books find it.
std::map<const ProductData*, int> CountItems() {
    std::map<const ProductData*, int> counts;
    for (const ProductData& product : TheCatalogue().products) counts[&product] = CountSpare(product);
    for (const auto& shelf : AllShelves()) {
        if (shelf->HasProducts())
            counts[shelf->CurrentProductType()] += static_cast<int>(shelf->Products().size());
    }
    for (const auto& [id, count] : Save().GetWarehouseProducts())
        counts[ProductManager::Instance()->GetProductData(id)] += count;
    return counts;
}

/// The balance as it would be without the levels' rewards, and with no licence, pump or section bought.
double Worth() {
    const content::Catalogue& catalogue = TheCatalogue();
    double worth = Save().GetDollars();
    // Takes off the reward of each step already climbed: at level 2, those from levels 0 and 1.
    for (int level = 0; level < Save().GetStoreLevel(); ++level)
        worth -= StepFromLevel(catalogue.levels, level).SCReward;
    // Puts back the price of what is owned, so a purchase leaves the worth as it was: $500 less a
    // $200 licence is $300, plus 200 is $500 again. What was owned at the start is in the opening
    // worth too and cancels out.
    const auto addOwned = [&](const auto& offers) {
        for (const auto& offer : offers) worth += offer.IsUnlocked() ? offer.GetPrice() : 0;
    };
    addOwned(catalogue.productLicenses);
    addOwned(catalogue.fuelLicenses);
    addOwned(catalogue.pumpUpgrades);
    addOwned(catalogue.sections);
    return worth;
}

}  // namespace

Ledger::Ledger(Playthrough& run)
    : openingWorth(Worth()),
      openingFluid(CountFluid()),
      carts(Save().GetOrdersDone()),
      handWashes(Save().GetWashingHelp()),
      items(CountItems()) {
    // Workers hired before the books open are noted without a wage.
    for (const StoreService* worker : Workers()) {
        if (IsHired(*worker)) hired.insert(worker);
    }
    // Enters the fuel of the present cisterns before any sale or order can change it.
    OnFrame();
    run.FrameEnded.Subscribe(this, &Ledger::OnFrame);
    ClientManager::Instance()->OnClientFinished.Subscribe(this, &Ledger::OnLeavesShop);
    ClientCarManager::Instance()->OnClientFinished.Subscribe(this, &Ledger::OnDrivesOff);
    FuelOrdersManager::Instance()->OnOrderStarted.Subscribe(this, &Ledger::BookFuelOrder);
    CleaningFluidOrdersManager::Instance()->OnOrderStarted.Subscribe(this, &Ledger::BookFluidOrder);
}

// The goods leave the station whether or not they were paid for, so stock and cost are booked
// either way, and takings only for a customer known to the till.
void Ledger::OnLeavesShop(StoreClient& client) {
    const bool paid = driver::Till().ClientExist(client);
    for (const ProductData* product : client.ProductsData()) {
        --items[product];
        costOfSales += product->unitPrice;
        if (paid) takings += product->MyStorePrice();
    }
    if (paid) return;
    // Adds one at most; somebody who came on foot and took nothing is no walkout.
    walkouts += client.ClientCar() || !client.ProductsData().empty();
    if (client.ClientCar()) unpaidCars.insert(client.ClientCar().Get());
}

void Ledger::OnDrivesOff(StoreClient& driver) {
    const ClientCar& car = *driver.ClientCar();
    // The gallons are then worked back from the price: $12 at $4 a gallon makes 3.
    if (const FuelType* type = car.WantedFuelType) {
        // An attendant notes only the price.
        const float gallons =
            car.FuelUpFuelType ? car.FueledFuelAmount : car.FueledFuelPrice / type->MyStorePrice();
        fuel[type] -= gallons;
        costOfSales += gallons * type->unitPrice;
    }
    // Erasing tells whether the car was marked unpaid and also clears the mark, so that it can't
    // spoil a later visit by the same car.
    if (unpaidCars.erase(&car) == 0)
        takings += car.FueledFuelPrice + (car.DidWashing ? TheCatalogue().wash.MyStorePrice() : 0);
}

void Ledger::OnFrame() {
    if (Save().GetOrdersDone() > carts) BookCart();
    // Catches up by as many washes as were added since the last frame: from 3 to 5 books two.
    for (; handWashes < Save().GetWashingHelp(); ++handWashes) takings += TheCatalogue().wash.MyStorePrice();
    for (const StoreService* worker : Workers()) {
        if (!IsHired(*worker)) {
            // Forgetting a dismissed worker makes a new hiring cost a wage again.
            hired.erase(worker);
        } else if (hired.insert(worker).second) {
            wages += worker->Price;
        }
    }
    // An entry that exists is left alone. Overwriting it on each frame would make the audit
    // compare the count with itself.
    for (const auto& cistern : CisternsManager::Instance()->GetActiveCisterns())
        fuel.try_emplace(cistern->FuelType, CountFuel(*cistern->FuelType));
}

void Ledger::BookCart() {
    ++carts;
    // Takes the newest line for the whole cart. Three boxes of 12 are 36 items, at $0.50 each $18.
    const CartEntry& line = OrdersManager::Instance()->Orders().back();
    const int count = line.Amount() * line.Product()->AmountInBox();
    purchases += count * static_cast<double>(line.Product()->unitPrice);
    // A line for anything but a product costs money and adds no items.
    if (const auto* product = dynamic_cast<const ProductData*>(line.Product())) items[product] += count;
}

void Ledger::BookFuelOrder() {
    const FuelOrderData& order = *FuelOrdersManager::Instance()->FuelOrderData();
    // The price is for the whole load, unlike that of a cart's line, which is for one item.
    purchases += order.unitPrice;
    fuel[order.fuelType] += order.capacity;
}

void Ledger::BookFluidOrder() {
    const CleaningFluidOrderData& order = *CleaningFluidOrdersManager::Instance()->CleaningFluidOrderData();
    purchases += order.unitPrice;
    fluidOrdered += order.capacity;
}

void Ledger::Audit() const {
    // The balance is a float, and a sale at the pump is rounded to the cent.
    const double dollarTolerance = 0.05 + takings * 0.0001;
    // Buying a fuel licence refills the cisterns from the save, which keeps whole gallons.
    constexpr double FuelTolerance = 1;
    // From $1000, with takings of 300, purchases of 120 and wages of 50, the worth should be
    // $1130; the tolerance is then 0.05 + 0.03, or 8 cents.
    const double surplus = Worth() - (openingWorth + takings - purchases - wages);
    Require(std::abs(surplus) < dollarTolerance, "The balance is ${0:F2} off the books.", surplus);
    for (const auto& [product, count] : CountItems()) {
        Require(count == items.at(product), "There are {0} of {1}, and {2} in the books.", count,
                product->GetName(), items.at(product));
    }
    for (const auto& [type, amount] : fuel) {
        Require(std::abs(CountFuel(*type) - amount) < FuelTolerance,
                "There are {0} gallons of {1}, and {2} in the books.", CountFuel(*type), type->GetName(),
                amount);
    }
}

// Counts the cost of what is gone and not of what was bought, so filling the shelves doesn't lower
// the profit. Fluid goes by the first load's price: at $20 for 40 units, 20 units used cost $10.
double Ledger::Profit() const {
    const CleaningFluidOrderData& smallLoad = TheCatalogue().fluidOrders.front();
    const double fluidUsed = openingFluid + fluidOrdered - CountFluid();
    return takings - wages - costOfSales - fluidUsed * smallLoad.unitPrice / smallLoad.capacity;
}

}  // namespace playtest
