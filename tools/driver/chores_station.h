#pragma once

#include "driver/player.h"

namespace game {
class ClientCar;
}

// What a player does on the forecourt.
namespace driver {

/// A car that calls the player, those at the pumps first; empty when none does.
Ref<game::ClientCar> CarWaitingForHelp();

/// Takes the pistol from the car's pump, opens the flap and plugs it in.
void PlugPistolIn(Player& player, game::ClientCar& car);
/// Holds the button until the meter is `overshoot` dollars past what the driver asked for, and finishes.
void FillUp(Player& player, float overshoot = 0);
/// Takes the gun and sprays until the car is clean.
void WashByHand(Player& player, game::ClientCar& car);
/// Waits for the driver to hold out cash, and takes it.
void TakeCashFromDriver(Player& player, game::ClientCar& car);

/// Fuels or washes, whichever the driver wants, and takes the cash.
void HelpDriver(Player& player, game::ClientCar& car);

}  // namespace driver
