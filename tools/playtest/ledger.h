#pragma once

#include <map>
#include <set>
#include <string>

#include "base/event.h"
#include "engine/scene/ref.h"

namespace game {
class ClientCar;
class FuelType;
class ProductData;
class StoreClient;
class StoreService;
}  // namespace game

namespace playtest {

class Playthrough;

/// A second set of books, kept by watching customers and orders and pricing them from the catalogue. It lasts
/// for one run of the game, and knows only a player who orders one line a cart, hires by the day, gives exact
/// change and watches no videos.
class Ledger : public base::Lifetime {
public:
    explicit Ledger(Playthrough& run);

    /// Fails the journey unless dollars, items and fuel are what the books say. Nobody may be in mid-visit.
    void Audit() const;
    /// Takings, less wages and what the goods, fuel and fluid that are gone have cost.
    double Profit() const;
    double Takings() const { return takings; }
    /// Customers who found the queue full and left with what they had.
    int Walkouts() const { return walkouts; }

private:
    void OnLeavesShop(game::StoreClient& client);
    void OnDrivesOff(game::StoreClient& driver);
    void OnFrame();
    void BookCart();
    void BookFuelOrder();
    void BookFluidOrder();

    double openingWorth = 0;
    double openingFluid = 0;
    double takings = 0;
    double purchases = 0;
    double wages = 0;
    double costOfSales = 0;
    double fluidOrdered = 0;
    int walkouts = 0;
    int carts = 0;
    int handWashes = 0;
    std::map<const game::ProductData*, int> items;  ///< What the station should hold, orders included.
    std::map<const game::FuelType*, double> fuel;   ///< The same; a fuel enters with its cistern.
    std::set<const game::StoreService*> hired;
    std::set<const game::ClientCar*> unpaidCars;
};

}  // namespace playtest
