#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "game/cars/help_types.h"
#include "game/cars/vehicle.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace game {

class FuelCistern;
class FuelFiller;
class FuelType;
class GasPump;
class ServicePoint;
class StoreClient;
class WashingStation;
struct FuelingResult;

enum class ClientCarDestination { GasPump, OutOfCity, WashingStation };

/// A customer's car: drives to a pump or the wash, lets its driver out to be served, and leaves town.
class ClientCar final : public Vehicle {
public:
    /// One more material slot that takes the body's paint.
    struct BodyPartData {
        int PartMaterialIndex = 0;
        engine::Ref<engine::MeshRenderer> PartRenderer;
    };

    /// What the car comes for. Exactly one of the targets is set.
    struct Context {
        engine::Ref<GasPump> TargetGasPump;
        engine::Ref<WashingStation> TargetWashingStation;
        engine::Color CarColor = engine::colors::White;
        bool ClientNeedHelp = false;
        bool RequiredHelp = false;  ///< The driver waits for help without a time limit.
    };

    engine::Ref<engine::Node> getInOutPoint;
    engine::Ref<engine::MeshRenderer> bodyRenderer;
    int bodyMaterialIndex = 0;
    std::vector<BodyPartData> additionalBodyParts;
    engine::Ref<FuelFiller> fuelFiller;
    std::shared_ptr<const engine::Texture> dirtTexture;

    // The record of the service, kept by whoever serves the car and read at the checkout.
    FuelType* WantedFuelType = nullptr;
    engine::Ref<FuelCistern> WantedCistern;
    FuelType* FuelUpFuelType = nullptr;  ///< What was put in; null when nothing was.
    float FueledFuelAmount = 0;
    float FueledFuelPrice = 0;
    bool FuelingHelpDone = false;
    bool PlayerIsWhileHelping = false;
    bool DidWashing = false;  ///< By the machine; a wash by hand is paid on the spot and leaves this false.
    bool IsWaitingForHelp = false;

    void Initialize(const Context& visit, std::function<void(ClientCar&)> startedLeaving);
    void StartMoveToTarget();

    engine::Ref<GasPump> TargetGasPump() const { return context.TargetGasPump; }
    engine::Ref<WashingStation> TargetWashingStation() const { return context.TargetWashingStation; }
    engine::Ref<game::StoreClient> StoreClient() const { return storeClient; }
    const Context& Visit() const { return context; }
    ClientCarDestination Destination() const { return clientCarDestination; }
    bool FueledOrWashed() const { return FueledFuelAmount > 0 || DidWashing; }

    void SetBodyColor(engine::Color color);
    void SetIsDirty(bool dirty);

    /// False, and nothing changes, when the driver finds no way back to the car.
    bool GoGetInCarAndDriveOutCity();
    /// The same, tried every second until it succeeds.
    void GoHome();
    void OnMobilePaymentDone();

    void OnPutInFuelingPistolToFuelFiller();
    void OnPlayerHelpFuelingComplete(const FuelingResult& result);
    void RegisterFuelingHelp() { FuelingHelpDone = true; }
    /// A worker takes the car over from the player.
    void StopClientWaitingForFuelingHelpObjects() { StopCallingForHelp(); }

    /// Has the driver at the wash call the player.
    void RequestWashingHelp();
    void OnPlayerHelpWashingComplete();

private:
    void OnEndReached() override;
    void OnDestroy() override;

    void SetTargetGasPump(GasPump& pump);
    void SetTargetWashingStation(WashingStation& station);
    ServicePoint& Target() const;
    const engine::MaterialPtr& Paint() const;
    void CreateClientIn();
    void ClientGetOut();
    void ClientGetIn();
    void WalkDriverTo(engine::Ref<engine::Node> spot, void (ClientCar::*arrived)());
    void SendDriverToShopAfter(float delay);
    void SettleUpAfterHelp(bool owesMoney);
    void GoHomeAfter(float delay);
    void StartDriveOutOfCity();

    void CallForHelp(HelpTypes type, void (ClientCar::*onTap)());
    void StopCallingForHelp();
    engine::Routine WaitForHelpRoutine();

    void ClientGoToGasPumpUsePosition();
    void ArriveAtPump();
    void RequestFuelingHelp(float available);
    void FuelWithoutHelp(float available);
    void LeaveWithoutFuel();
    void OnPumpTapped();
    void BillHelpedFueling(const FuelingResult& result);

    void ClientGoToWashingStationUsePosition();
    void ArriveAtWash();
    void WashWithoutHelp();
    void OnAutoWashingCompleted();
    void LeaveWithoutWash();
    void OnWashTapped();
    void PutWashingGunBack();

    Context context;
    ClientCarDestination clientCarDestination = ClientCarDestination::GasPump;
    engine::Ref<game::StoreClient> storeClient;
    std::shared_ptr<const engine::Texture> cachedMainTexture;
    std::function<void(ClientCar&)> onStartMoveOutCity;
    engine::RoutineHandle waitForHelpRoutine;
};

}  // namespace game
