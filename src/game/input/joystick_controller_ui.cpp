/*
 * Turns a drag over a touch zone into the deflection of a virtual stick. The zone follows one
 * pointer at a time, moves the joystick to where it was pressed and passes its moves to the knob,
 * which limits them and writes the stick. Ending the drag and disabling the zone both lead to
 * `Rest`, which undoes all of this.
 */
#include "game/input/joystick_controller_ui.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"

namespace game {

namespace {

constexpr float AlphaWhileDragged = 0.4f;

}  // namespace

void OnScreenStick::Drag(const engine::PointerEvent& pointer) {
    const engine::RectTransform& base = RectOf(*GetNode().Parent());
    const engine::Vec2 offset =
        base.ScreenToLocal(pointer.position) - base.ScreenToLocal(pointer.pressPosition);
    // Keeps the direction and caps the length. With a range of 100, an offset of (300, 400)
    // becomes (60, 80), and the stick gets (0.6, 0.8).
    Deflect(engine::Normalized(offset) * std::min(glm::length(offset), movementRange));
}

void OnScreenStick::Release() {
    Deflect({0, 0});
}

void OnScreenStick::Deflect(engine::Vec2 offset) {
    RectOf(GetNode()).SetAnchoredPosition(offset);
    engine::Input().SetVirtualStick(stick, offset / movementRange);
}

void JoystickControllerUI::OnBeginDrag(const engine::PointerEvent& pointer) {
    if (!_isInputEnabled || draggingPointer) return;
    draggingPointer = pointer.pointerId;
    engine::RectTransform& joystick = RectOf(_mainJoystickObject->GetNode());
    // Saved before the joystick jumps, because `Rest` returns it there.
    _controllerBasePos = joystick.AnchoredPosition();
    joystick.SetAnchoredPosition(_controllerBasePos + joystick.ScreenToLocal(pointer.pressPosition));
    _mainJoystickObject->interactable = true;
    _mainJoystickObject->alpha = AlphaWhileDragged;
}

void JoystickControllerUI::OnDrag(const engine::PointerEvent& pointer) {
    if (_isInputEnabled && draggingPointer == pointer.pointerId) Knob().Drag(pointer);
}

void JoystickControllerUI::OnEndDrag(const engine::PointerEvent& pointer) {
    // Does not ask for `_isInputEnabled`, so a drag that began before input was turned off still
    // resets the stick.
    if (draggingPointer == pointer.pointerId) Rest();
}

OnScreenStick& JoystickControllerUI::Knob() const {
    return *_mainJoystickObject->GetNode().GetInChildren<OnScreenStick>();
}

void JoystickControllerUI::Rest() {
    // Without a drag there is no saved place to return to, so a second call, or disabling an idle
    // zone, does nothing.
    if (!std::exchange(draggingPointer, std::nullopt)) return;
    Knob().Release();
    RectOf(_mainJoystickObject->GetNode()).SetAnchoredPosition(_controllerBasePos);
    _mainJoystickObject->interactable = false;
    _mainJoystickObject->alpha = 1;
}

}  // namespace game
