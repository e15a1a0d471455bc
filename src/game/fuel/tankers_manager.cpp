/*
 * Creates trucks from two templates, files each in the list for its kind and sends it off at once.
 * A truck stays listed until DestroyTanker, so the queries go by its state: one that is leaving
 * town is still in the list but no longer counts.
 */
#include "game/fuel/tankers_manager.h"

#include <algorithm>

#include "game/fuel/tanker.h"

namespace game {
namespace {

bool IsIncomingOrTanking(const engine::Ref<Tanker>& truck) {
    return truck->State() != TankerState::MovingOutCity;
}

}  // namespace

void TankersManager::CreateTankerAndStartHisMoveToCistern(FuelCistern& cistern, const FuelOrderData& order) {
    tankers.push_back(engine::Instantiate(tankerTemplate).Get<Tanker>());
    tankers.back()->StartMoveToCistern(cistern, order);
}

void TankersManager::CreateWashingStationFillerAndStartHisMoveToWashingStation(
    WashingStation& station, const CleaningFluidOrderData& order) {
    washingStationFillers.push_back(engine::Instantiate(washingStationFillerTemplate).Get<Tanker>());
    washingStationFillers.back()->StartMoveToWashingStation(station, order);
}

void TankersManager::DestroyTanker(Tanker& truck) {
    // The caller doesn't say which kind it is, so both lists are searched; the one without the
    // truck stays as it is. The handles go before the node does, so later queries can't reach a
    // destroyed truck.
    std::erase(tankers, &truck);
    std::erase(washingStationFillers, &truck);
    truck.GetNode().Destroy();
}

bool TankersManager::HasAnyTankerIncomingOrTankingCistern() const {
    return std::ranges::any_of(tankers, IsIncomingOrTanking);
}

bool TankersManager::HasAnyTankerIncomingOrTankingCisternWithFuelType(const FuelType* fuelType) const {
    return std::ranges::any_of(tankers, [fuelType](const auto& tanker) {
        return IsIncomingOrTanking(tanker) && tanker->CisternFuelType() == fuelType;
    });
}

bool TankersManager::HasAnyWashingStationFillerIncomingOrTanking() const {
    return std::ranges::any_of(washingStationFillers, IsIncomingOrTanking);
}

}  // namespace game
