/*
 * Turns elapsed time into eased progress and applies it to a target, for a single tween and for a
 * sequence of members alike. `Advance` adds the frame's seconds, works out the cycle, and hands
 * the share of that cycle to `Seek`, which eases it, applies it and then seeks the members at the
 * matching time. The first `Seek` calls `begin` and keeps the function it gives, so later cycles
 * and `Rewind` start from the same value. Callbacks may kill the tween midway, hence the repeated
 * `IsAlive` checks.
 */
#include "engine/tween/tween_state.h"

#include <cmath>

#include "base/numbers.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

float InElastic(float t) {
    constexpr float Period = 0.3f;
    // The formula leaves about -0.0005 at 0, so the start is set to exactly 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / Period);
}

float InQuad(float t) {
    return t * t;
}

float InBack(float t) {
    constexpr float Overshoot = 1.70158f;
    // Dips below 0 first: 0.5 gives about -0.088, which `Out` turns into an overshoot of 1.088.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t) {
    // Each half runs the curve at double speed and half height: with `InQuad`, 0.25 gives 0.125
    // and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Out(InQuad, t);
        case Ease::InOutQuad: return InOut(InQuad, t);
        case Ease::OutBack: return Out(InBack, t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return Out(InElastic, t);
        case Ease::InOutElastic: return InOut(InElastic, t);
    }
    return t;
}

float Progress(double time, float duration) {
    // The end is exactly 1, which `SeekMembers` tests for by equality.
    return HasReached(time, duration) ? 1 : static_cast<float>(std::max(time, 0.0) / duration);
}

}  // namespace

void TweenState::Advance(float seconds) {
    elapsed += seconds;
    if (!HasReached(elapsed, delay)) return;
    const double time = elapsed - delay;
    const bool endless = loops == Tween::Forever;
    const bool finished = !endless && HasReached(time, static_cast<double>(duration) * loops);

    // A finished tween stays in its last cycle instead of entering one more: two yoyo loops end in
    // cycle 1, played backwards, and so at the start value.
    const int reached = finished ? loops - 1 : duration > 0 ? base::FloorToInt(time / duration) : 0;
    if (reached > cycle) {
        // Members not yet done get their end before the flags are cleared. A long step does this
        // once, however many cycles it crosses.
        SeekMembers(duration);
        BeginCycle(reached);
    }
    Seek(finished ? 1 : Progress(time - static_cast<double>(duration) * cycle, duration));
    if (!finished || !IsAlive()) return;
    // Set before the callback, which thus finds the tween ended.
    killed = true;
    if (onComplete) onComplete();
}

void TweenState::Rewind() {
    elapsed = 0;
    paused = false;
    BeginCycle(0);
    if (apply) apply(0);
}

void TweenState::Seek(float progress) {
    if (!IsAlive()) return;
    if (begin && !apply) apply = begin();
    if (apply) {
        const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
        const int earlierCycles = loopType == LoopType::Incremental ? cycle : 0;
        apply(static_cast<float>(earlierCycles) + Eased(ease, backwards ? 1 - progress : progress));
    }
    SeekMembers(progress * duration);
    if (onUpdate && IsAlive()) onUpdate();
}

void TweenState::SeekMembers(float time) {
    for (std::size_t i = 0; i < members.size() && IsAlive(); ++i) {
        if (members[i].done || !HasReached(time, members[i].start)) continue;
        TweenState& tween = *members[i].tween;
        const float progress = Progress(time - members[i].start, tween.duration);
        // Marked before any callback runs, so that a rewind from within one is not undone.
        members[i].done = progress == 1;
        tween.Seek(progress);
        if (progress == 1 && tween.onComplete && tween.IsAlive()) tween.onComplete();
    }
}

void TweenState::BeginCycle(int number) {
    cycle = number;
    for (Member& member : members) member.done = false;
}

}  // namespace engine
