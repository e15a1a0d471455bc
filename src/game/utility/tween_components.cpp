/*
 * Applies looping tweens to lists of renderers and nodes. Each StartTween first calls StopTween,
 * so that a restart does not pile up on earlier tweens, then passes new ones to Run, which adds
 * the shared loop and ease settings and records them for KillAll.
 */
#include "game/utility/tween_components.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace game {

namespace tween = engine::tween;

void TweenComponent::OnEnable() {
    if (PlayWhenEnabled) StartTween();
}

void TweenComponent::Run(engine::Tween tween) {
    tweens.push_back(tween.SetLoops(LoopCount, TweenLoopType).SetEase(EaseType));
}

void TweenComponent::StopTween() {
    // Restart has to come before KillAll: it rewinds the targets, which a killed tween can no
    // longer do.
    for (const engine::Tween& tween : tweens) tween.Restart();
    KillAll();
}

void TweenComponent::KillAll() {
    for (const engine::Tween& tween : std::exchange(tweens, {})) tween.Kill();
}

void MaterialBlinkTween::StartTween() {
    StopTween();
    for (const auto& renderer : _meshRenderers) {
        for (std::size_t slot = 0; slot < renderer->Materials().size(); ++slot) {
            const auto get = [renderer, slot] { return renderer->OwnMaterial(slot).color; };
            const auto set = [renderer, slot](engine::Color color) {
                renderer->OwnMaterial(slot).color = color;
            };
            Run(tween::Tint(*renderer, get, set, _blinkColor, TweenDuration));
        }
    }
}

void RotationTween::StartTween() {
    StopTween();
    const engine::Quat target = engine::FromEuler(_rotationValue);
    for (const auto& node : _transformsToRotate) {
        Run(_isLocal ? tween::LocalRotate(*node, target, TweenDuration)
                     : tween::Rotate(*node, target, TweenDuration));
    }
}

void ScaleTween::OnCreate() {
    _baseObjectScale = GetNode().LocalScale();
}

void ScaleTween::OnEnable() {
    // StopTween leaves the scale wherever the last run ended, so this node returns to the scale it
    // was created with before the base class starts new tweens.
    if (PlayWhenEnabled) GetNode().SetLocalScale(_baseObjectScale);
    TweenComponent::OnEnable();
}

void ScaleTween::StartTween() {
    StopTween();
    for (const auto& node : _transformsToScale) {
        Run(tween::Scale(*node, engine::Vec3(_scaleSize), TweenDuration).SetUnscaled());
    }
}

}  // namespace game
