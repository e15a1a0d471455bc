/*
 * Advances the game by one frame in a fixed order: clock, scheduled work, physics, input, frame
 * hooks and routines, tweens and animators, late hooks, destruction, canvas layout. Later phases
 * read the time that AdvanceTime sets. Start hooks run at three points, so that objects made by an
 * earlier phase are started before the next hooks reach them.
 */
#include "engine/loop/frame_loop.h"

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "base/runtime.h"
#include "base/scheduler.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/modal.h"
#include "engine/document/document.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

struct LoopState {
    double unsimulated = 0;  ///< Game seconds that physics has yet to step through.
};

void AdvanceTime() {
    FrameTime& time = Time();
    const double realNow = base::RealClock().Seconds();
    time.unscaledDelta = static_cast<float>(realNow - time.unscaledNow);
    time.unscaledNow = realNow;
    const bool runs = App().IsFocused() && !Modal::IsScenePaused();
    // Without focus or under a pausing modal the game's delta is 0, while the unscaled time and
    // the frame count go on.
    time.delta = runs ? std::min(time.unscaledDelta, FrameTime::LongestFrame) * time.scale : 0;
    time.now += time.delta;
    ++time.frame;
}

void RunPhysicsSteps(Scene& scene) {
    double& unsimulated = base::Static<LoopState>().unsimulated;
    unsimulated += Time().delta;
    // Whole steps are taken and the rest is carried over: if a step were 0.02 s, 0.05 s owed would
    // give two steps, leave 0.01 s and interpolate at 0.5.
    for (; HasReached(unsimulated, FrameTime::PhysicsStep); unsimulated -= FrameTime::PhysicsStep) {
        scene.RunPhysicsStepHooks();
        physics::Step();
    }
    physics::Interpolate(Clamp01(static_cast<float>(unsimulated) / FrameTime::PhysicsStep));
}

void TakeInput() {
    if (const Ref<Modal> modal = Modal::Topmost()) {
        Input().BeginPrivateFrame([&] {
            if (modal) modal->RunFrame();
        });
    } else {
        Input().BeginFrame();
        if (!document::Document::Dispatch()) EventSystem::Dispatch();
    }
}

}  // namespace

void RunFrame() {
    Scene& scene = Scene::Current();
    AdvanceTime();
    scene.RunStartHooks();
    base::Static<base::Scheduler>().Pump();
    RunPhysicsSteps(scene);

    base::Guarded(TakeInput);

    scene.RunStartHooks();
    // Read after input, so a modal opened or closed there already counts for this frame's hooks.
    const bool paused = Modal::IsScenePaused();
    if (!paused) {
        scene.RunFrameHooks();
        scene.RunRoutines();
    }
    tween::Advance();
    Animator::AdvanceAll();

    scene.RunStartHooks();
    if (!paused) scene.RunLateFrameHooks();
    scene.DestroyPending();
    base::Guarded(Canvas::ArrangeScreens);
}

}  // namespace engine
