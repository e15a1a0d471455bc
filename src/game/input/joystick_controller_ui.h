#pragma once

#include <optional>

#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "game/screens/widget_types.h"

namespace game {

/// The knob of an on-screen stick. It pushes a gamepad stick as far as it is pushed itself.
class OnScreenStick final : public engine::Component {
public:
    engine::Stick stick = engine::Stick::Right;
    float movementRange = 100;  ///< Canvas units at full deflection.

    void Drag(const engine::PointerEvent& pointer);
    void Release();

private:
    void OnDisable() override { Release(); }
    void Deflect(engine::Vec2 offset);
};

/// The touch zone of a floating joystick, which jumps to where a drag begins and returns when it ends.
class JoystickControllerUI final : public engine::Component, public engine::IDragHandler {
public:
    engine::Ref<engine::CanvasGroup> _mainJoystickObject;  ///< Its first child has the `OnScreenStick`.

    void HandleInput(bool isEnabled) { _isInputEnabled = isEnabled; }

    void OnBeginDrag(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;
    void OnEndDrag(const engine::PointerEvent& pointer) override;

private:
    void OnDisable() override { Rest(); }
    OnScreenStick& Knob() const;
    void Rest();

    engine::Vec2 _controllerBasePos;
    std::optional<int> draggingPointer;
    bool _isInputEnabled = true;
};

}  // namespace game
