/*
 * Takes an empty box from the player's hands or on contact, trashes it and then asks for an
 * interstitial.
 */
#include "game/boxes/trash_bin.h"

#include "base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/boxes/cardbox_general.h"
#include "game/interaction/interaction_system.h"
#include "game/interaction/layers.h"
#include "game/manager/game_manager.h"

namespace game {
namespace {

void Swallow(ITrashable& trash) {
    trash.TrashIt();
    GameManager::Instance()->ShowInterstitialWithoutChecks();
}

}  // namespace

void TrashBin::OnInteractionAction(InteractionSystem& system) {
    const auto trash = system.GetGrabbedObject().As<ITrashable>();
    // The box is still in the player's hands here, so being grabbed must not count against it.
    if (!trash || !trash->CanBeTrashed(true)) return;
    system.TriggerOnActionDone(ActionType::THROW);
    system.ThrowGrabbedObject();
    Swallow(*trash);
}

void TrashBin::OnCollisionEnter(engine::Collider& other) {
    const engine::Node& node = other.GetNode();
    if (node.Layer() != layers::Interaction) return;
    base::LogInfo("Has interaction {0} {1}", node.Name(), engine::Time().now);
    const auto trash = node.GetInParents<ITrashable>();
    // A box that is carried past and merely touches the bin stays with the player.
    if (trash && trash->CanBeTrashed(false)) Swallow(*trash);
}

}  // namespace game
