#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "base/cancellation.h"
#include "base/event.h"

namespace base {

/// The main thread's queue of work, reached as `Static<Scheduler>()` and pumped once a frame. An error that
/// leaves a piece of work is logged.
class Scheduler {
public:
    using Work = std::function<void()>;
    enum class TimerId : unsigned long long {};

    Scheduler();
    ~Scheduler();

    bool IsMainThread() const;

    /// Runs `work` on the main thread at the next pump. Safe from any thread, as are the timers.
    void Post(Work work);
    /// Runs `work` at the first pump after `seconds` of real time.
    TimerId PostAfter(double seconds, Work work);
    void CancelTimer(TimerId timer);
    /// While they are held, no time passes for the timers. Posted work still runs.
    void HoldTimers(bool hold);

    /// Runs `work` on a thread of its own. The token is cancelled when the runtime ends, which waits for it.
    void StartWorker(std::function<void(CancellationToken)> work);
    bool HasWorkers() const;

    /// Runs what was posted or has come due before this call.
    void Pump();
    /// Raised at the start of each pump, for whatever must be polled.
    Event<> Pumping;

    /// Joins the workers and destroys everything that still waits. Later work is dropped.
    void Close();

    /// Task frames are kept here from start to end, so that `Close` can destroy the unfinished ones.
    void Adopt(std::coroutine_handle<> frame);
    void Release(std::coroutine_handle<> frame);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace base
