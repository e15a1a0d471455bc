#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/cancellation.h"
#include "base/lifetime.h"

namespace base {

/// What a task, its copies and its producer share.
class TaskState {
public:
    /// Logs an error that nobody looked at, unless it is a cancellation.
    ~TaskState();

    bool IsCompleted() const { return completed; }
    bool IsCanceled() const;
    /// Gives the error, if any, and counts it as seen.
    std::exception_ptr TakeError();
    bool HasError() const { return error != nullptr; }
    /// Throws the error, or `InvalidOperationException` before completion.
    void RequireSuccess();

    /// Calls those who wait, in order, before it returns.
    void Complete(std::exception_ptr failure = nullptr);
    void WhenCompleted(std::function<void()> continuation);

private:
    bool completed = false;
    bool errorSeen = false;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

template <class T>
class TaskPromise;

/// A task of any result type.
class AnyTask {
public:
    bool IsCompleted() const { return !state || state->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !(state && state->HasError()); }
    bool IsCanceled() const { return state && state->IsCanceled(); }
    bool IsFaulted() const { return state && state->HasError() && !IsCanceled(); }
    std::exception_ptr Exception() const { return state ? state->TakeError() : nullptr; }

    /// Calls `continuation` when the task ends in any way; at once if it has.
    void WhenCompleted(std::function<void()> continuation) const;

    bool await_ready() const { return IsCompleted(); }

    template <class T>
    void await_suspend(std::coroutine_handle<TaskPromise<T>> waiter) const {
        ResumeWhenCompleted(waiter, waiter.promise().Life());
    }

protected:
    std::shared_ptr<TaskState> state;

private:
    void ResumeWhenCompleted(std::coroutine_handle<> waiter, LifeToken life) const;
};

/// An operation on the main thread that ends later with a value or an error. As a coroutine it starts at once
/// and runs to its first real wait. It goes on whether or not it is held, so it must keep alive what it uses:
/// take parameters by value, and hold the owner in a local. Any number of tasks may await one. An error that
/// nobody looks at is logged when the last copy goes.
template <class T = void>
class Task : public AnyTask {
public:
    using promise_type = TaskPromise<T>;

    /// A task that has already succeeded.
    Task()
        requires std::is_void_v<T>
    = default;
    explicit Task(std::shared_ptr<TaskResult<T>> result) { state = std::move(result); }

    /// The value of a completed task; throws its error.
    T Result() const {
        if (state) state->RequireSuccess();
        if constexpr (!std::is_void_v<T>) return *static_cast<TaskResult<T>&>(*state).value;
    }

    T await_resume() const { return Result(); }
};

/// The producer's end of a task that is completed by hand. The first outcome wins. Copies share one task.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(result); }

    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        if (result->IsCompleted()) return false;
        if constexpr (!std::is_void_v<T>) result->value.emplace(std::forward<Value>(value)...);
        return TrySetException(nullptr);
    }

    bool TrySetException(std::exception_ptr error) const {
        if (result->IsCompleted()) return false;
        // A waiter may destroy this source.
        std::shared_ptr(result)->Complete(error);
        return true;
    }

    bool TrySetCanceled() const;

private:
    std::shared_ptr<TaskResult<T>> result = std::make_shared<TaskResult<T>>();
};

/// The part of a task's coroutine that does not depend on the result type.
class TaskPromiseBase : public Lifetime {
public:
    /// Destroys the frame, and with it the locals, before the waiters go on.
    struct Finish : std::suspend_always {
        void await_suspend(std::coroutine_handle<>) const noexcept;
        TaskPromiseBase* promise;
    };

    ~TaskPromiseBase();

    std::suspend_never initial_suspend() const { return {}; }
    Finish final_suspend() noexcept { return {{}, this}; }
    void unhandled_exception() { error = std::current_exception(); }

protected:
    void Begin(std::coroutine_handle<> coroutine, std::shared_ptr<TaskState> result);

    std::shared_ptr<TaskState> state;

private:
    std::coroutine_handle<> frame;
    std::exception_ptr error;
};

template <class T>
class TaskReturn : public TaskPromiseBase {
public:
    void return_value(T value) { static_cast<TaskResult<T>&>(*state).value.emplace(std::move(value)); }
};

template <>
class TaskReturn<void> : public TaskPromiseBase {
public:
    void return_void() {}
};

template <class T>
class TaskPromise : public TaskReturn<T> {
public:
    Task<T> get_return_object() {
        auto result = std::make_shared<TaskResult<T>>();
        this->Begin(std::coroutine_handle<TaskPromise>::from_promise(*this), result);
        return Task<T>(std::move(result));
    }
};

/// The error that a cancelled task ends with.
std::exception_ptr CancellationError();

template <class T>
bool TaskCompletionSource<T>::TrySetCanceled() const {
    return TrySetException(CancellationError());
}

template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

/// Ends at the scheduler's next pump.
Task<> Yield();

/// Ends after `seconds` of real time (never, when negative), or as cancelled as soon as `token` is.
Task<> Delay(double seconds, CancellationToken token = {});

/// Ends with the index of the first of `tasks` to end in any way.
Task<std::size_t> WhenAny(std::vector<AnyTask> tasks);

/// Ends when all have, with the first of their errors, if any.
Task<> WhenAll(std::vector<AnyTask> tasks);

/// Runs `work` on a worker thread and ends on the main thread. The token is cancelled when the runtime ends.
Task<> RunInBackground(std::function<void(CancellationToken)> work);

}  // namespace base
