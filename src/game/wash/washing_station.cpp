/*
 * Runs a wash bay for two kinds of washing. The machine path goes from StartAutoWashing through a
 * delayed action to EndAutoWashing, while the gun path only switches the foam on and off as the
 * spray hits. Both foam the car held in `clientCar`. Init connects the price label and the low
 * supply sign to the events that keep them up to date.
 */
#include "game/wash/washing_station.h"

#include "base/log.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "game/cars/client_car.h"
#include "game/checkout/payment_object.h"
#include "game/checkout/price_label.h"
#include "game/manager/game_manager.h"
#include "game/shoppers/store_client.h"
#include "game/wash/washing_data.h"
#include "game/wash/washing_stations_manager.h"

namespace game {
namespace {

constexpr float MachineFoamRate = 300;
constexpr float GunFoamRate = 50;

}  // namespace

void WashingStation::Init() {
    UpdatePriceLabel();
    priceLabel->OverridenOnInteractionAction = [] {
        GameManager::Instance()->ShowPriceChangeLabel(WashingStationsManager::Instance()->WashingData);
    };
    StopCallingPlayer();
    WashingData::PriceChanged().Subscribe(this, &WashingStation::UpdatePriceLabel);
    WashingStationsManager::CleaningFluidAmountChanged().Subscribe(
        this, &WashingStation::UpdateLowSupplyInfoActive);
    // The event reports changes only, so the sign gets its first state here.
    UpdateLowSupplyInfoActive();
}

void WashingStation::UpdatePriceLabel() {
    const WashingData& wash = *WashingStationsManager::Instance()->WashingData;
    priceLabel->UpdatePrice(wash.MyStorePrice(), !wash.HasAvailablePrice());
}

void WashingStation::UpdateLowSupplyInfoActive() {
    SetLowSupplyAmountInfoActive(WashingStationsManager::Instance()->IsWashFluidLow());
}

void WashingStation::SetLowSupplyAmountInfoActive(bool active) {
    lowSupplyInfo->SetActive(active);
}

bool WashingStation::IsAvailable() const {
    return IsActive() && !isOccupied && WashingStationsManager::Instance()->HasWashFluid();
}

void WashingStation::SetClientCar(game::ClientCar& car) {
    clientCar = car;
}

bool WashingStation::HasWaitingClientForHelp() const {
    // A car that has been washed no longer counts, even if its waiting flag is still set.
    return clientCar && clientCar->IsWaitingForHelp && !clientCar->DidWashing;
}

void WashingStation::StartAutoWashing(game::ClientCar& car, std::function<void()> autoWashingCompleted) {
    isAutoWashingOn = true;
    // FoamCar takes the body to foam from `clientCar`, so the car is set first.
    clientCar = car;
    FoamCar(MachineFoamRate);
    car.DelayedAction(AutoWashingDuration, [this, completed = std::move(autoWashingCompleted)] {
        // The wash is ended before the callback, which therefore finds a clean car and
        // IsAutoWashingOn false.
        EndAutoWashing();
        if (completed) completed();
    });
}

void WashingStation::EndAutoWashing() {
    clientCar->SetIsDirty(false);
    WashingParticles->emitting = false;
    WashingParticles->Stop();
    isAutoWashingOn = false;
}

void WashingStation::AutoProceedWithPayment() {
    const auto cash = clientCar ? clientCar->StoreClient()->PaymentObject() : nullptr;
    // Without a car or cash there is nothing to collect, and the waiting flag stays as it is.
    if (!cash) return;
    clientCar->IsWaitingForHelp = false;
    cash->OnInteraction(false);
}

void WashingStation::PickUpWashingGun() {
    washingGun->SetActive(false);
}

void WashingStation::ReleaseWashingGun() {
    washingGun->SetActive(true);
}

void WashingStation::EnableWashingParticlesOnWashingToolHit() {
    base::LogInfo("EnableWashingParticlesOnWashingToolHit");
    // FoamCar dereferences `clientCar`, which is empty once the car has left.
    if (clientCar) FoamCar(GunFoamRate);
}

void WashingStation::DisableWashingParticlesOnWashingToolHit() {
    WashingParticles->emitting = false;
    base::LogInfo("DisableWashingParticlesOnWashingToolHit");
}

void WashingStation::FoamCar(float rate) {
    WashingParticles->surface = clientCar->bodyRenderer;
    WashingParticles->rate = rate;
    WashingParticles->emitting = true;
    // The gun path turns off only `emitting`, whereas EndAutoWashing also stops the emitter, so
    // Play is called just when it is not playing.
    if (!WashingParticles->IsPlaying()) WashingParticles->Play();
}

}  // namespace game
