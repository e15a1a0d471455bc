#pragma once

#include <vector>

#include "engine/scene/layers.h"
#include "game/singleton/singleton.h"

namespace engine {
class Camera;
}

namespace sdk {
class IInWorldPlacement;
}

namespace game {

/// The game's handle on one in-world ad surface. Its node's forward axis points away from the viewer.
class GadsmeAdController final : public engine::Component {
public:
    engine::Ref<sdk::IInWorldPlacement> gadsmePlacement;

    void SetClickable(bool clickable);
};

/// Runs the in-world ads, and decides at each touch which of them it may click.
class GadsmeManager final : public Singleton<GadsmeManager> {
public:
    float maxDistanceToClickAd = 0;
    float maxAngleToClickAd = 0;
    engine::Ref<engine::Node> uiElementToIgnore;  ///< The one widget that does not block clicks.
    engine::LayerMask layerMask = 0;              ///< What is on these layers hides no ad.
    engine::Ref<engine::Camera> defaultCamera;
    std::vector<engine::Ref<GadsmeAdController>> ads;
    std::vector<engine::Ref<engine::Node>> containers;

    void Init() { Initialize(); }
    void Initialize();
    void TurnOff();
    bool IsSystemOn() const { return isSystemOn; }
    void OnCameraChange(engine::Ref<engine::Camera> camera);
    bool ValidateAdDistance(float distance) const { return distance < maxDistanceToClickAd; }

    void DebugForceInitialize() { Initialize(); }
    void DebugTurnOn();
    void DebugTurnOff() { TurnOff(); }
    void DebugLogLevelDebug() const;
    void DebugSetLevelDebug();
    void DebugSetLevelWarning();
    void DebugSetLevelError();

private:
    void OnFrame() override;
    bool IsAnyTouchOverInterface() const;
    bool IsWithinReach(const engine::Node& ad) const;
    void ShowContainers(bool shown);

    engine::Ref<engine::Camera> currentCamera;
    bool isSystemOn = false;
};

}  // namespace game
