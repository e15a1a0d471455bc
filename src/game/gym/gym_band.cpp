/*
 * Makes a visitor's band scannable on Init and reports the scan to that visitor.
 */
#include "game/gym/gym_band.h"

#include "game/shoppers/store_client.h"

namespace game {

void GymBandObject::Init(StoreClient& client) {
    storeClient = client;
    CanInteract = true;
    if (needOutline) ShowOutline(true);
}

void GymBandObject::OnInteractionAction(InteractionSystem&) {
    // Reads and clears the flag in one step, so each Init allows a single scan.
    if (!std::exchange(CanInteract, false)) return;
    ShowOutline(false);
    storeClient->OnGymBandScanned();
}

}  // namespace game
