/*
 * Carries an outcome from a task's producer to those who wait for it, and builds the basic tasks
 * on top. A coroutine's promise registers its frame with the scheduler; at the end Finish destroys
 * the frame and calls Complete, which runs the waiters on the same thread. Tasks completed by hand
 * reach Complete through a TaskCompletionSource instead. No state here has a lock, so background
 * work passes its outcome to the main thread through Post.
 */
#include "base/task.h"

#include <utility>

#include "base/error.h"
#include "base/log.h"
#include "base/runtime.h"
#include "base/scheduler.h"

namespace base {

TaskState::~TaskState() {
    if (error && !errorSeen && !IsCanceled()) LogException(error);
}

// An exception_ptr does not reveal its type, so the error is thrown and caught to learn it. This
// does not count as looking at the error.
bool TaskState::IsCanceled() const {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
    }
    return false;
}

std::exception_ptr TaskState::TakeError() {
    // A look before completion does not count, so an error that comes later can still be logged.
    errorSeen = completed;
    return error;
}

void TaskState::RequireSuccess() {
    if (!completed) throw InvalidOperationException("The task has not completed.");
    if (error) std::rethrow_exception(TakeError());
}

void TaskState::Complete(std::exception_ptr failure) {
    completed = true;
    error = failure;
    // The outcome is set before this loop, so each continuation can read it. The list is swapped
    // out first and the loop walks its own copy.
    for (const auto& continuation : std::exchange(continuations, {})) Guarded(continuation);
}

void TaskState::WhenCompleted(std::function<void()> continuation) {
    // Only stores: after completion nothing would call it, which is why AnyTask checks first.
    continuations.push_back(std::move(continuation));
}

void AnyTask::WhenCompleted(std::function<void()> continuation) const {
    // Also covers a default-made task, which has no state at all.
    if (IsCompleted()) return continuation();
    state->WhenCompleted(std::move(continuation));
}

void AnyTask::ResumeWhenCompleted(std::coroutine_handle<> waiter, LifeToken life) const {
    // The waiter's frame may be destroyed before this task ends, as Close does, and resuming it
    // then would be undefined. The state is not null here, since await_ready has answered false.
    state->WhenCompleted([waiter, life] {
        if (life.IsAlive()) waiter.resume();
    });
}

void TaskPromiseBase::Begin(std::coroutine_handle<> coroutine, std::shared_ptr<TaskState> result) {
    frame = coroutine;
    state = std::move(result);
    Static<Scheduler>().Adopt(frame);
}

TaskPromiseBase::~TaskPromiseBase() {
    // Runs both at a normal end and when Close destroys the frame.
    Static<Scheduler>().Release(frame);
}

void TaskPromiseBase::Finish::await_suspend(std::coroutine_handle<> frame) const noexcept {
    // Copied out first: destroying the frame also destroys the promise and this awaiter.
    const auto state = promise->state;
    const auto error = promise->error;
    frame.destroy();
    state->Complete(error);
}

std::exception_ptr CancellationError() {
    return std::make_exception_ptr(OperationCanceledException("A task was canceled."));
}

Task<> Yield() {
    const TaskCompletionSource<> source;
    Static<Scheduler>().Post([source] { source.TrySetResult(); });
    return source.GetTask();
}

Task<> Delay(double seconds, CancellationToken token) {
    // In a coroutine the throw ends up in the task, not at the caller. Standing first, it applies
    // to a zero delay too.
    token.ThrowIfCancellationRequested();
    if (seconds == 0) co_return;

    Scheduler& scheduler = Static<Scheduler>();
    const TaskCompletionSource<> source;
    // A negative delay gets the id 0, which no timer has, so only the token can end the wait.
    const auto timer = seconds < 0 ? Scheduler::TimerId()
                                   : scheduler.PostAfter(seconds, [source] { source.TrySetResult(); });
    const Lifetime waiting;
    token.OnCancelled(&waiting, [&scheduler, source, timer] {
        // The timer goes first, because completing the source resumes this coroutine on the spot
        // and ends its frame.
        scheduler.CancelTimer(timer);
        source.TrySetCanceled();
    });
    co_await source.GetTask();
}

Task<std::size_t> WhenAny(std::vector<AnyTask> tasks) {
    const TaskCompletionSource<std::size_t> first;
    // Tasks that have already ended call back at once, so the lowest index among them wins; later
    // calls find the source completed and change nothing. An empty list gives a task that does not
    // end.
    for (std::size_t i = 0; i < tasks.size(); ++i)
        tasks[i].WhenCompleted([first, i] { first.TrySetResult(i); });
    return first.GetTask();
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
    // WhenAny succeeds even if its task fails, so an early error does not cut the wait for the
    // others short.
    for (const AnyTask& task : tasks) co_await WhenAny({task});
    for (const AnyTask& task : tasks) {
        // The first in list order, not in time: if the second task fails before the first, the
        // first one's error is thrown.
        if (const auto error = task.Exception()) std::rethrow_exception(error);
    }
}

Task<> RunInBackground(std::function<void(CancellationToken)> work) {
    TaskCompletionSource<> source;
    const Task<> task = source.GetTask();
    Static<Scheduler>().StartWorker([source, work = std::move(work)](CancellationToken token) mutable {
        // Stays null when the work succeeds, and TrySetException then completes the task without
        // an error.
        std::exception_ptr error;
        try {
            work(token);
        } catch (...) {
            error = std::current_exception();
        }
        // Moved, so that the last reference to each is dropped on the main thread.
        Static<Scheduler>().Post([source = std::move(source), work = std::move(work),
                                  error = std::move(error)] { source.TrySetException(error); });
    });
    return task;
}

}  // namespace base
