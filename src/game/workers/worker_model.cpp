/*
 * Blends a worker's body between its idle, walking and interaction clips.
 */
#include "game/workers/worker_model.h"

#include "engine/animation/animator.h"

namespace game {
namespace {

constexpr float FadeSeconds = 0.3f;

}  // namespace

void WorkerModel::PlayIdleAnimation() {
    _animation->CrossFade(_idleAnimationClip, FadeSeconds);
}

void WorkerModel::PlayWalkingAnimation() {
    _animation->CrossFade(_walkingAnimationClip, FadeSeconds);
}

void WorkerModel::PlayInteractionAnimation() {
    _animation->CrossFade(_interactionAnimationClip, FadeSeconds);
    // Queued and not played at once, as it would otherwise cut the interaction short.
    _animation->CrossFadeQueued(_idleAnimationClip, FadeSeconds);
}

}  // namespace game
