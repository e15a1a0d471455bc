/*
 * Keeps what one pump shows and which car stands at it. The labels follow the cisterns, and the
 * fuels of the shown labels then decide whether the pump's prices are acceptable and whether a car
 * may come. The car set by `SetIncomingClientCar` stays until `Release`, and the attendant's
 * methods work on it in between.
 */
#include "game/fuel/gas_pump.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "game/cars/client_car.h"
#include "game/checkout/payment_object.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/fuel_labels.h"
#include "game/fuel/fuel_type.h"
#include "game/save/data_saver.h"
#include "game/shoppers/store_client.h"

namespace game {
namespace {

constexpr int LeastAttendantUnits = 30;
constexpr int MostAttendantUnits = 79;

}  // namespace

void GasPump::Init(int level) {
    UpdateLabelsActive();
    UpdateActive(level);
    StopCallingPlayer();
    for (const auto& label : fuelTypeLabels)
        label->OnFuelPriceChanged.Subscribe(this, &GasPump::CheckIfAllLabelsSet);
}

void GasPump::UpdateActive(int level) {
    // At level 1 the pumps of level 0 and 1 stand and one of level 2 does not. A fuel with nothing
    // unlocked has level -1, which hides even the pump of level 0.
    GetNode().SetActive(level >= Level);
}

void GasPump::UpdateLabelsActive() {
    for (std::size_t i = 0; i < fuelTypeLabels.size(); ++i) {
        // The index is tested first, so that a label beyond the last fuel is hidden without a
        // lookup: with three labels and two fuels, the third goes dark.
        const bool shown = i < FuelTypes.size() && CisternsManager::Instance()->IsCisternActive(FuelTypes[i]);
        fuelTypeLabels[i]->GetNode().SetActive(shown);
        if (shown) fuelTypeLabels[i]->Init(*FuelTypes[i]);
    }
}

bool GasPump::Offers(const FuelType* fuelType) const {
    return std::ranges::count(FuelTypes, fuelType) > 0;
}

std::vector<FuelType*> GasPump::ActiveFuelTypes() const {
    std::vector<FuelType*> active;
    for (const auto& label : fuelTypeLabels) {
        if (label->GetNode().IsActiveSelf() && label->FuelType()) active.push_back(label->FuelType());
    }
    return active;
}

bool GasPump::HasAvailablePrice() const {
    return std::ranges::all_of(ActiveFuelTypes(), &FuelType::HasAvailablePrice);
}

void GasPump::SetIncomingClientCar(game::ClientCar& car) {
    clientCar = car;
    isOccupied = true;
}

void GasPump::Release() {
    clientCar = nullptr;
    ServicePoint::Release();
}

void GasPump::SetLowFuelAmountInfoActive(bool active) {
    lowFuelInfo->SetActive(active);
}

void GasPump::SetNoPriceInfoActive(bool active) {
    if (noPriceInfo) noPriceInfo->SetActive(active);
}

void GasPump::CheckIfAllLabelsSet() {
    if (HasAvailablePrice()) SetNoPriceInfoActive(false);
}

void GasPump::PickUpFuelPump() {
    FuelPumpObject->SetActive(false);
}

void GasPump::ReleaseFuelPump() {
    FuelPumpObject->SetActive(true);
}

void GasPump::OnFuelingComplete() {
    ReleaseFuelPump();
    SetEnablePlayerInteraction(false);
}

bool GasPump::HasWaitingClientForHelp() const {
    // A car that the player is already helping, or that has had its help, is left out, so that an
    // attendant does not serve it as well.
    return clientCar && clientCar->IsWaitingForHelp && !clientCar->FuelingHelpDone &&
           !clientCar->PlayerIsWhileHelping;
}

void GasPump::ProcessWorkerAutoHelp() {
    if (!clientCar) return base::LogError("The attendant found no car at {0}.", GetNode().Name());
    clientCar->StoreClient()->StartMobilePayment(false);
}

void GasPump::AutoProceedWithPayment() {
    if (!clientCar || !clientCar->WantedCistern || !clientCar->StoreClient()->PaymentObject()) {
        return base::LogError("The attendant found nobody ready to pay at {0}.", GetNode().Name());
    }
    FuelCistern& cistern = *clientCar->WantedCistern;
    const auto units = static_cast<float>(base::Random().Range(LeastAttendantUnits, MostAttendantUnits + 1));
    clientCar->FueledFuelPrice = cistern.FuelType->MyStorePrice() * units;
    // Lives to the end of the function, so that the draw and the payment end up in one write.
    const SavesHeld oneWrite;
    cistern.Draw(units);
    clientCar->StoreClient()->PaymentObject()->OnInteraction(false);
    // Comes last, because it clears `clientCar`, which the steps above still need.
    Release();
}

}  // namespace game
