#pragma once

#include <optional>

#include "game/player/player_tool.h"

namespace engine {
class Camera;
class ParticleEmitter;
}  // namespace engine

namespace game {

/// The washing gun in the player's hand. It sprays while the pointer is held and a car is in the sights.
class WashingGunTool final : public PlayerTool {
public:
    float rayDistance = 4;
    engine::Ref<engine::ParticleEmitter> particles;
    engine::Ref<engine::Camera> camera;  ///< The main one when empty.

    void StartUseAnimation() override {}
    void StopUseAnimation() override {}

private:
    void OnFrame() override;
    void OnDisable() override;
    bool IsAimedAtCar() const;
    void SetSpraying(bool spraying);

    std::optional<double> lastHitTime;
    bool particlesActive = false;
};

}  // namespace game
