// A client car's trip, and what the pump and the wash have in common.
#include "game/cars/client_car.h"

#include "engine/render/mesh_renderer.h"
#include "game/cars/client_car_manager.h"
#include "game/cars/client_car_spawner.h"
#include "game/fuel/fuel_filler.h"
#include "game/fuel/gas_pump.h"
#include "game/fuel/gas_pumps_manager.h"
#include "game/manager/game_manager.h"
#include "game/screens/main_ui_manager.h"
#include "game/shoppers/client_manager.h"
#include "game/shoppers/client_model.h"
#include "game/shoppers/client_spawner.h"
#include "game/shoppers/store_client.h"
#include "game/shoppers/walking_client.h"
#include "game/wash/washing_station.h"

namespace game {
namespace {

constexpr float BuckleUpSeconds = 1;
constexpr float FindCashSeconds = 2;
constexpr float PocketChangeSeconds = 1;
constexpr float PatienceSeconds = 120;
constexpr float ExtraPatienceSeconds = 3;
constexpr float GrumbleSeconds = 3;

}  // namespace

// Spawns the driver, paints the car and readies the target. The clean texture is cached before a
// wash target puts the dirt on, since SetIsDirty(false) brings back what was cached here.
void ClientCar::Initialize(const Context& visit, std::function<void(ClientCar&)> startedLeaving) {
    context = visit;
    onStartMoveOutCity = std::move(startedLeaving);
    CreateClientIn();
    cachedMainTexture = Paint()->texture;
    SetBodyColor(context.CarColor);

    if (context.TargetGasPump) {
        SetTargetGasPump(*context.TargetGasPump);
    } else if (context.TargetWashingStation) {
        SetTargetWashingStation(*context.TargetWashingStation);
    }
}

void ClientCar::SetTargetGasPump(GasPump& pump) {
    // A car that joins the queue leaves the pump to the one that stands there.
    if (!pump.IsOccupied()) pump.SetIncomingClientCar(*this);
    fuelFiller->Initialize(*this, Paint(), pump.LinePoint);
}

void ClientCar::SetTargetWashingStation(WashingStation& station) {
    station.SetIncomingClientCar();
    fuelFiller->Initialize(*this, Paint());
    SetIsDirty(true);
}

const engine::MaterialPtr& ClientCar::Paint() const {
    return bodyRenderer->Materials().at(bodyMaterialIndex);
}

void ClientCar::CreateClientIn() {
    engine::Node& driver = ClientManager::Instance()->ClientSpawner->SpawnPerson(GetNode()).GetNode();
    storeClient = driver.Get<game::StoreClient>();
    storeClient->SetClientCar(this);
    ClientGetIn();
}

// The driver has a node of its own, which is destroyed along with the car; the check covers a car
// that goes before Initialize has given it a driver.
void ClientCar::OnDestroy() {
    if (storeClient) storeClient->GetNode().Destroy();
}

void ClientCar::SetBodyColor(engine::Color color) {
    bodyRenderer->OwnMaterial(bodyMaterialIndex).color = color;
    for (const BodyPartData& part : additionalBodyParts) {
        part.PartRenderer->OwnMaterial(part.PartMaterialIndex).color = color;
    }
}

void ClientCar::SetIsDirty(bool dirty) {
    bodyRenderer->OwnMaterial(bodyMaterialIndex).texture = dirty ? dirtTexture : cachedMainTexture;
}

// Without a pump it takes the washing station as given, so one of the two must be set;
// StartMoveToTarget tests that first.
ServicePoint& ClientCar::Target() const {
    if (context.TargetGasPump) return *context.TargetGasPump;
    return *context.TargetWashingStation;
}

void ClientCar::StartMoveToTarget() {
    if (!context.TargetGasPump && !context.TargetWashingStation) return;
    clientCarDestination =
        context.TargetGasPump ? ClientCarDestination::GasPump : ClientCarDestination::WashingStation;
    // On the way in the car stops for obstacles; StartDriveOutOfCity ignores them on the way out.
    Drive(Target().InSpline, Obstacles::StopFor);
}

// One event ends both the way in and the way out; clientCarDestination tells them apart.
void ClientCar::OnEndReached() {
    switch (clientCarDestination) {
        case ClientCarDestination::GasPump: return ClientGoToGasPumpUsePosition();
        case ClientCarDestination::WashingStation: return ClientGoToWashingStationUsePosition();
        case ClientCarDestination::OutOfCity: return ClientCarManager::Instance()->DestroyClientCar(*this);
    }
}

void ClientCar::ClientGetOut() {
    // The pose is set before the driver is switched on, so that the driver appears beside the car
    // and starts walking from there.
    storeClient->GetNode().SetWorldPose(getInOutPoint->WorldPose());
    storeClient->WalkingClient().SetEnabled(true);
    storeClient->GetNode().SetActive(true);
}

void ClientCar::ClientGetIn() {
    storeClient->WalkingClient().SetEnabled(false);
    storeClient->GetNode().SetActive(false);
}

// Faces the spot and calls `arrived` once the driver is there. When no move can be started, the
// whole call is repeated later, and the walking animation waits until a move begins.
void ClientCar::WalkDriverTo(engine::Ref<engine::Node> spot, void (ClientCar::*arrived)()) {
    const auto faceAndGoOn = [this, spot, arrived] {
        storeClient->Face(*spot);
        (this->*arrived)();
    };
    if (storeClient->WalkingClient().TryMove(spot->Position(), faceAndGoOn)) {
        storeClient->ClientModel().PlayWalk();
    } else {
        storeClient->WalkingClient().RetryLater([this, spot, arrived] { WalkDriverTo(spot, arrived); });
    }
}

void ClientCar::SendDriverToShopAfter(float delay) {
    DelayedAction(delay, [this] { storeClient->GoToStoreDoorThenTakeProductsOrGoCheckout(); });
}

void ClientCar::CallForHelp(HelpTypes type, void (ClientCar::*onTap)()) {
    storeClient->ShowNeedFuelingHelp();
    Target().StartCallingPlayer();
    Target().OnPlayerInteraction.Subscribe(this, onTap);
    GasPumpsManager::Instance()->AddClientToHelpNeeded(*this, type);
    MainUi().ShowClientNeedHelpInfo(type);
    // Only a visit without RequiredHelp gets the timer; the others wait until someone serves them.
    if (!context.RequiredHelp) waitForHelpRoutine = StartRoutine(WaitForHelpRoutine());
}

// Also ends the patience timer, so that a driver who has been served doesn't give up later.
void ClientCar::StopCallingForHelp() {
    waitForHelpRoutine.Stop();
    Target().StopCallingPlayer();
    storeClient->HideAllInfosInstant();
    GasPumpsManager::Instance()->RemoveClientFromHelpNeeded(*this);
}

// Gives up after 120 seconds, or at the first check after that when the player isn't helping. If
// the pistol is taken at 110 and put back at 121, the check at 120 waits 3 more seconds and the
// one at 123 ends the visit.
engine::Routine ClientCar::WaitForHelpRoutine() {
    co_await engine::Seconds(PatienceSeconds);
    while (PlayerIsWhileHelping) co_await engine::Seconds(ExtraPatienceSeconds);
    IsWaitingForHelp = false;
    StopCallingForHelp();
    storeClient->ShowFuelHelpFailure();
    GoHomeAfter(GrumbleSeconds);
}

void ClientCar::SettleUpAfterHelp(bool owesMoney) {
    // A driver who owes nothing skips the payment and leaves; otherwise OnMobilePaymentDone sends
    // the driver home.
    DelayedAction(FindCashSeconds, [this, owesMoney] {
        if (owesMoney) {
            storeClient->StartMobilePayment(true);
        } else {
            GoHome();
        }
    });
}

void ClientCar::OnMobilePaymentDone() {
    storeClient->HideAllInfosInstant();
    GoHomeAfter(PocketChangeSeconds);
}

void ClientCar::GoHomeAfter(float delay) {
    DelayedAction(delay, [this] { GoHome(); });
}

void ClientCar::GoHome() {
    if (!GoGetInCarAndDriveOutCity()) storeClient->WalkingClient().RetryLater([this] { GoHome(); });
}

bool ClientCar::GoGetInCarAndDriveOutCity() {
    const auto getIn = [this] {
        ClientGetIn();
        DelayedAction(BuckleUpSeconds, [this] { StartDriveOutOfCity(); });
    };
    // The target is released only once the walk has begun, so a failed try leaves the car's place
    // taken and GoHome can simply try again.
    if (!storeClient->WalkingClient().TryMove(getInOutPoint->Position(), getIn)) return false;
    Target().Release();
    storeClient->ClientModel().PlayWalk();
    return true;
}

void ClientCar::StartDriveOutOfCity() {
    ClientCarManager& manager = *ClientCarManager::Instance();
    // OnEndReached has to find OutOfCity, or the end of the way out would count as another arrival
    // at the pump or the wash.
    clientCarDestination = ClientCarDestination::OutOfCity;
    manager.ClientCarSpawner->RemoveClientCar(*this);
    Drive(Target().OutSpline, Obstacles::Ignore);
    if (onStartMoveOutCity) onStartMoveOutCity(*this);
    manager.RegisterLeavingClientCar(*this);
}

}  // namespace game
