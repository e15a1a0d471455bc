/*
 * Starts and stops what a held tool shows in use; stopping also runs on every enable, before
 * anything was started.
 */
#include "game/player/player_tool.h"

#include "engine/render/effects.h"
#include "engine/tween/tween.h"

namespace game {

void SprayTool::StartUseAnimation() {
    particleSystem->Play();
}

void SprayTool::StopUseAnimation() {
    particleSystem->Stop();
}

void WrenchTool::StartUseAnimation() {
    engine::tween::LocalRotateEuler(*pivot, rotateVector, duration)
        .SetLoops(engine::Tween::Forever, engine::LoopType::Yoyo);
}

void WrenchTool::StopUseAnimation() {
    // The loop has no end of its own, so it is killed before the pose is reset.
    engine::tween::Kill(*pivot);
    pivot->SetLocalPosition({});
    pivot->SetLocalRotation({});
}

}  // namespace game
