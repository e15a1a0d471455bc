/*
 * Serves drivers at the pumps and the washing stations, from the waiting car to the cash in hand.
 * HelpDriver runs the whole chain: it refuels or washes, closes popups and then takes the cash.
 * The steps rely on each other, as FillUp needs the meter that PlugPistolIn brings up.
 * TakeHeldOutCash is the separate way in for a driver who is already holding out money.
 */
#include "driver/chores_station.h"

#include "driver/chores_screens.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "game/cars/client_car.h"
#include "game/checkout/payment_object.h"
#include "game/checkout/price_label.h"
#include "game/fuel/fuel_filler.h"
#include "game/fuel/fueling_minigame_manager.h"
#include "game/fuel/gas_pump.h"
#include "game/fuel/gas_pumps_manager.h"
#include "game/shoppers/store_client.h"
#include "game/wash/washing_minigame_manager.h"
#include "game/wash/washing_station.h"

namespace driver {

void TapPriceTag(Player& player, game::ServicePoint& place) {
    player.Use(*place.GetNode().GetInChildren<game::PriceLabel>());
}

std::vector<Ref<game::ClientCar>> CarsWaitingForHelp() {
    std::vector<Ref<game::ClientCar>> cars;
    // Fueling is listed before washing, so CarWaitingForHelp picks a car at a pump whenever one
    // waits.
    for (const auto helpType : {game::HelpTypes::WithFueling, game::HelpTypes::WithWashing})
        std::ranges::copy(game::GasPumpsManager::Instance()->HelpNeededClients(helpType),
                          std::back_inserter(cars));
    return cars;
}

Ref<game::ClientCar> CarWaitingForHelp() {
    const auto cars = CarsWaitingForHelp();
    return cars.empty() ? nullptr : cars.front();
}

void PlugPistolIn(Player& player, game::ClientCar& car) {
    // Between car and pump first: the hose does not reach round the car.
    player.WalkTo(car.getInOutPoint->Position(), 0.4f);
    // The game's own flag on the car tells that the tool is in hand, and PutToolBack looks for the
    // same flag.
    player.UseUntil(*car.TargetGasPump(), "the pistol is in hand", [&] { return car.PlayerIsWhileHelping; });
    // The filler is used twice: first until its flap is open, then once more to put the pistol in.
    player.UseUntil(*car.fuelFiller, "the flap opens", [&] { return car.fuelFiller->IsOpen(); });
    player.Use(*car.fuelFiller);
    player.WaitUntil("the meter shows", [] { return static_cast<bool>(FindWidget("RefuelButton")); }, 2);
}

// Needs the meter on show. The button is held until the price reaches the target plus the
// overshoot: a target of 20 with an overshoot of 0.5 lets go at 20.5 or just above. The release
// must come before the click on FinishButton.
void FillUp(Player& player, float overshoot) {
    const game::FuelingMinigameManager& meter = *game::FuelingMinigameManager::Instance();
    player.PressWidget(*FindWidget("RefuelButton"));
    player.WaitUntil("the price is reached",
                     [&] { return meter.GetFueledAmountPrice() >= meter.TargetFuelPrice() + overshoot; });
    player.Release();
    player.Click("FinishButton");
}

void WashByHand(Player& player, game::ClientCar& car) {
    // Both points are in the car's own space, so they hold however the car is parked: one 2 units
    // to its side to stand on, one 0.7 above its origin to aim at.
    const Vec3 besideCar{-2, 0, 0};
    const Vec3 flank{0, 0.7f, 0};
    player.UseUntil(*car.TargetWashingStation(), "the gun is in hand",
                    [&] { return car.PlayerIsWhileHelping; });
    player.WalkTo(car.GetNode().ToWorld(besideCar), 0.5f);
    player.LookAt(car.GetNode().ToWorld(flank));
    // The view is centred on the flank, so a press in the middle of the screen points the gun
    // there. It is held until the minigame stops running.
    player.Press(engine::Screen().Size() / 2.f);
    player.WaitUntil("the car is clean",
                     [] { return !game::WashingMinigameManager::Instance()->IsRunning(); });
    player.Release();
}

// The car must have a driver. The payment object appears before the arm is fully up, hence the
// extra wait; its disappearance shows that the cash was taken.
void TakeCashFromDriver(Player& player, game::ClientCar& car) {
    constexpr double ArmComesUp = 1;
    const game::StoreClient& driver = *car.StoreClient();
    player.WaitUntil(
        "the driver holds out cash", [&] { return static_cast<bool>(driver.PaymentObject()); }, 5);
    player.Wait(ArmComesUp);
    player.UseUntil(*driver.PaymentObject(), "the cash is taken", [&] { return !driver.PaymentObject(); });
}

Ref<game::ClientCar> CarWithCashHeldOut() {
    for (const auto& car : engine::Scene::Current().FindAll<game::ClientCar>()) {
        const Ref<game::StoreClient> driver = car->StoreClient();
        // A driver who is at the checkout is passed over, since that payment belongs to the till.
        if (!driver || driver->WhileCheckout()) continue;
        const Ref<game::PaymentObject> cash = driver->PaymentObject();
        if (cash && cash->CanInteract) return car;
    }
    return nullptr;
}

bool TakeHeldOutCash(Player& player) {
    // Looks before leaving the till, so the player keeps the seat when there is no cash to fetch.
    const Ref<game::ClientCar> car = CarWithCashHeldOut();
    if (!car) return false;
    LeaveTill(player);
    TakeCashFromDriver(player, *car);
    return true;
}

void HelpDriver(Player& player, game::ClientCar& car) {
    // A car without a target pump is taken to be at a washing station.
    if (car.TargetGasPump()) {
        PlugPistolIn(player, car);
        FillUp(player);
    } else {
        WashByHand(player, car);
    }
    // Popups go first, as an open one could cover the driver's cash.
    DismissPopups(player);
    TakeCashFromDriver(player, car);
}

}  // namespace driver
