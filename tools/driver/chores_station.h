#pragma once

#include "driver/player.h"

namespace game {
class ClientCar;
class ServicePoint;
}  // namespace game

// What a player does on the forecourt.
namespace driver {

/// Opens the price editor of a pump or of the wash.
void TapPriceTag(Player& player, game::ServicePoint& place);

/// The cars that call the player, those at the pumps first.
std::vector<Ref<game::ClientCar>> CarsWaitingForHelp();
/// The first of them; empty when there is none.
Ref<game::ClientCar> CarWaitingForHelp();

/// Takes the pistol from the car's pump, opens the flap and plugs it in.
void PlugPistolIn(Player& player, game::ClientCar& car);
/// Holds the button until the meter is `overshoot` dollars past what the driver asked for, and finishes.
void FillUp(Player& player, float overshoot = 0);
/// Takes the gun and sprays until the car is clean.
void WashByHand(Player& player, game::ClientCar& car);
/// Waits for the driver to hold out cash, and takes it.
void TakeCashFromDriver(Player& player, game::ClientCar& car);
/// A car whose driver, served at the pump or the wash, holds out cash for the player; empty when there is
/// none. A driver paying at the till or a worker is not meant.
Ref<game::ClientCar> CarWithCashHeldOut();
/// Takes what such a driver holds out; false when nobody does.
bool TakeHeldOutCash(Player& player);

/// Fuels or washes, whichever the driver wants, and takes the cash.
void HelpDriver(Player& player, game::ClientCar& car);

}  // namespace driver
