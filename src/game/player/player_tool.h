#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// Something held in the player's hand. It is always idle when it appears.
class PlayerTool : public engine::Component {
public:
    virtual void StartUseAnimation() = 0;
    virtual void StopUseAnimation() = 0;
    void SetActive(bool value) { GetNode().SetActive(value); }

protected:
    void OnEnable() override { StopUseAnimation(); }
};

/// The cleaning spray.
class SprayTool final : public PlayerTool {
public:
    engine::Ref<engine::ParticleEmitter> particleSystem;

    void StartUseAnimation() override;
    void StopUseAnimation() override;
};

/// The wrench, which swings to and fro while it is used.
class WrenchTool final : public PlayerTool {
public:
    engine::Ref<engine::Node> pivot;
    engine::Vec3 rotateVector;
    float duration = 0.3f;

    void StartUseAnimation() override;
    void StopUseAnimation() override;
};

}  // namespace game
