// What a player buys on the computer, and the warehouse. Each purchase ends with the computer closed.
#pragma once

#include <string_view>

#include "driver/player.h"

namespace game {
class CleaningFluidOrderData;
class FuelOrderData;
class LicenseData;
class StoreService;
}  // namespace game

namespace driver {

void OrderFuel(Player& player, const game::FuelOrderData& order);
void OrderFluid(Player& player, const game::CleaningFluidOrderData& order);
/// For products or for a fuel.
void BuyLicense(Player& player, const game::LicenseData& license);
void BuyNextPump(Player& player);
void BuyNextSection(Player& player);
/// A worker is hired for one day.
void BuyService(Player& player, const game::StoreService& service);

void ThrowCarriedBoxIntoWarehouse(Player& player);
void OpenWarehouse(Player& player);

}  // namespace driver
