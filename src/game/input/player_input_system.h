#pragma once

#include "base/event.h"
#include "game/input/inputs.h"
#include "game/singleton/singleton.h"

namespace game {

/// Turns fingers, keys and sticks into the movement and rotation that the player reads each frame.
class PlayerInputSystem final : public Singleton<PlayerInputSystem> {
public:
    float baseRotationAngle = 120;  ///< Degrees a second for an input of length 1.
    float DragRotationFactor = 1.3f;

    /// With true for the alternative layout.
    static base::Event<bool>& e_OnControllerTypeChanged();

    game::Inputs& Inputs() { return inputs; }
    void HandleInputs(bool enabled);

    engine::Vec2 GetPlayerMovementInput() const;
    /// In the alternative layout this takes what was dragged since the last call.
    engine::Vec2 GetPlayerRotationInput();
    void OnPlayerRotationControllerDrag(engine::Vec2 dragDelta);

    float RotationInputSensitivity() const { return baseRotationAngle * innerRotationFactor; }
    float InnerRotationFactor() const { return innerRotationFactor; }
    void ChangeRotationSensitivity(float factor) { innerRotationFactor = factor; }

    /// The alternative layout turns the view by dragging; the standard one has a second stick.
    bool IsAlternativeRotationControllerEnabled() const { return alternativeLayout; }
    void ChangeControllerType(bool alternate);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { inputs.NotifyChanges(); }

    game::Inputs inputs;
    engine::Vec2 customPlayerRotation;
    float innerRotationFactor = 1;
    bool alternativeLayout = false;
};

}  // namespace game
