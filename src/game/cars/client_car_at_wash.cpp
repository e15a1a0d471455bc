// What a client car's driver does at the wash, alone or with help.
#include "base/random.h"
#include "game/cars/client_car.h"
#include "game/manager/game_manager.h"
#include "game/player/player_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/trade/washing_progress_ui.h"
#include "game/shoppers/client_model.h"
#include "game/shoppers/store_client.h"
#include "game/wash/washing_gun_tool.h"
#include "game/wash/washing_minigame_manager.h"
#include "game/wash/washing_station.h"
#include "game/wash/washing_stations_manager.h"

namespace game {
namespace {

constexpr float ControlPanelSeconds = 3;
constexpr float AdmireSeconds = 2;
constexpr float DisappointmentSeconds = 1;
constexpr float HoseLength = 5;
constexpr int FluidDose = 10;

void UseCleaningFluid() {
    // The number of doses is drawn anew for each wash. A draw of 2 takes 2 * 10 = 20 units.
    const int doses = base::Random().Range(1, 3);
    WashingStationsManager::Instance()->DecreaseCleaningFluidAmount(WashingStationsManager::WashFluid,
                                                                    doses * FluidDose);
}

}  // namespace

void ClientCar::ClientGoToWashingStationUsePosition() {
    const WashingStation& station = *context.TargetWashingStation;
    ClientGetOut();
    // `ClientNeedHelp` picks the spot here and is tested again in `ArriveAtWash`, so it has to
    // stay the same during the walk.
    WalkDriverTo(context.ClientNeedHelp ? station.NpcNeedHelpPosition : station.NpcUsePosition,
                 &ClientCar::ArriveAtWash);
}

void ClientCar::ArriveAtWash() {
    // Read once, on arrival. A driver who washes alone acts on this value after three seconds at
    // the panel, even if the amount of fluid changes in the meantime.
    const bool hasFluid = WashingStationsManager::Instance()->HasWashFluid();
    if (!context.ClientNeedHelp) {
        storeClient->ClientModel().PlayBuy();
        return DelayedAction(ControlPanelSeconds, [this, hasFluid] {
            if (hasFluid) {
                WashWithoutHelp();
            } else {
                LeaveWithoutWash();
            }
        });
    }
    storeClient->ClientModel().PlayIdle();
    if (!hasFluid) {
        LeaveWithoutWash();
    } else if (context.TargetWashingStation->IsOccupiedByWorker) {
        // A worker at the station gets the car directly, and the player is not called.
        // `RequestWashingHelp` is only for a station without a worker.
        context.TargetWashingStation->SetClientCar(*this);
        IsWaitingForHelp = true;
    } else {
        RequestWashingHelp();
    }
}

void ClientCar::LeaveWithoutWash() {
    storeClient->ShowWashingFailure();
    GoHomeAfter(DisappointmentSeconds);
}

void ClientCar::WashWithoutHelp() {
    storeClient->ClientModel().PlayIdle();
    context.TargetWashingStation->StartAutoWashing(*this, [this] { OnAutoWashingCompleted(); });
}

void ClientCar::OnAutoWashingCompleted() {
    // Lives until the function returns, so the counter and the fluid are both changed within its
    // scope.
    const SavesHeld oneWrite;
    DataSaver::Instance()->IncreaseWashingWithoutHelp();
    DidWashing = true;
    UseCleaningFluid();
    SendDriverToShopAfter(AdmireSeconds);
}

void ClientCar::RequestWashingHelp() {
    CallForHelp(HelpTypes::WithWashing, &ClientCar::OnWashTapped);
    // The minigame starts together with the call, before the player has taken the gun.
    // `OnWashTapped` only shows its progress, so the gun can be put down and picked up again
    // without a new start.
    WashingMinigameManager::Instance()->StartNew(*this, [this] { OnPlayerHelpWashingComplete(); });
}

// Works as a toggle: empty hands take the gun, a washing gun in hand is put back, and with another
// tool the tap does nothing.
void ClientCar::OnWashTapped() {
    PlayerObject& player = ThePlayer();
    WashingStation& station = *context.TargetWashingStation;
    if (!player.CurrentTool()) {
        PlayerIsWhileHelping = true;
        station.SetArrowActive(false);
        player.ShowTool<WashingGunTool>();
        station.PickUpWashingGun();
        station.SetClientCar(*this);
        // Holds the player to the hose's reach. `PutWashingGunBack` lifts the limit again.
        player.SetRequiredPointDistance(station.CenterPoint, HoseLength);
        MainUi().WashingProgress->Show();
        WashingMinigameManager::Instance()->RenderProgress();
    } else if (player.CurrentTool().As<WashingGunTool>()) {
        PlayerIsWhileHelping = false;
        station.SetArrowActive(true);
        PutWashingGunBack();
    }
}

// Undoes what `OnWashTapped` set up in the player, the station and the UI, both when the player
// breaks off and when the wash is complete.
void ClientCar::PutWashingGunBack() {
    PlayerObject& player = ThePlayer();
    player.HideCurrentTool();
    player.ClearRequiredPoint();
    context.TargetWashingStation->ReleaseWashingGun();
    MainUi().WashingProgress->Hide();
}

void ClientCar::OnPlayerHelpWashingComplete() {
    const SavesHeld oneWrite;
    DataSaver::Instance()->IncreaseWashingHelp();
    UseCleaningFluid();
    PutWashingGunBack();
    SetIsDirty(false);
    StopCallingForHelp();
    SettleUpAfterHelp(true);
}

}  // namespace game
