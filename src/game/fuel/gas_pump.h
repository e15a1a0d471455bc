#pragma once

#include <vector>

#include "game/cars/service_point.h"

namespace game {

class ClientCar;
class FuelType;
class FuelTypeLabel;

/// A pump. It stands on the forecourt once the upgrades of its first fuel have reached its level.
class GasPump final : public ServicePoint {
public:
    std::vector<FuelType*> FuelTypes;
    int Level = 0;
    engine::Ref<engine::Node> FuelPumpObject;                ///< The nozzle in its holder.
    engine::Ref<engine::Node> LinePoint;                     ///< Where the hose leaves the pump.
    std::vector<engine::Ref<FuelTypeLabel>> fuelTypeLabels;  ///< In the order of `FuelTypes`; may be more.
    engine::Ref<engine::Node> lowFuelInfo;
    engine::Ref<engine::Node> noPriceInfo;  ///< May be empty.

    void Init(int level);
    void UpdateActive(int level);
    void UpdateLabelsActive();

    bool Offers(const FuelType* fuelType) const;
    /// The fuels whose labels are shown.
    std::vector<FuelType*> ActiveFuelTypes() const;
    /// Also true when no fuel is active.
    bool HasAvailablePrice() const;
    bool IsAvailableForFueling() const { return IsActive() && !isOccupied && HasAvailablePrice(); }

    engine::Ref<game::ClientCar> ClientCar() const { return clientCar; }
    void SetIncomingClientCar(game::ClientCar& car);
    void Release() override;

    void SetLowFuelAmountInfoActive(bool active);
    void SetNoPriceInfoActive(bool active);
    /// Takes the no-price sign down once every price is acceptable; never puts it up.
    void CheckIfAllLabelsSet();

    void PickUpFuelPump();
    void ReleaseFuelPump();
    void OnFuelingComplete();

    // What an attendant does: finds a waiting driver, has it hold out cash, then fuels and takes the cash.
    bool HasWaitingClientForHelp() const;
    void ProcessWorkerAutoHelp();
    void AutoProceedWithPayment();

private:
    engine::Ref<game::ClientCar> clientCar;
};

}  // namespace game
