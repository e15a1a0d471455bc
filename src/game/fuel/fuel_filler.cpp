/*
 * Leads a car's filler from the pistol being picked up to the end of fueling. Picking it up lets
 * the player interact: the first interaction opens the flap, the second plugs the pistol in,
 * switches to the close-up camera and starts the minigame. The result goes to the car, and
 * OnFuelingFinish puts the filler back. Initialize must come first, as it supplies the car and the
 * hose anchor.
 */
#include "game/fuel/fuel_filler.h"

#include <algorithm>

#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/cars/client_car.h"
#include "game/fuel/fueling_minigame_manager.h"
#include "game/manager/game_manager.h"
#include "game/player/player_manager.h"
#include "game/screens/actions_screen.h"
#include "game/screens/main_ui_manager.h"

namespace game {
namespace {

constexpr float OpenFlapAngle = -130;
constexpr float FlapSeconds = 0.3f;

}  // namespace

void FuelFiller::Initialize(ClientCar& car, const engine::MaterialPtr& paint,
                            engine::Ref<engine::Node> hoseAnchor) {
    clientCar = car;
    lineEndPoint = std::move(hoseAnchor);
    SetAwaitingPistol(false);
    SetIsOpen(false, true);
    camera->SetActive(false);
    SetAllPistolsInactive();
    SetBodyMaterial(paint);
}

void FuelFiller::SetAllPistolsInactive() {
    for (const Pistol& pistol : pistols) pistol.PistolSceneNode->SetActive(false);
}

void FuelFiller::SetBodyMaterial(const engine::MaterialPtr& paint) {
    for (const auto& [renderer, slot] : pairs) renderer->SetMaterial(slot, paint);
}

void FuelFiller::OnPickupFuelingPistol() {
    SetAwaitingPistol(true);
    // Snaps the flap shut even if it was still swinging, so the next interaction opens it instead
    // of plugging in.
    SetIsOpen(false, true);
}

void FuelFiller::OnPickdownFuelingPistol() {
    SetAwaitingPistol(false);
    SetIsOpen(false, false);
}

void FuelFiller::OnFuelingFinish() {
    OnPickdownFuelingPistol();
    SetPistolActive(false);
    camera->SetActive(false);
}

void FuelFiller::OnInteractionAction(InteractionSystem&) {
    if (isOpen) {
        PlugPistolIn();
    } else {
        SetIsOpen(true, false);
    }
}

void FuelFiller::PlugPistolIn() {
    // Interaction ends before the minigame starts, so the filler is no longer waiting for a pistol
    // while fueling runs.
    SetAwaitingPistol(false);
    clientCar->OnPutInFuelingPistolToFuelFiller();
    SetPistolActive(true);

    PlayerObject& player = ThePlayer();
    player.HideCurrentTool();
    player.SetCameraActive(false);
    MainUi().ActionsScreen->GetNode().SetActive(false);
    camera->SetActive(true);

    // The callback holds its own reference to the car and does not capture this filler.
    FuelingMinigameManager::Instance()->StartNew(
        *clientCar, *clientCar->WantedFuelType,
        [car = clientCar](const FuelingResult& result) { car->OnPlayerHelpFuelingComplete(result); });
}

void FuelFiller::SetAwaitingPistol(bool awaiting) {
    CanInteract = awaiting;
    arrow->SetActive(awaiting);
}

void FuelFiller::SetIsOpen(bool open, bool instant) {
    isOpen = open;
    const engine::Vec3 angles{0, 0, open ? OpenFlapAngle : 0};
    // A tween still running would go on turning the flap away from the angle set below.
    engine::tween::Kill(*flap);
    if (instant) {
        flap->SetLocalEulerAngles(angles);
    } else {
        engine::tween::LocalRotateEuler(*flap, angles, FlapSeconds);
    }
}

void FuelFiller::SetPistolActive(bool active) {
    // The first pistol that accepts the fuel is taken, so the order of the list matters when
    // several do.
    const auto pistol = std::ranges::find_if(pistols, [this](const Pistol& candidate) {
        return std::ranges::count(candidate.AcceptableFuelTypes, fuelType) > 0;
    });
    if (pistol == pistols.end()) return;
    pistol->PistolSceneNode->SetActive(active);
    pistol->Line->SetEnabled(active);
    // Switching off stops here and never reads the hose anchor, which may be empty.
    if (!active) return;
    pistol->Line->from = pistol->End->Position();
    pistol->Line->to = lineEndPoint->Position();
}

}  // namespace game
