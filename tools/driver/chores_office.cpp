/*
 * Buys things as a player does, by opening a tab on the computer, clicking the button of the
 * wanted row or card and closing the computer again. Orders and services are found by their place
 * in the catalogue, so the tab must be open before the row is looked up. The warehouse chores walk
 * and aim instead.
 */
#include "driver/chores_office.h"

#include "content/catalogue/catalogue.h"
#include "content/site_plan.h"
#include "driver/chores_screens.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "game/screens/shop/order_entries.h"
#include "game/store_services/store_services_view.h"

namespace driver {
namespace {

using content::TheCatalogue;

/// The row of a list that is in the catalogue's order. Only the rows of the tab on show are found.
template <class Row, class Definitions, class Matches>
Node& RowOf(const Definitions& definitions, Matches matches) {
    // The third definition has index 2 and takes the third row. Without a match the index is the
    // catalogue's length, which is past the last row as long as there are no more rows than
    // definitions.
    const auto index = std::ranges::find_if(definitions, matches) - definitions.begin();
    const auto rows = engine::Scene::Current().FindAll<Row>();
    if (index >= std::ssize(rows)) throw Stuck("The list on show does not hold the row.");
    return rows[index]->GetNode();
}

template <class Row, class Order>
void ClickOrder(Player& player, const std::deque<Order>& orders, const Order& order,
                std::string_view button) {
    // Compares addresses, so `order` must be the catalogue's own object; an equal copy is not
    // found.
    player.Click(*RowOf<Row>(orders, [&](const Order& listed) { return &listed == &order; }).Find(button));
    CloseComputer(player);
}

// Names only the button and no row, unlike ClickOrder, so the caller has no say in which offer is
// bought.
void BuyFirstOffer(Player& player, std::string_view tab, std::string_view button) {
    OpenManagementAt(player, tab);
    player.Click(button);
    CloseComputer(player);
}

}  // namespace

void OrderFuel(Player& player, const game::FuelOrderData& order) {
    OpenManagementAt(player, "FuelTab");
    ClickOrder<game::BuyFuelOrderEntry>(player, TheCatalogue().fuelOrders, order, "BuyFuelButton");
}

void OrderFluid(Player& player, const game::CleaningFluidOrderData& order) {
    OpenManagementAt(player, "CleaningTab");
    ClickOrder<game::BuyCleaningFluidOrderEntry>(player, TheCatalogue().fluidOrders, order, "BuyFluidButton");
}

void BuyLicense(Player& player, const game::LicenseData& license) {
    // Licences for fuel are sold on a management tab, the others on a tab of the computer itself.
    if (dynamic_cast<const game::FuelSupplyLicenseData*>(&license)) {
        OpenManagementAt(player, "FuelLicensesTab");
    } else {
        OpenComputerAt(player, "LicensesTab");
    }
    player.Click(*CardOf(license).Find("BuyLicenseButton"));
    CloseComputer(player);
}

void BuyNextPump(Player& player) {
    BuyFirstOffer(player, "PumpsTab", "BuyUpgradeButton");
}

void BuyNextSection(Player& player) {
    BuyFirstOffer(player, "SectionsTab", "BuySectionButton");
}

void BuyService(Player& player, const game::StoreService& service) {
    OpenComputerAt(player, "ServicesTab");
    const auto isIt = [&](const auto& listed) { return listed.get() == &service; };
    player.Click(*RowOf<game::StoreServiceView>(TheCatalogue().services, isIt).Find("BuyServiceButton"));
    // Such a service takes a second click, which must come before the computer closes.
    if (service.ServiceType == game::StoreServiceType::TimeBasedService) player.Click("HireButton");
    CloseComputer(player);
}

void ThrowCarriedBoxIntoWarehouse(Player& player) {
    constexpr double BoxLands = 2;
    const Vec3 gate = content::site::Warehouse.position;
    player.WalkTo(gate - Vec3(0, 0, 2));
    // Aims a metre behind the gate from two metres before it, so that the throw carries the box
    // inside.
    player.LookAt(gate + Vec3(0, 0.5f, 1));
    player.Perform(game::ActionType::THROW);
    player.Wait(BoxLands);
}

void OpenWarehouse(Player& player) {
    const Vec3 gate = content::site::Warehouse.position;
    player.WalkTo(gate - Vec3(0, 0, 3));
    player.LookAt(gate + Vec3(0, 1, 1));
    // The middle of the screen is where the player looks, so the tap lands on the gate.
    player.Tap(engine::Screen().Size() / 2.f);
}

}  // namespace driver
