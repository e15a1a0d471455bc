// The shopkeeper's day, its customers and its forecourt.
#include "playtest/shopkeeper.h"

#include "driver/chores_office.h"
#include "driver/chores_recovery.h"
#include "driver/chores_screens.h"
#include "driver/chores_shop.h"
#include "driver/chores_station.h"
#include "game/cars/client_car.h"
#include "game/checkout/checkout.h"
#include "game/environment/open_shop.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/fuel_orders_manager.h"
#include "game/fuel/gas_pump.h"
#include "game/fuel/gas_pumps_manager.h"
#include "game/store_services/store_services_manager.h"
#include "game/supermarket/supermarket.h"
#include "game/wash/cleaning_fluid_orders_manager.h"
#include "game/wash/washing_station.h"
#include "game/wash/washing_stations_manager.h"
#include "playtest/failure.h"
#include "playtest/station.h"

namespace playtest {
namespace {

using namespace game;

// Both limits are seconds on base::RealClock and are checked between chores, so a long chore can
// overrun them. WorkUntil adds the two, which gives each of its days 1200 s.
constexpr double LongestDay = 900;
constexpr double LongestEvening = 300;
/// About what a day uses.
constexpr float LowFuel = 250;
// Compared with CountFluid, which includes a load on order, while LowFuel is compared with the
// content of one cistern alone.
constexpr float LowFluid = 150;

// A hired worker counts as on duty by day only, so after dark the player serves whoever is left.
bool IsOnDuty(std::string_view worker) {
    return IsDay() && StoreServicesManager::Instance()->IsServiceActive(worker);
}

/// The last of the matching loads that can be paid for twice over, or else the first that can be paid for.
template <class Order, class Matches>
const Order* ChooseLoad(const std::deque<Order>& orders, Matches matches) {
    // The factor of two applies once something is chosen. With 500 in hand and loads at 100, 200
    // and 300 in that order, the first passes at 100, the second at 400, and the third fails at
    // 600, so the load at 200 is taken. Null means that no matching load can be paid for.
    const Order* chosen = nullptr;
    for (const Order& order : orders) {
        if (matches(order) && Save().HasEnoughMoney(order.unitPrice * (chosen ? 2 : 1))) chosen = &order;
    }
    return chosen;
}

}  // namespace

void Shopkeeper::DoChore() {
    // Long enough for the popup that a sale may bring.
    constexpr double Breather = 0.5;
    // The order in both lists is the priority, since the search stops at the first chore that
    // answers true. A chore must therefore answer false when it did nothing, or it would starve
    // those after it.
    static constexpr std::array Urgent{&Shopkeeper::ServeAtTill, &Shopkeeper::HelpDriver,
                                       &Shopkeeper::TakeCash};
    // Skipped at night, so that the evening goes to the customers who are still there.
    static constexpr std::array ByDay{&Shopkeeper::Hire,           &Shopkeeper::OpenUp,
                                      &Shopkeeper::SetPrices,      &Shopkeeper::OrderFuel,
                                      &Shopkeeper::OrderFluid,     &Shopkeeper::UnpackFurniture,
                                      &Shopkeeper::OrderFurniture, &Shopkeeper::Expand,
                                      &Shopkeeper::ShelveBox,      &Shopkeeper::OrderGoods};
    const auto doFirst = [this](const auto& chores) {
        return std::ranges::any_of(chores, [this](auto chore) { return (this->*chore)(); });
    };
    // Stuck is forgiven only while a ClaimButton can be found. The interrupted chore may be
    // dropped halfway, because the next round chooses afresh from the scene.
    try {
        driver::DismissPopups(Player());
        if (!doFirst(Urgent) && IsDay()) doFirst(ByDay);
        Player().Wait(Breather);
    } catch (const driver::Stuck&) {
        // A worker's sale can bring a level-up down on any chore.
        if (!driver::FindWidget("ClaimButton")) throw;
        driver::GetBackToPlay(Player());
    }
}

void Shopkeeper::DoChoresUntil(std::string_view what, const std::function<bool()>& done,
                               double limitSeconds) {
    // The condition is asked before the clock, so a chore that fulfils it after the deadline still
    // counts, and nothing is done if it holds from the start.
    for (const double end = base::RealClock().Seconds() + limitSeconds; !done(); DoChore())
        Require(base::RealClock().Seconds() < end, "Worked {0} s and waited in vain for {1}.", limitSeconds,
                what);
}

// The evening has a limit of its own, whatever the day took. The night is left standing: going on
// to the morning is up to EndDay.
void Shopkeeper::WorkOutTheDay() {
    DoChoresUntil("the night", [] { return !IsDay(); }, LongestDay);
    DoChoresUntil("every person and vehicle to leave", IsDeserted, LongestEvening);
}

void Shopkeeper::WorkUntil(std::string_view what, const std::function<bool()>& done) {
    constexpr int MostDays = 4;
    for (int day = 0; day < MostDays; ++day, EndDay()) {
        // Each day's wait also ends when the night is deserted, since nothing more can happen
        // until the day is ended. That is why the condition is asked once more below, to tell the
        // two endings apart.
        DoChoresUntil(
            what, [&] { return done() || (!IsDay() && IsDeserted()); }, LongestDay + LongestEvening);
        if (done()) return;
    }
    throw Failure(base::Format("Worked {0} days and waited in vain for {1}.", MostDays, what));
}

void Shopkeeper::EndDay() {
    // Read before the click, as the wait compares the new number with it. Both the number and the
    // state must have changed before daytime chores make sense.
    const int day = DayNumber();
    driver::DismissPopups(Player());
    Player().Click("EndDayButton");
    Player().WaitUntil("the morning", [&] { return DayNumber() == day + 1 && IsDay(); }, 2);
}

// With a queue length of 1 and a driver waiting, the driver is tried first. If HelpDriver
// declines, say because the pump worker is on duty, the shopper is served after all.
bool Shopkeeper::ServeAtTill() {
    if (!driver::Till().CurrentClient() || IsOnDuty("cashier_worker")) return false;
    // A driver's patience is the shorter one, and no shopper comes while one waits.
    if (driver::CarWaitingForHelp() && driver::Till().GetQueueLength() == 1 && HelpDriver()) return true;
    // IsOnDuty says no at night even for a hired cashier, so one who still sits at the till has to
    // be noticed here.
    if (driver::Till().IsOccupiedByWorker()) return false;
    driver::SitAtTill(Player());
    driver::SellToClient(Player());
    return true;
}

bool Shopkeeper::HelpDriver() {
    const auto car = driver::CarWaitingForHelp();
    // A car without a target pump is taken to be there for the wash, which decides whose job it
    // is.
    if (!car || IsOnDuty(car->TargetGasPump() ? "gasPumps_worker" : "carwasher_worker")) return false;
    driver::LeaveTill(Player());
    Player().WalkTo(car->getInOutPoint->Position(), 2);
    // The game goes on during the walk, so the car may have been helped or have left by now. The
    // chore still answers true, because the walk took its turn.
    if (driver::CarWaitingForHelp() == car) driver::HelpDriver(Player(), *car);
    return true;
}

bool Shopkeeper::TakeCash() {
    return driver::TakeHeldOutCash(Player());
}

bool Shopkeeper::OpenUp() {
    if (Shop().IsOpen()) return false;
    driver::LeaveTill(Player());
    Player().Use(*Shop().OpenBadge);
    return true;
}

// Buys one worker a call and leaves the others to later rounds. As the check is for an active
// service, a worker whose service has ended is hired again.
bool Shopkeeper::Hire() {
    if (!habits.hires) return false;
    for (const StoreService* worker : Workers()) {
        if (IsHired(*worker) || !worker->HasRequiredStoreLevel() || !worker->CanAfford()) continue;
        driver::BuyService(Player(), *worker);
        return true;
    }
    return false;
}

// Sets one price a call; rounds repeat until nothing is unpriced. An unpriced pump replaces the
// washing station as the choice, and a later pump replaces an earlier one. The wash is passed over
// until there is fluid in stock or on order.
bool Shopkeeper::SetPrices() {
    engine::Ref<ServicePoint> unpriced;
    if (CountFluid() > 0 && !TheCatalogue().wash.HasAvailablePrice())
        unpriced = WashingStationsManager::Instance()->GetWashingStation();
    for (const auto& pump : GasPumpsManager::Instance()->GetActiveGasPumps()) {
        if (!pump->HasAvailablePrice()) unpriced = pump;
    }
    if (!unpriced) return false;
    driver::LeaveTill(Player());
    driver::TapPriceTag(Player(), *unpriced);
    driver::ConfirmFairPrice(Player());
    return true;
}

bool Shopkeeper::OrderFuel() {
    // One order at a time for all cisterns. This is also why the fill amount below can be used
    // without adding what is on its way.
    if (FuelOrdersManager::Instance()->FuelOrderData()) return false;
    for (const auto& cistern : CisternsManager::Instance()->GetActiveCisterns()) {
        const auto fits = [&](const FuelOrderData& order) { return order.fuelType == cistern->FuelType; };
        const auto* load =
            cistern->FillAmount() < LowFuel ? ChooseLoad(TheCatalogue().fuelOrders, fits) : nullptr;
        // A cistern that is full enough, or whose loads are all too dear, must not keep the next
        // one from being supplied.
        if (!load) continue;
        driver::OrderFuel(Player(), *load);
        return true;
    }
    return false;
}

bool Shopkeeper::OrderFluid() {
    // An expanding shopkeeper buys the first fluid before the wash has a price; SetPrices then
    // sees fluid and prices it. Without that habit, fluid is bought only for a wash that already
    // has a price.
    const bool inUse = habits.expands || TheCatalogue().wash.HasAvailablePrice();
    if (!inUse || CountFluid() >= LowFluid ||
        CleaningFluidOrdersManager::Instance()->CleaningFluidOrderData())
        return false;
    const auto* load = ChooseLoad(TheCatalogue().fluidOrders, [](const auto&) { return true; });
    if (load) driver::OrderFluid(Player(), *load);
    return load != nullptr;
}

}  // namespace playtest
