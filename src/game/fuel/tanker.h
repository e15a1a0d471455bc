#pragma once

#include "base/enum.h"
#include "game/cars/vehicle.h"

namespace game {

class CleaningFluidOrderData;
class FuelCistern;
class FuelOrderData;
class FuelType;
class WashingStation;

BOOST_DEFINE_ENUM_CLASS(TankerState, MovingToTarget, Tanking, MovingOutCity)

/// A truck that brings fuel to a cistern or cleaning fluid to the wash, unloads and leaves town.
class Tanker final : public Vehicle {
public:
    void StartMoveToCistern(FuelCistern& cistern, const FuelOrderData& order);
    void StartMoveToWashingStation(WashingStation& station, const CleaningFluidOrderData& order);
    void StartMoveOutOfCity();

    TankerState State() const { return state; }
    /// Null for a truck that brings cleaning fluid.
    const FuelType* CisternFuelType() const;

private:
    void OnEndReached() override;
    void Unload();
    void DeliverCleaningFluid();

    TankerState state = TankerState::MovingToTarget;
    engine::Ref<FuelCistern> fuelCistern;
    const FuelOrderData* fuelOrderData = nullptr;
    engine::Ref<WashingStation> washingStation;
    const CleaningFluidOrderData* cleaningFluidOrderData = nullptr;
};

}  // namespace game
