/*
 * Owns the input actions and hands out movement and rotation on request. Movement comes from its
 * action in both layouts, while rotation comes from its action or, in the alternative layout, from
 * the drags gathered between reads.
 */
#include "game/input/player_input_system.h"

#include "game/input/touch_controls.h"

namespace game {

base::Event<bool>& PlayerInputSystem::e_OnControllerTypeChanged() {
    struct ControllerTypeChanged : base::Event<bool> {};
    return base::Static<ControllerTypeChanged>();
}

void PlayerInputSystem::OnCreate() {
    Singleton::OnCreate();
    HandleInputs(true);
}

void PlayerInputSystem::OnStart() {
    ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag().Subscribe(
        this, &PlayerInputSystem::OnPlayerRotationControllerDrag);
}

void PlayerInputSystem::HandleInputs(bool enabled) {
    if (enabled) {
        inputs.Enable();
    } else {
        inputs.Disable();
    }
}

engine::Vec2 PlayerInputSystem::GetPlayerMovementInput() const {
    return inputs.Move.Value();
}

engine::Vec2 PlayerInputSystem::GetPlayerRotationInput() {
    // Reading takes the dragged rotation away, so a finished drag does not keep turning the view.
    return alternativeLayout ? std::exchange(customPlayerRotation, engine::Vec2(0)) : inputs.Rotate.Value();
}

void PlayerInputSystem::OnPlayerRotationControllerDrag(engine::Vec2 dragDelta) {
    constexpr float Smoothing = 0.5f;
    // Goes half way to the target with each drag event. With both factors' product at 1.3, a delta
    // of 10 aims at 13 and gives 6.5 from rest, then 9.75 if repeated before a read.
    customPlayerRotation +=
        (dragDelta * innerRotationFactor * DragRotationFactor - customPlayerRotation) * Smoothing;
}

void PlayerInputSystem::ChangeControllerType(bool alternate) {
    // Set before the event, so a listener that asks for the layout gets the new one.
    alternativeLayout = alternate;
    e_OnControllerTypeChanged().Raise(alternate);
}

}  // namespace game
