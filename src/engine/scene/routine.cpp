/*
 * Runs coroutines as a stack, where a routine that awaits another stays suspended below it and
 * only the top is resumed. Each `co_await` goes through the promise, which either stores when the
 * run is due or pushes the nested routine. `ResumeIfDue` checks those due values, and `Resume`
 * then works the stack until the top routine waits or the run is over.
 */
#include "engine/scene/routine.h"

#include "base/log.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/time.h"

namespace engine {

RoutineRun::RoutineRun(Component& owner, Routine routine)
    : owner(owner), generation(owner.routineGeneration) {
    Nest(std::move(routine));
}

RoutineRun::~RoutineRun() {
    for (; !stack.empty(); stack.pop_back()) stack.back().destroy();
}

bool RoutineRun::IsOver() const {
    // A run also ends when its owner is gone or the owner's `routineGeneration` has moved on from
    // the number copied at the start.
    return stopped || stack.empty() || !owner || owner->routineGeneration != generation;
}

void RoutineRun::Resume() {
    while (!IsOver()) {
        const std::coroutine_handle<> innermost = stack.back();
        innermost.resume();
        if (innermost.done()) {
            innermost.destroy();
            // The next turn resumes the routine below, whose `await_resume` picks up `failure`.
            stack.pop_back();
        } else if (innermost == stack.back()) {
            // An unchanged top means that it is waiting. A new top is a nested routine, which the
            // loop starts at once.
            return;
        }
    }
    // No routine of the run caught it, or the run ended before the one awaiting it could.
    if (failure) {
        base::LogException(std::exchange(failure, nullptr));
        stopped = true;
    }
}

void RoutineRun::ResumeIfDue() {
    const FrameTime& time = Time();
    if (IsOver() || time.frame < dueFrame) return;
    if (!HasReached(time.now, dueGameTime) || !HasReached(time.unscaledNow, dueRealTime)) return;
    try {
        if (condition && !condition()) return;
    } catch (...) {
        base::LogException(std::current_exception());
        stopped = true;
    }
    Resume();
}

void RoutineRun::Nest(Routine routine) {
    routine.frame.promise().run = this;
    // The run now owns the frame; the null left behind keeps `~Routine` from destroying it too.
    stack.push_back(std::exchange(routine.frame, nullptr));
}

void RoutineRun::WaitFor(Wait wait) {
    const FrameTime& time = Time();
    // All parts must be met: `Seconds(2)` awaited in frame 10 at game time 5 needs frame 11 and
    // game time 7.
    dueFrame = time.frame + wait.frames;
    dueGameTime = time.now + wait.gameSeconds;
    dueRealTime = time.unscaledNow + wait.realSeconds;
    condition = std::move(wait.condition);
}

bool RoutineHandle::IsRunning() const {
    const auto live = run.lock();
    return live && !live->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto live = run.lock()) live->stopped = true;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

Routine Routine::promise_type::get_return_object() {
    return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
}

void Routine::promise_type::unhandled_exception() {
    run->failure = std::current_exception();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    run->WaitFor(std::move(wait));
    return {};
}

Routine::promise_type::AfterNested Routine::promise_type::await_transform(Routine nested) {
    run->Nest(std::move(nested));
    return {run};
}

void Routine::promise_type::AfterNested::await_resume() const {
    if (run->failure) std::rethrow_exception(std::exchange(run->failure, nullptr));
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

}  // namespace engine
