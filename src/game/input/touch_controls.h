#pragma once

#include "base/event.h"
#include "engine/canvas/event_system.h"
#include "game/screens/widget_types.h"

namespace game {

/// A transparent panel over which a drag turns the view.
class ControllerRotationAreaUI final : public engine::Component, public engine::IDragHandler {
public:
    float scaleFactor = 300;  ///< What a drag over the screen's height adds up to.

    static base::Event<engine::Vec2>& e_OnPlayerRotationControllerDrag();

    void OnDrag(const engine::PointerEvent& pointer) override;
};

/// Shows the widgets of the controller layout that is in force.
class PlayerControllersUI final : public engine::Component {
public:
    engine::Ref<engine::Node> _standardControllersGroup;
    engine::Ref<engine::Node> _alternativeControllersGroup;

    /// False hides both layouts.
    void OnPlayerObjectStateChanged(bool isPlayerObjectEnabled);

private:
    void OnCreate() override;
    void ShowLayout(bool alternative);
};

/// Knows whether a finger is on it.
class TouchButtonUI final : public engine::Component, public engine::IPointerHandler {
public:
    bool IsTouched() const { return touched; }

    void OnPointerDown(const engine::PointerEvent&) override { touched = true; }
    void OnPointerUp(const engine::PointerEvent&) override { touched = false; }

private:
    bool touched = false;
};

}  // namespace game
