/*
 * Switches a service point between calling the player and ignoring taps, with the arrow kept in
 * step.
 */
#include "game/cars/service_point.h"

namespace game {

bool ServicePoint::IsActive() const {
    return GetNode().IsActiveSelf();
}

void ServicePoint::SetArrowActive(bool active) {
    arrow->SetActive(active);
}

void ServicePoint::StartCallingPlayer() {
    SetEnablePlayerInteraction(true);
    SetArrowActive(true);
}

void ServicePoint::StopCallingPlayer() {
    // Without this, the next driver's call would also run the previous driver's handlers.
    ClearOnPlayerInteractionAction();
    SetEnablePlayerInteraction(false);
    SetArrowActive(false);
}

}  // namespace game
