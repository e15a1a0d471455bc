#pragma once

#include <vector>

#include "framework/foundation/tester/inspectable.h"
#include "game/player/player_tool.h"

namespace engine {
class CharacterController;
}

namespace game {

class FuelType;

/// The player's body: it walks, looks about and holds one tool at a time.
class PlayerObject final : public engine::Component, public Quorvel::VazezaDID::IInspectable {
public:
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<engine::Node> _playerHeadTransform;  ///< Rolls with the steps.
    engine::Ref<engine::Node> _cameraTransform;      ///< Under the head; takes the pitch.
    engine::Ref<engine::Node> _camera;               ///< What `SetCameraActive` switches.
    float _yLookMaxAngle = 80;
    float _playerBaseSpeed = 4;
    float _headBobTargetRotationZ = 0.5f;
    float _headBobDurationTime = 0.8f;
    float moveSpeed = 3;  ///< Of `MoveTo`.
    std::vector<engine::Ref<PlayerTool>> tools;

    /// The walk and the look, for testers to tune.
    void Inspect(Quorvel::VazezaDID::IInspectorVisitor& visitor) override;

    engine::Ref<engine::Node> Camera() const { return _camera; }
    engine::Ref<engine::Node> CameraTransform() const { return _cameraTransform; }
    void SetCameraActive(bool value) { _camera->SetActive(value); }

    bool AreControlsLocked() const { return inputLocked; }
    void LockControls() { inputLocked = true; }
    void UnlockControls() { inputLocked = false; }
    /// Glides to the target's pose, round what stands between where the walkable floor shows a way, and
    /// levels the view.
    void MoveTo(const engine::Node& target);
    /// Keeps the player from walking farther than `distance` from the point, heights aside.
    void SetRequiredPointDistance(engine::Ref<engine::Node> point, float distance);
    void ClearRequiredPoint() { requiredPoint = nullptr; }
    /// Lets a thrown object pass through the body for a moment.
    void HandleThrow();
    /// Shifts the body forward, so that what it carries keeps clear of walls, or back again.
    void PrepareForGrabbed(bool flag);

    engine::Ref<PlayerTool> CurrentTool() const { return currentTool; }
    /// Neither of these two puts away the tool in hand.
    template <class Tool>
    void ShowTool() {
        for (const auto& tool : tools) {
            if (tool.template As<Tool>()) return TakeTool(*tool);
        }
    }
    /// Does nothing when no pistol takes that fuel.
    void ShowFuelPistol(engine::Ref<engine::Node> gasPumpLinePoint, const FuelType* fuelType);
    void HideCurrentTool();
    void StartToolUse();
    void StopToolUse();

private:
    void OnStart() override;
    void OnFrame() override;
    void Walk(engine::Vec2 input);
    bool StrainsLeash(engine::Vec3 from, engine::Vec3 to) const;
    void BobHead(float strength);
    void Turn(engine::Vec2 degrees);
    void TakeTool(PlayerTool& tool);
    engine::Routine PassThroughBriefly();

    engine::Ref<PlayerTool> currentTool;
    engine::Ref<engine::Collider> collid;
    engine::Ref<engine::Node> requiredPoint;
    float requiredDistance = 0;
    bool _isLeftHeadBobTurn = false;
    bool inputLocked = false;
};

}  // namespace game
