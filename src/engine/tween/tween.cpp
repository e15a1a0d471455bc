/*
 * Keeps the list of running tweens in runtime storage and steps it once for each call of Advance.
 * Custom puts a state on the list and returns a handle that does not own it, so the setters
 * quietly do nothing once the tween is over. Adding a tween to a sequence marks it as a member,
 * and from then on Advance leaves it alone and drops it from the list. Killing only sets a flag;
 * entries leave the list at the end of Advance.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "base/log.h"
#include "base/runtime.h"
#include "engine/scene/time.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

struct RunningTweens {
    std::vector<std::shared_ptr<TweenState>> list;
};

std::vector<std::shared_ptr<TweenState>>& Running() {
    return base::Static<RunningTweens>().list;
}

template <class Change>
void Edit(const std::weak_ptr<TweenState>& handle, Change change) {
    // The lock also keeps the state in existence while the change runs.
    if (const auto state = handle.lock(); state && state->IsAlive()) change(*state);
}

bool IsOn(const TweenState& state, const Object& target) {
    // Members of a sequence do not count, so acting on a target reaches a sequence only through
    // its owner, and then as a whole.
    return state.IsAlive() && !state.inSequence && state.target == &target;
}

void ForEachOn(const Object& target, void (Tween::*action)() const) {
    // Goes by index and reads the list afresh each time, so an action that made the list grow
    // would not leave a stale iterator.
    for (std::size_t i = 0; i < Running().size(); ++i) {
        if (IsOn(*Running()[i], target)) (Tween(Running()[i]).*action)();
    }
}

void Insert(TweenState& sequence, float time, const std::shared_ptr<TweenState>& member) {
    if (!member) return;
    member->inSequence = true;
    // The member's delay becomes part of its start: placed at 2 with a delay of 0.5 and a duration
    // of 1, it starts at 2.5 and the sequence lasts at least 3.5. Both values are read now, so set
    // them before adding the tween.
    sequence.members.push_back({time + member->delay, member});
    sequence.duration = std::max(sequence.duration, time + member->delay + member->duration);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    Edit(state, [&](TweenState& tween) { tween.ease = ease; });
    // The copy refers to the same state, which lets calls chain. On a sequence the chain continues
    // as a plain Tween, so Append and Join must come before it.
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Edit(state, [&](TweenState& tween) { tween.delay = seconds; });
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    Edit(state, [&](TweenState& tween) {
        // Any negative count means endless, and 0 is raised to 1, so a tween plays at least once.
        tween.loops = count < 0 ? Forever : std::max(count, 1);
        tween.loopType = type;
    });
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    Edit(state, [&](TweenState& tween) { tween.unscaled = unscaled; });
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    Edit(state, [&](TweenState& tween) { tween.onUpdate = std::move(callback); });
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    Edit(state, [&](TweenState& tween) { tween.onComplete = std::move(callback); });
    return *this;
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

void Tween::Kill() const {
    Edit(state, [](TweenState& tween) { tween.killed = true; });
}
void Tween::Pause() const {
    Edit(state, [](TweenState& tween) { tween.paused = true; });
}
void Tween::Resume() const {
    Edit(state, [](TweenState& tween) { tween.paused = false; });
}
void Tween::Restart() const {
    Edit(state, [](TweenState& tween) { tween.Rewind(); });
}

// Starts as an empty tween of no length on the running list; each insertion may extend it.
Sequence::Sequence(Object& owner) : Tween(tween::Custom(owner, 0, nullptr)) {}

Sequence& Sequence::Append(const Tween& tween) {
    Edit(state, [&](TweenState& sequence) {
        // Noted before Insert lengthens the sequence, so that Join can start beside this tween:
        // appended to a sequence of 2 seconds, it starts at 2, and so does whatever joins it.
        sequence.lastAppendTime = sequence.duration;
        Insert(sequence, sequence.duration, tween.state.lock());
    });
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Edit(state, [&](TweenState& sequence) { Insert(sequence, sequence.lastAppendTime, tween.state.lock()); });
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Custom may reallocate the running list, but the sequence's state is a separate allocation,
    // so the reference to it holds.
    Edit(state, [&](TweenState& sequence) { Append(tween::Custom(*sequence.target, seconds, nullptr)); });
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Edit(state, [&](TweenState& sequence) {
        Append(tween::Custom(*sequence.target, 0, nullptr).OnComplete(callback));
    });
    return *this;
}

namespace tween {

Tween Custom(Object& target, float seconds, std::function<std::function<void(float)>()> begin) {
    // This reference points into the list and is good only until the list next grows.
    const auto& state = Running().emplace_back(std::make_shared<TweenState>());
    state->target = target;
    state->duration = std::max(seconds, 0.f);
    state->begin = std::move(begin);
    return Tween(state);
}

void Kill(const Object& target) {
    ForEachOn(target, &Tween::Kill);
}
void Pause(const Object& target) {
    ForEachOn(target, &Tween::Pause);
}
void Resume(const Object& target) {
    ForEachOn(target, &Tween::Resume);
}
void Restart(const Object& target) {
    ForEachOn(target, &Tween::Restart);
}

bool IsTweening(const Object& target) {
    // Paused tweens count as well.
    return std::ranges::any_of(Running(), [&](const auto& state) { return IsOn(*state, target); });
}

void Advance() {
    auto& running = Running();
    const FrameTime& time = Time();
    // Those that callbacks add wait for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // Refers to the state and not to its slot, so it survives a callback that makes the list
        // grow.
        TweenState& state = *running[i];
        if (!state.IsAlive() || state.paused || state.inSequence) continue;
        try {
            state.Advance(state.unscaled ? time.unscaledDelta : time.delta);
        } catch (...) {
            base::LogException(std::current_exception());
            // A tween that throws is ended, so it neither stops the others nor throws again next
            // frame.
            state.killed = true;
        }
    }
    // Removal waits until the loop is done, because it shifts the indices.
    std::erase_if(running, [](const auto& state) { return !state->IsAlive() || state->inSequence; });
}

}  // namespace tween
}  // namespace engine
