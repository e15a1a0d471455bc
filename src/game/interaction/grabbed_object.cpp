/*
 * Moves an object between physics and the player's hand. Grab switches its collider and gravity
 * off and passes it to the interaction system, whose Release calls ThrowAway to undo this and push
 * the object.
 */
#include "game/interaction/grabbed_object.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/interaction/interaction_system.h"

namespace game {

engine::Vec3 GrabbedObject::GetGrabShift() const {
    // A grip at local (0, 0.2, 0) gives a shift of (0, -0.2, 0); without a separate grip the
    // object's own origin goes to the hand.
    const bool heldAtOrigin = !GrabedPosition || GrabedPosition == &GetNode();
    return heldAtOrigin ? engine::Vec3() : -GrabedPosition->LocalPosition();
}

void GrabbedObject::Grab(bool instantMove) {
    HandleCollider(false);
    if (const auto body = GetNode().Get<engine::RigidBody>()) {
        body->SetUseGravity(false);
        body->SetKinematic(true);
    }
    grabbed = true;
    ReadyForInteraction = false;
    CanInteract = false;
    // Comes last, because GrabObject asks at once for the available actions, and THROW is among
    // them only when `grabbed` is set.
    InteractionSystem::Instance()->GrabObject(*this, true, instantMove);
}

void GrabbedObject::ThrowAway(engine::Vec3 direction) {
    HandleCollider(true);
    CanInteract = true;
    grabbed = false;
    auto body = GetNode().Get<engine::RigidBody>();
    if (!body) body = GetNode().Add<engine::RigidBody>();
    body->SetKinematic(false);
    body->SetUseGravity(true);
    body->AddForce(direction * throwStrength);
}

void GrabbedObject::HandleCollider(bool isEnabled) {
    if (const auto collider = GetNode().GetInChildren<engine::Collider>()) collider->SetEnabled(isEnabled);
}

void GrabbedObject::OnInteractionAction(InteractionSystem&) {
    if (!grabbed) Grab(false);
}

ActionList GrabbedObject::GetAvailableActions(InteractionSystem& system) {
    return grabbed ? ActionList{system.GetAction(ActionType::THROW)} : ActionList{};
}

}  // namespace game
