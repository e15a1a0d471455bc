#pragma once

#include <functional>

#include "base/event.h"
#include "game/singleton/singleton.h"

namespace game {

class ClientCar;
class FuelType;

/// What the driver asked for and what the player put in.
struct FuelingResult {
    float TargetFuelAmount = 0;
    float DoneFuelAmount = 0;
    float TargetFuelPrice = 0;
    float DoneFuelPrice = 0;
};

/// Fueling by hand: the player holds a button and tries to stop at the price that the driver named.
class FuelingMinigameManager final : public Singleton<FuelingMinigameManager> {
public:
    using FinishContext = FuelingResult;

    float fuelingSpeed = 5;  ///< Units a second at full flow.

    /// Raised on each held frame once the tank takes no more.
    base::Event<> OnExcededMaxAmount;

    void StartNew(ClientCar& car, game::FuelType& fuel, std::function<void(const FinishContext&)> finished);
    /// One frame of holding the button.
    void HandleHoldFuel(float holdMultiplier);
    /// Reports the result, once for each game.
    void FinishFueling();

    /// Null before the first game.
    game::FuelType* FuelType() const { return fuelType; }
    float TargetFuelPrice() const { return targetFuelPrice; }
    float TargetFuelAmount() const { return targetFuelAmount; }
    float MaxFuelAmount() const;
    float FueledAmount() const { return fueledAmount; }
    float GetFueledAmountPrice() const;

private:
    bool IsPaused() const;

    engine::Ref<ClientCar> clientCar;
    game::FuelType* fuelType = nullptr;
    std::function<void(const FinishContext&)> onFinish;
    float targetFuelPrice = 0;
    float targetFuelAmount = 0;
    float fueledAmount = 0;
    bool stopped = false;  ///< The flow has had its one pause at the target.
    double stoppedTime = 0;
};

}  // namespace game
