/*
 * Drives a truck to a fuel cistern or a washing station, unloads it there and drives it out of the
 * city to be destroyed. The start call sets one of the two destinations, and a set cistern decides
 * the later choices of route and unloading. The state tells `OnEndReached` whether the way in or
 * the way out has ended.
 */
#include "game/fuel/tanker.h"

#include "game/fuel/fuel_cistern.h"
#include "game/fuel/tankers_manager.h"
#include "game/wash/cleaning_fluid.h"
#include "game/wash/cleaning_fluid_orders_manager.h"
#include "game/wash/washing_station.h"
#include "game/wash/washing_stations_manager.h"

namespace game {
namespace {

constexpr float FluidUnloadingSeconds = 10;

}  // namespace

void Tanker::StartMoveToCistern(FuelCistern& cistern, const FuelOrderData& order) {
    fuelCistern = cistern;
    fuelOrderData = &order;
    Drive(cistern.InTankerPath, Obstacles::StopFor);
}

void Tanker::StartMoveToWashingStation(WashingStation& station, const CleaningFluidOrderData& order) {
    washingStation = station;
    cleaningFluidOrderData = &order;
    Drive(station.InSpline, Obstacles::StopFor);
}

void Tanker::StartMoveOutOfCity() {
    // Without this state, the end of the way out would count as an arrival and the truck would
    // unload again.
    state = TankerState::MovingOutCity;
    Drive(fuelCistern ? fuelCistern->OutTankerPath : washingStation->OutSpline, Obstacles::StopFor);
}

const FuelType* Tanker::CisternFuelType() const {
    return fuelCistern ? fuelCistern->FuelType : nullptr;
}

void Tanker::OnEndReached() {
    if (state == TankerState::MovingOutCity) {
        TankersManager::Instance()->DestroyTanker(*this);
    } else {
        Unload();
    }
}

void Tanker::Unload() {
    state = TankerState::Tanking;
    if (fuelCistern) {
        fuelCistern->StartFilling(*this, *fuelOrderData);
    } else {
        DelayedAction(FluidUnloadingSeconds, [this] { DeliverCleaningFluid(); });
    }
}

void Tanker::DeliverCleaningFluid() {
    // The order is closed only now, after the ten seconds of unloading, and not on arrival.
    CleaningFluidOrdersManager::Instance()->RegisterCompletedDelivery();
    WashingStationsManager::Instance()->IncreaseCleaningFluidAmount(
        cleaningFluidOrderData->cleaningFluidType->Id(), cleaningFluidOrderData->Capacity());
    WashingStationsManager::WashingStationEndFilling().Raise();
    StartMoveOutOfCity();
}

}  // namespace game
