/*
 * Builds the fuel side of the station: supply and order managers, the fueling minigame, cisterns,
 * pumps and the price sign. A fuel's index in the catalogue ties it all together, since colours,
 * cistern sites, capacities and sign rows are looked up by it. Pumps start from the catalogue's
 * upgrades instead, and `IndexOf` leads from an upgrade's fuel back to that index. Cisterns and
 * pumps are placed below the node that carries their manager, which is also given to it as the
 * container.
 */
#include <algorithm>

#include "content/catalogue/catalogue.h"
#include "content/forecourt/parts.h"
#include "content/models/fuel_fixtures.h"
#include "engine/canvas/graphics.h"
#include "engine/spline/spline.h"
#include "game/checkout/price_label.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/fuel_labels.h"
#include "game/fuel/fuel_orders_manager.h"
#include "game/fuel/fuel_supply_manager.h"
#include "game/fuel/fueling_minigame_manager.h"
#include "game/fuel/gas_pump.h"
#include "game/fuel/gas_pumps_manager.h"

namespace content::forecourt {
namespace {

constexpr float FuelingSpeed = 5;

// Searches by address, so it works only with pointers into the catalogue. Any other pointer gives
// the number of fuels, which is no valid index.
int IndexOf(const game::FuelType* fuel) {
    // The list is kept in a local so that the search and `begin` work on the same vector.
    const auto fuels = PointersTo(TheCatalogue().fuels);
    return static_cast<int>(std::ranges::find(fuels, fuel) - fuels.begin());
}

// Puts the label component on the row's node and ties it to the row's three plates: name, price
// and a gauge in the fuel's colour.
game::FuelTypeLabel& WirePumpRow(const PumpModel::Row& row, Color color) {
    auto& label = row.node->Add<game::FuelTypeLabel>();
    label.textLabel = AddPlateText(row.name);
    label.priceLabel = WirePriceTag(row.price);
    label.progressor = AddGauge(row.gauge, color);
    return label;
}

/// Each upgrade brings one pump.
void AddPump(Node& pumps, const game::GasPumpUpgrade& upgrade, const site::Spot& spot) {
    const int fuel = IndexOf(upgrade.FuelType);
    Node& node = Place(pumps, "Pump", spot);
    // The model is asked for one fuel only, so it is the first row that gets wired further down.
    const PumpModel model = BuildPump(node, {fuel});
    auto [in, out] = site::PumpRoutes(spot);

    auto& pump = node.Add<game::GasPump>();
    pump.defaultAction = game::ActionType::USE;
    pump.FuelTypes = {upgrade.FuelType};
    pump.Level = upgrade.Level;
    // Both routes are derived from this pump's spot, so they follow if the spot is moved. They are
    // children of `pumps`, which keeps them clear of the pump node's own rotation.
    pump.InSpline = AddRoute(pumps, "RouteIn", std::move(in));
    pump.OutSpline = AddRoute(pumps, "RouteOut", std::move(out));
    pump.NpcUsePosition = model.clientPosition;
    pump.WorkerPosition = model.workerPosition;
    pump.WorkerHelpPosition = model.workerHelpPosition;
    pump.FuelPumpObject = model.nozzle;
    pump.LinePoint = model.hosePoint;
    pump.fuelTypeLabels = {WirePumpRow(model.rows.front(), FuelColors.at(fuel))};
    pump.arrow = Bobbing(*model.arrow);
    pump.lowFuelInfo = model.lowFuelSign;
    pump.noPriceInfo = model.noPriceSign;
}

void AddPumps(Node& root) {
    Node& pumps = root.AddChild("Pumps");
    auto& manager = pumps.Add<game::GasPumpsManager>();
    manager.gasPumpsContainer = pumps;
    manager.gasPumpUpgrades = PointersTo(TheCatalogue().pumpUpgrades);
    // Upgrade i stands on island i, and `site::Pumps` is indexed without a check below, so a
    // surplus has to be stopped before the loop. With 4 islands, 4 upgrades pass and a fifth
    // throws. Fewer upgrades just leave islands empty.
    if (manager.gasPumpUpgrades.size() > std::size(site::Pumps)) {
        throw base::ArgumentException("The catalogue has more pump upgrades than the forecourt has islands.");
    }
    for (std::size_t i = 0; i < manager.gasPumpUpgrades.size(); ++i) {
        AddPump(pumps, *manager.gasPumpUpgrades[i], site::Pumps[i]);
    }
}

void ShowAmount(const game::FuelCistern& cistern, const Plate& plate) {
    engine::Label& label = AddPlateText(plate, palette::Steel);
    // The event is shared by all cisterns, so each label redraws on any change and reads the
    // amount from its own cistern, ignoring the fuel passed in. The text is first set when the
    // event fires, not here.
    game::FuelCistern::FillAmountChanged().Subscribe(&label, [&label, &cistern](const game::FuelType*) {
        // The cast drops the fraction: 512.7 is shown as 512.
        label.SetText(base::Format("{0} / {1}", static_cast<int>(cistern.FillAmount()), cistern.Capacity()));
    });
}

// `fuel` must be a valid index for the catalogue's fuels and capacities as well as for
// `site::Cisterns` and `FuelColors`. A new fuel therefore needs a site and a colour too.
game::FuelCistern& AddCistern(Node& cisterns, int fuel) {
    Catalogue& catalogue = TheCatalogue();
    const Color color = FuelColors.at(fuel);
    Node& node = Place(cisterns, "Cistern", site::Cisterns[fuel]);
    const CisternModel model = BuildCistern(node, fuel);

    auto& cistern = node.Add<game::FuelCistern>();
    cistern.defaultAction = game::ActionType::USE;
    cistern.interactionOnMouseUp = true;
    cistern.FuelType = &catalogue.fuels[fuel];
    cistern.capacity = catalogue.cisternCapacities[fuel];
    cistern.worldCanvas = model.display;
    cistern.progressBar = AddGauge(model.gauge, color);
    ShowAmount(cistern, model.amount);

    auto& name = model.display->Add<game::FuelTypeText>();
    name.label = AddPlateText(model.name);
    name.fuelType = cistern.FuelType;
    return cistern;
}

void AddCisterns(Node& root) {
    Node& cisterns = root.AddChild("Cisterns");
    cisterns.Add<game::CisternsManager>().cisternsContainer = cisterns;
    const site::Routes routes = site::TankerRoutes();
    // One pair of routes serves all cisterns, so it is made once, before the loop, and a tanker
    // drives the same way whichever fuel it brings.
    engine::Spline& in = AddRoute(cisterns, "RouteIn", routes.in);
    engine::Spline& out = AddRoute(cisterns, "RouteOut", routes.out);
    for (int fuel = 0; fuel < std::ssize(TheCatalogue().fuels); ++fuel) {
        game::FuelCistern& cistern = AddCistern(cisterns, fuel);
        cistern.InTankerPath = in;
        cistern.OutTankerPath = out;
    }
}

void AddPriceSign(Node& root) {
    const PriceSignModel model = BuildPriceSign(Place(root, "PriceSign", site::PriceSign));
    auto& fuels = TheCatalogue().fuels;
    for (std::size_t fuel = 0; fuel < fuels.size(); ++fuel) {
        // The sign's rows are taken in the order of the fuels, and `at` stops a catalogue with
        // more fuels than the sign has rows.
        const PriceSignModel::Row& row = model.rows.at(fuel);
        auto& banner = row.node->Add<game::FuelPriceBannerElement>();
        banner.fuelType = &fuels[fuel];
        banner.fuelNameLabel = AddPlateText(row.name);
        banner.fuelPriceLabel = AddPlateText(row.price, palette::Yellow);
    }
}

}  // namespace

void BuildFuelStation(Node& root) {
    // The manager gets pointers to the catalogue's own licenses, in the same order as the fuels.
    root.AddChild("FuelSupply").Add<game::FuelSupplyManager>().LicensedFuelSupplies =
        PointersTo(TheCatalogue().fuelLicenses);
    root.AddChild("FuelOrders").Add<game::FuelOrdersManager>();
    root.AddChild("FuelingMinigame").Add<game::FuelingMinigameManager>().fuelingSpeed = FuelingSpeed;
    AddCisterns(root);
    AddPumps(root);
    AddPriceSign(root);
}

}  // namespace content::forecourt
