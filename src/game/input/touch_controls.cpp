/*
 * Turns drags on a panel into view-rotation events and swaps two groups of touch widgets, so that
 * ShowLayout leaves exactly one of them active.
 */
#include "game/input/touch_controls.h"

#include "engine/platform/application.h"
#include "game/input/player_input_system.h"

namespace game {

// The local struct is a type of its own, so `base::Static` is instantiated for this event alone.
base::Event<engine::Vec2>& ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag() {
    struct RotationDrag : base::Event<engine::Vec2> {};
    return base::Static<RotationDrag>();
}

void ControllerRotationAreaUI::OnDrag(const engine::PointerEvent& pointer) {
    constexpr int FallbackHeight = 480;
    // Read at each drag, because a window can be resized.
    const int height = engine::Screen().height < 1 ? FallbackHeight : engine::Screen().height;
    // Dividing by the height cancels the resolution: with the default factor of 300, 120 pixels on
    // a screen 480 high give 75.
    e_OnPlayerRotationControllerDrag().Raise(scaleFactor * pointer.delta / static_cast<float>(height));
}

void PlayerControllersUI::OnCreate() {
    PlayerInputSystem::e_OnControllerTypeChanged().Subscribe(this, &PlayerControllersUI::ShowLayout);
}

void PlayerControllersUI::ShowLayout(bool alternative) {
    _standardControllersGroup->SetActive(!alternative);
    _alternativeControllersGroup->SetActive(alternative);
}

void PlayerControllersUI::OnPlayerObjectStateChanged(bool isPlayerObjectEnabled) {
    if (isPlayerObjectEnabled)
        return ShowLayout(PlayerInputSystem::Instance()->IsAlternativeRotationControllerEnabled());
    _standardControllersGroup->SetActive(false);
    _alternativeControllersGroup->SetActive(false);
}

}  // namespace game
