/*
 * Keeps fuel trucks and cleaning fluid trucks in separate lists, though both are Tanker objects,
 * so that each query scans its own kind alone.
 */
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/singleton/singleton.h"

namespace game {

class CleaningFluidOrderData;
class FuelCistern;
class FuelOrderData;
class FuelType;
class Tanker;
class WashingStation;

/// Makes the supply trucks and knows which of them have yet to unload.
class TankersManager final : public Singleton<TankersManager> {
public:
    // Needs a Tanker on the node it creates, as does the template below: the component is fetched
    // and used without a check.
    engine::Template tankerTemplate;
    engine::Template washingStationFillerTemplate;

    void CreateTankerAndStartHisMoveToCistern(FuelCistern& cistern, const FuelOrderData& order);
    void CreateWashingStationFillerAndStartHisMoveToWashingStation(WashingStation& station,
                                                                   const CleaningFluidOrderData& order);
    /// Takes either kind of truck.
    void DestroyTanker(Tanker& truck);

    // True from the truck's creation until its state turns to MovingOutCity.
    bool HasAnyTankerIncomingOrTankingCistern() const;
    bool HasAnyTankerIncomingOrTankingCisternWithFuelType(const FuelType* fuelType) const;
    bool HasAnyWashingStationFillerIncomingOrTanking() const;

private:
    // Also holds trucks that have unloaded, until DestroyTanker takes them out.
    std::vector<engine::Ref<Tanker>> tankers;
    std::vector<engine::Ref<Tanker>> washingStationFillers;
};

}  // namespace game
