#pragma once

#include <functional>

#include "game/cars/service_point.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class ClientCar;
class PriceLabel;

/// The wash bay, where a car is cleaned by the machine or by the player with the washing gun.
class WashingStation final : public ServicePoint {
public:
    engine::Ref<engine::Node> NpcNeedHelpPosition;
    float AutoWashingDuration = 10;                         ///< Seconds.
    engine::Ref<engine::ParticleEmitter> WashingParticles;  ///< The foam on the car.
    engine::Ref<engine::Node> CenterPoint;                  ///< The gun's hose keeps the player near it.
    engine::Ref<PriceLabel> priceLabel;
    engine::Ref<engine::Node> washingGun;  ///< The gun in its holder.
    engine::Ref<engine::Node> lowSupplyInfo;

    /// While set, drivers who want help wait for the car washer instead of the player.
    bool IsOccupiedByWorker = false;

    void Init();
    void UpdatePriceLabel();
    void UpdateLowSupplyInfoActive();
    void SetLowSupplyAmountInfoActive(bool active);

    bool IsAvailable() const;
    void SetIncomingClientCar() { isOccupied = true; }
    /// The car last washed or waiting; empty once it has left town.
    engine::Ref<game::ClientCar> ClientCar() const { return clientCar; }
    void SetClientCar(game::ClientCar& car);
    bool HasWaitingClientForHelp() const;

    void StartAutoWashing(game::ClientCar& car, std::function<void()> autoWashingCompleted);
    bool IsAutoWashingOn() const { return isAutoWashingOn; }
    /// The car washer takes the cash that the driver holds out.
    void AutoProceedWithPayment();

    void PickUpWashingGun();
    void ReleaseWashingGun();
    void EnableWashingParticlesOnWashingToolHit();
    void DisableWashingParticlesOnWashingToolHit();

private:
    void EndAutoWashing();
    void FoamCar(float rate);

    engine::Ref<game::ClientCar> clientCar;
    bool isAutoWashingOn = false;
};

}  // namespace game
