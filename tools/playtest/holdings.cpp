/*
 * Flattens the running game into a map of named numbers and compares two such maps around a
 * restart. Three passes fill the one map: progress, then furniture, then supplies. Yes-or-no facts
 * become 0 or 1, and a text becomes part of a name, so a single numeric comparison covers them
 * all. RestartAndCompare joins the two halves and ends the journey at the first amount that
 * differs.
 */
#include "playtest/holdings.h"

#include "game/shelving/cupboard.h"
#include "game/shelving/shelf.h"
#include "game/supermarket/supermarket.h"
#include "playtest/playthrough.h"
#include "playtest/station.h"

namespace playtest {
namespace {

using base::Format;

void CountProgress(Holdings& holdings) {
    holdings["dollars"] = Save().GetDollars();
    holdings["premium"] = Save().GetPremium();
    holdings["checkouts"] = Save().GetCheckouts();
    holdings["level"] = Save().GetStoreLevel();
    holdings["tutorial step"] = Save().GetTutorialStep();
    holdings["sections"] = Save().GetStoreEnlargements();
    holdings["day"] = DayNumber();
    holdings["daylight"] = IsDay();
    holdings["open"] = Shop().IsOpen();
    // The values are numbers only, so the name goes into the key. A lost name shows up as an entry
    // that falls from 1 to 0.
    holdings["name " + Save().GetShopName()] = 1;
    holdings["colour"] = Save().GetStoreSkinIdByType(game::StoreSkinType::Celling);
    for (const int id : Save().GetUnlockedLicenses()) holdings[Format("licence {0}", id)] = 1;
    for (const int id : Save().GetUnlockedFuelSupplyLicenses()) holdings[Format("fuel licence {0}", id)] = 1;
    for (const int id : Save().GetUnlockedGasPumpsUpgrades()) holdings[Format("pump {0}", id)] = 1;
    for (const game::StoreService* worker : Workers()) holdings[worker->ServiceID] = IsHired(*worker);
}

void CountFurniture(Holdings& holdings) {
    for (const auto& cupboard : Shop().GetCupboards()) {
        const std::string name =
            Format("cupboard {0} ({1})", cupboard->FurnitureId(), cupboard->GetStoredType());
        const engine::Node& node = cupboard->GetNode();
        holdings[name + " x"] = node.Position().x;
        holdings[name + " z"] = node.Position().z;
        // Two components of the direction instead of an angle, so a tiny turn stays a tiny
        // difference and nothing jumps from 360 to 0.
        holdings[name + " heading x"] = node.Forward().x;
        holdings[name + " heading z"] = node.Forward().z;
        int index = 0;
        for (const auto& shelf : cupboard->Shelves()) {
            if (const game::ProductData* product = shelf->CurrentProductType()) {
                holdings[Format("{0}, shelf {1}, {2}", name, index, product->GetName())] =
                    static_cast<double>(shelf->Products().size());
            }
            // Empty shelves advance the index too, so a product keeps its shelf's number when the
            // shelves before it are empty.
            ++index;
        }
    }
    for (const game::FurnitureData& kind : TheCatalogue().furniture)
        holdings["boxed " + kind.GetName()] = CountSpare(kind);
    for (const auto& [id, count] : Save().GetWarehouseFurniture())
        holdings[Format("stored furniture {0}", id)] = count;
}

void CountSupplies(Holdings& holdings) {
    for (const game::ProductData& product : TheCatalogue().products) {
        holdings["boxed " + product.GetName()] = CountSpare(product);
        holdings["price of " + product.GetName()] = product.MyStorePrice();
    }
    for (const auto& [id, count] : Save().GetWarehouseProducts())
        holdings[Format("stored product {0}", id)] = count;
    // Both sides of a comparison lose the fraction: 41.8 gallons before a restart and 41 after it
    // both count as 41.
    for (const game::FuelType& fuel : TheCatalogue().fuels) {
        // A save keeps whole gallons.
        holdings[Format("fuel {0}", fuel.Id())] = std::trunc(CountFuel(fuel));
        holdings[Format("price of fuel {0}", fuel.Id())] = fuel.MyStorePrice();
    }
    holdings["fluid"] = CountFluid();
    holdings["price of a wash"] = TheCatalogue().wash.MyStorePrice();
}

}  // namespace

Holdings TakeStock() {
    Holdings holdings;
    CountProgress(holdings);
    CountFurniture(holdings);
    CountSupplies(holdings);
    return holdings;
}

void RequireSame(const Holdings& expected, const Holdings& found) {
    // Lets rounding noise through, but a difference of one cent, 0.01, or of one item fails.
    constexpr double Tolerance = 0.004;
    // A missing name counts as 0, so an entry of 0 on one side matches no entry on the other.
    const auto amount = [](const Holdings& holdings, const std::string& name) {
        return holdings.contains(name) ? holdings.at(name) : 0;
    };
    // Both maps are walked, since a name that only `found` has is a gain that `expected` alone
    // would not reveal.
    for (const Holdings* listed : {&expected, &found}) {
        for (const auto& [name, _] : *listed) {
            const double before = amount(expected, name), after = amount(found, name);
            Require(std::abs(after - before) < Tolerance, "A restart changed \"{0}\" from {1} to {2}.", name,
                    before, after);
        }
    }
}

void RestartAndCompare(Playthrough& run) {
    // Must be a finished count before the restart, as the second one reads the game that was
    // loaded again.
    const Holdings before = TakeStock();
    run.Restart();
    RequireSame(before, TakeStock());
}

}  // namespace playtest
