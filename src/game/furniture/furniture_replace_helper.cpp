/*
 * Starts a long press check when the player presses this part of a cupboard, and once the press
 * has lasted, passes the whole cupboard to the interaction system in its place.
 */
#include "game/furniture/furniture_replace_helper.h"

#include "base/log.h"
#include "engine/scene/time.h"
#include "game/interaction/interaction_system.h"
#include "game/save/data_saver.h"
#include "game/shelving/cupboard.h"

namespace game {
namespace {

constexpr int LastStepWithoutMoveHint = 11;

}  // namespace

void FurnitureReplaceHelper::OnInteractionAction(InteractionSystem& system) {
    // The piece's buttons would take the place of the one that leaves the seat.
    if (system.CurrentCheckout()) return;
    base::LogInfo("Checking LONG CLICK {0}", engine::Time().now);
    StartLongClickCheck();
}

void FurnitureReplaceHelper::HandleLongClick() {
    base::LogInfo("HANDLING LONG CLICK {0}", engine::Time().now);
    // The cupboard is dereferenced without a check, so this component must sit on a node within
    // one.
    InteractionSystem::Instance()->HandleLongClicked(*GetNode().GetInParents<Cupboard>());
}

bool FurnitureReplaceHelper::ShouldDisplayLongClickInteractionHint() {
    const bool handsAreFree = !InteractionSystem::Instance()->GetGrabbedObject();
    // At tutorial step 11 the hint is still hidden; from step 12 it shows.
    return handsAreFree && DataSaver::Instance()->GetTutorialStep() > LastStepWithoutMoveHint;
}

}  // namespace game
