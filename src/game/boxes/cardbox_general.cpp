/*
 * Gives the boxes their shared behaviour: a lid that animates only when its state changes, the
 * test for the bin, and the removal of a box. TrashIt is Vanish with a fixed time. StoreScale
 * keeps the size that RestoreScale later puts back.
 */
#include "game/boxes/cardbox_general.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/interaction/interaction_system.h"

namespace game {
namespace {

constexpr float TrashSeconds = 0.2f;

}  // namespace

void CardboxGeneral::Init(GeneralProduct*, int) {
    StoreScale();
}

void CardboxGeneral::Open() {
    if (std::exchange(closed, false)) Animation->Play("Open");
}

void CardboxGeneral::Close() {
    if (!std::exchange(closed, true)) Animation->Play("Close");
}

bool CardboxGeneral::CanBeTrashed(bool ignoreGrabbed) const {
    return (ignoreGrabbed || !grabbed) && !HasProducts() && !IsPendingDestroy();
}

void CardboxGeneral::TrashIt() {
    Vanish(TrashSeconds);
}

// The colliders go off first so that the shrinking box sets off no further contacts; the
// destruction waits as long as the tween runs.
void CardboxGeneral::Vanish(float seconds) {
    for (const auto& collider : GetNode().GetAllInChildren<engine::Collider>()) collider->SetEnabled(false);
    CanInteract = false;
    engine::tween::Scale(GetNode(), {}, seconds);
    GetNode().Destroy(seconds);
}

void CardboxGeneral::StoreScale() {
    defaultScale = GetNode().LocalScale();
}

void CardboxGeneral::RestoreScale() {
    // A tween still running would overwrite the restored scale.
    engine::tween::Kill(GetNode());
    GetNode().SetLocalScale(defaultScale);
}

ActionList CardboxGeneral::GetAvailableActions(InteractionSystem& system) {
    ActionList actions = GrabbedObject::GetAvailableActions(system);
    actions.insert(actions.begin(), system.GetAction(closed ? ActionType::OPEN : ActionType::CLOSE));
    return actions;
}

}  // namespace game
