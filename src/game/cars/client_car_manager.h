#pragma once

#include <vector>

#include "base/event.h"
#include "game/cars/client_car.h"
#include "game/shoppers/spawn_timer.h"
#include "game/singleton/singleton.h"

namespace game {

class ClientCarSpawner;

/// Sends cars to the pumps and the wash while the shop is open by day, and decides who will ask for help.
class ClientCarManager final : public Singleton<ClientCarManager> {
public:
    using HelpTypes = game::HelpTypes;

    engine::Ref<game::ClientCarSpawner> ClientCarSpawner;
    float BaseSpawnTime = 20;  ///< Seconds between cars, less one for each pump.
    float RandomSpawnTime = 10;

    // Switches for trying things out.
    bool forceOnlyGasFueling = false;
    bool forceNeedFuelingHelp = false;
    bool forceOnlyWashing = false;
    bool forceNeedWashingHelp = false;
    bool forceGasPumpFuelType = false;
    FuelType* forcedGasPumpFuelType = nullptr;
    bool forceRequireHelp = false;

    /// With the driver of a car that starts leaving.
    base::Event<StoreClient&> OnClientFinished;

    /// False when there is nowhere for a car to go.
    bool GenerateNewClient();
    bool TrySpawnCarGoingToGasPump(engine::Ref<GasPump> pump, engine::Color color, bool needHelp);
    bool TrySpawnCarGoingToWashingStation(engine::Ref<WashingStation> station, engine::Color color,
                                          bool needHelp);
    engine::Ref<GasPump> GetTargetGasPump();
    bool GetClientNeedHelp(HelpTypes type) const;

    /// Every fuel on offer has its turn before one comes up again. Null when there is none.
    FuelType* GetNextFuelType();
    void ResetNextFuelTypes();
    void ResetNextSpawnTimeout();

    void RemoveClientCar(ClientCar& car);
    void RegisterLeavingClientCar(ClientCar& car);
    void DestroyClientCar(ClientCar& car);

    /// Only cars at or on the way to the wash count as shopping.
    bool HasAnyShoppingClientCar() const { return !shoppingClientCars.empty(); }
    int GetClientCarsCount() const { return static_cast<int>(shoppingClientCars.size()); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void StartSpawning();
    bool ChoosesWash(bool anyPumpFree) const;
    engine::Ref<GasPump> GetPumpToQueueAt() const;
    ClientCar& SendCar(const ClientCar::Context& context);

    std::vector<FuelType*> nextFuelTypes;
    std::vector<engine::Ref<ClientCar>> shoppingClientCars;
    SpawnTimer spawnTimer;
    bool allowSpawning = false;
};

}  // namespace game
