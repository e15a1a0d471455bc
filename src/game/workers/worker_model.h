#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

/// A worker's animated body.
class WorkerModel final : public engine::Component {
public:
    engine::Ref<engine::Animator> _animation;
    std::string _idleAnimationClip;
    std::string _walkingAnimationClip;
    std::string _interactionAnimationClip;

    void PlayIdleAnimation();
    void PlayWalkingAnimation();
    /// Plays once and goes back to idle.
    void PlayInteractionAnimation();
};

}  // namespace game
