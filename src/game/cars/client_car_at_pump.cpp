// What a client car's driver does at the pump, alone or with the player's help.
#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "game/analytics/rate_my_app.h"
#include "game/cars/client_car.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/fuel_filler.h"
#include "game/fuel/fuel_type.h"
#include "game/fuel/fueling_minigame_manager.h"
#include "game/fuel/fueling_pistol_tool.h"
#include "game/fuel/gas_pump.h"
#include "game/manager/game_manager.h"
#include "game/player/player_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/actions_screen.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/trade/fueling_screen.h"
#include "game/shoppers/client_model.h"
#include "game/shoppers/store_client.h"
#include "wrenly/list_extensions.h"

namespace game {
namespace {

constexpr int LeastSelfServiceUnits = 6;
constexpr int MostSelfServiceUnits = 19;
constexpr float SelfServiceSeconds = 3;
constexpr float DisappointmentSeconds = 1;
constexpr float HoseLength = 3.5f;
constexpr float NothingFueled = 0.001f;  ///< Dollars.
constexpr float CloseEnough = 0.5f;      ///< Dollars either side of the price asked for.

}  // namespace

void ClientCar::ClientGoToGasPumpUsePosition() {
    ClientGetOut();
    WalkDriverTo(context.TargetGasPump->NpcUsePosition, &ClientCar::ArriveAtPump);
}

// Picks the fuel at random from the pump's active types and reads its stock once. A type without a
// cistern counts as 0 available, so both branches treat it like an empty one.
void ClientCar::ArriveAtPump() {
    WantedFuelType = Wrenly::Utils::ListExtensions::RandomItem(context.TargetGasPump->ActiveFuelTypes());
    WantedCistern = CisternsManager::Instance()->FindCisternWithFuelType(WantedFuelType);
    const float available = WantedCistern ? WantedCistern->FillAmount() : 0;
    if (context.ClientNeedHelp) {
        RequestFuelingHelp(available);
    } else {
        FuelWithoutHelp(available);
    }
}

void ClientCar::FuelWithoutHelp(float available) {
    storeClient->ClientModel().PlayBuy();
    if (available > 0) {
        const auto wanted =
            static_cast<float>(base::Random().Range(LeastSelfServiceUnits, MostSelfServiceUnits + 1));
        const float unitPrice = WantedFuelType->MyStorePrice();
        FuelUpFuelType = WantedFuelType;
        // Only whole units are sold: with 12.7 in the cistern and 15 wanted, min(15, 12) gives 12,
        // and at a price of 2 each the driver owes 24. With 0.6 left the amount is 0.
        FueledFuelAmount = std::min(wanted, std::trunc(available));
        FueledFuelPrice = unitPrice * FueledFuelAmount;
        base::LogInfo("Set price: {0} {1}", FueledFuelPrice, unitPrice);
    }
    // Also catches a missing or empty cistern, where the price is still the initial 0, so
    // WantedCistern is set when Draw is called below.
    if (FueledFuelPrice <= 0) return DelayedAction(SelfServiceSeconds, [this] { LeaveWithoutFuel(); });

    const SavesHeld oneWrite;
    DataSaver::Instance()->IncreaseFuelingWithoutHelp();
    WantedCistern->Draw(FueledFuelAmount);
    SendDriverToShopAfter(SelfServiceSeconds);
}

void ClientCar::LeaveWithoutFuel() {
    storeClient->ShowFuelFailure();
    GoHomeAfter(DisappointmentSeconds);
}

void ClientCar::RequestFuelingHelp(float available) {
    fuelFiller->SetFuelType(WantedFuelType);
    storeClient->ClientModel().PlayIdle();
    base::LogInfo("Wanted cister fill amount: {0}", available);
    // Without fuel the driver leaves at once instead of calling the player for nothing.
    if (available <= 0) return LeaveWithoutFuel();

    // A car that came while the pump was occupied didn't claim it in SetTargetGasPump, so it does
    // so now.
    context.TargetGasPump->SetIncomingClientCar(*this);
    IsWaitingForHelp = true;
    CallForHelp(HelpTypes::WithFueling, &ClientCar::OnPumpTapped);
}

// Works as a toggle: with empty hands the tap takes the pistol, and a second tap with the pistol
// in hand puts it back. With another tool in hand the tap does nothing. PlayerIsWhileHelping
// meanwhile keeps WaitForHelpRoutine from giving up.
void ClientCar::OnPumpTapped() {
    PlayerObject& player = ThePlayer();
    GasPump& pump = *context.TargetGasPump;
    if (!player.CurrentTool()) {
        PlayerIsWhileHelping = true;
        pump.SetArrowActive(false);
        player.ShowFuelPistol(pump.LinePoint, WantedFuelType);
        pump.PickUpFuelPump();
        fuelFiller->OnPickupFuelingPistol();
        player.SetRequiredPointDistance(pump.GetNode(), HoseLength);
    } else if (PlayerIsWhileHelping && player.CurrentTool().As<FuelingPistolTool>()) {
        PlayerIsWhileHelping = false;
        pump.SetArrowActive(true);
        player.HideCurrentTool();
        pump.ReleaseFuelPump();
        fuelFiller->OnPickdownFuelingPistol();
        player.ClearRequiredPoint();
    }
}

// Silences only the pump; the help request and the patience timer stay as they are.
void ClientCar::OnPutInFuelingPistolToFuelFiller() {
    context.TargetGasPump->StopCallingPlayer();
}

void ClientCar::OnPlayerHelpFuelingComplete(const FuelingResult& result) {
    RateMyApp::Instance()->ShowRateMyAppPopup();
    const SavesHeld oneWrite;
    DataSaver::Instance()->IncreaseFuelingHelp();
    // Must come before BillHelpedFueling: it hides the driver's messages at once and would wipe
    // out the thanks shown there.
    StopCallingForHelp();
    RegisterFuelingHelp();
    context.TargetGasPump->OnFuelingComplete();
    fuelFiller->OnFuelingFinish();

    PlayerObject& player = ThePlayer();
    player.ClearRequiredPoint();
    player.SetCameraActive(true);
    MainUi().FuelingScreen->Hide();
    MainUi().ActionsScreen->GetNode().SetActive(true);

    BillHelpedFueling(result);
    // Reads the price that BillHelpedFueling has just set; at 0 the driver goes home without
    // paying.
    SettleUpAfterHelp(FueledFuelPrice > 0);
}

void ClientCar::BillHelpedFueling(const FuelingResult& result) {
    FuelUpFuelType = WantedFuelType;
    FueledFuelAmount = result.DoneFuelAmount;
    // Next to nothing was put in, so the stock stays untouched and the price stays 0.
    if (result.DoneFuelPrice <= NothingFueled) return storeClient->ShowThanksForFuelingButLowAmount();

    WantedCistern->Draw(FueledFuelAmount);
    FueledFuelPrice = result.DoneFuelPrice;
    // For a target of 20, both 19.7 and 20.3 are close enough and are paid as pumped. 15 is paid
    // as 15, with the low amount message; 23 costs only 20, though the whole amount is drawn from
    // the cistern.
    if (std::abs(result.TargetFuelPrice - result.DoneFuelPrice) < CloseEnough) {
        storeClient->ShowThanksForFueling();
    } else if (result.DoneFuelPrice < result.TargetFuelPrice) {
        storeClient->ShowThanksForFuelingButLowAmount();
    } else {
        FueledFuelPrice = result.TargetFuelPrice;
        storeClient->ShowThanksForFuelingButTooMuchAmount();
    }
}

}  // namespace game
