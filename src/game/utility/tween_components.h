#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Animates other objects, at most while it is enabled.
class TweenComponent : public engine::Component {
public:
    float TweenDuration = 1;  ///< Seconds a loop.
    bool PlayWhenEnabled = false;
    int LoopCount = engine::Tween::Forever;
    engine::LoopType TweenLoopType = engine::LoopType::Yoyo;
    engine::Ease EaseType = engine::Ease::OutQuad;

    virtual void StartTween() = 0;
    /// Puts everything back as it was.
    virtual void StopTween();

protected:
    void OnEnable() override;
    void Run(engine::Tween tween);
    void KillAll();

private:
    void OnDisable() override { StopTween(); }

    std::vector<engine::Tween> tweens;
};

/// Blinks the materials of some renderers, and of no others that share them.
class MaterialBlinkTween final : public TweenComponent {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> _meshRenderers;
    engine::Color _blinkColor = engine::colors::White;

    void StartTween() override;
};

/// Turns some nodes.
class RotationTween final : public TweenComponent {
public:
    std::vector<engine::Ref<engine::Node>> _transformsToRotate;
    engine::Vec3 _rotationValue;
    bool _isLocal = false;

    void StartTween() override;
};

/// Scales some nodes, in real time.
class ScaleTween final : public TweenComponent {
public:
    std::vector<engine::Ref<engine::Node>> _transformsToScale;
    float _scaleSize = 1;

    void StartTween() override;
    /// Leaves the scales where they are.
    void StopTween() override { KillAll(); }

private:
    void OnCreate() override;
    void OnEnable() override;

    engine::Vec3 _baseObjectScale{1};
};

}  // namespace game
