/*
 * Collects work from any thread under one mutex and runs it on the thread that calls Pump, with
 * the lock released. Posted work waits in a vector and timers in a map sorted by due time, while
 * each worker has its own thread and a token from `closing`. Close cancels that source first,
 * which makes Post, PostAfter and StartWorker turn new work away, and then empties the rest.
 */
#include "base/scheduler.h"

#include <algorithm>
#include <list>
#include <map>
#include <optional>
#include <thread>
#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "base/runtime.h"

namespace base {

struct Scheduler::State {
    struct Timer {
        TimerId id;
        Work work;
    };

    struct Worker {
        std::atomic<bool> done = false;
        std::jthread thread;
    };

    // Real time less all the time spent on hold; during a hold it stands still. With the clock at
    // 100, 30 seconds held before and no hold now, it gives 70. The caller holds the mutex.
    double TimerSeconds() const { return heldSince.value_or(RealClock().Seconds()) - secondsHeld; }

    // Hands out one timer per call, so the work may add or cancel timers in between. Ids above
    // `newest` are passed over: with `newest` at 7, timer 8 waits for the next pump even if due,
    // so a timer that renews itself without delay cannot keep Pump looping. An empty function
    // means that nothing is due.
    Work TakeDueTimer(TimerId newest) {
        const std::lock_guard lock(mutex);
        if (heldSince) return nullptr;
        const double now = TimerSeconds();
        for (auto timer = timers.begin(); timer != timers.end() && timer->first <= now; ++timer) {
            if (timer->second.id <= newest) return std::move(timers.extract(timer).mapped().work);
        }
        return nullptr;
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    CancellationSource closing;
    // Adopt, Release and Close use this without the mutex, so they belong on the main thread.
    std::vector<std::coroutine_handle<>> frames;

    std::mutex mutex;
    std::vector<Work> posted;
    std::multimap<double, Timer> timers;
    std::list<Worker> workers;
    // Incremented before use, so ids start at 1 and `TimerId{}` matches no timer.
    unsigned long long lastTimer = 0;
    std::optional<double> heldSince;
    double secondsHeld = 0;
};

Scheduler::Scheduler() : state(std::make_unique<State>()) {}
Scheduler::~Scheduler() = default;

bool Scheduler::IsMainThread() const {
    return std::this_thread::get_id() == state->mainThread;
}

void Scheduler::Post(Work work) {
    const std::lock_guard lock(state->mutex);
    // Tested under the lock: once Close has cancelled and emptied the queues, nothing can slip
    // into them.
    if (!state->closing.IsCancellationRequested()) state->posted.push_back(std::move(work));
}

Scheduler::TimerId Scheduler::PostAfter(double seconds, Work work) {
    const std::lock_guard lock(state->mutex);
    if (state->closing.IsCancellationRequested()) return {};
    const TimerId id{++state->lastTimer};
    state->timers.emplace(state->TimerSeconds() + seconds, State::Timer{id, std::move(work)});
    return id;
}

void Scheduler::CancelTimer(TimerId timer) {
    // Outlives the lock: the work's captures may use the scheduler as they die.
    decltype(state->timers)::node_type cancelled;
    const std::lock_guard lock(state->mutex);
    const auto found =
        std::ranges::find(state->timers, timer, [](const auto& entry) { return entry.second.id; });
    // An id that has already run is not found, and nothing happens.
    if (found != state->timers.end()) cancelled = state->timers.extract(found);
}

void Scheduler::HoldTimers(bool hold) {
    const std::lock_guard lock(state->mutex);
    // Holds do not nest: one release ends any number of them.
    if (hold == state->heldSince.has_value()) return;
    const double now = RealClock().Seconds();
    // A first hold from 100 to 130 adds 30, so a timer set for 105 comes due at 135.
    if (!hold) state->secondsHeld += now - *state->heldSince;
    state->heldSince = hold ? std::optional(now) : std::nullopt;
}

void Scheduler::StartWorker(std::function<void(CancellationToken)> work) {
    const std::lock_guard lock(state->mutex);
    if (state->closing.IsCancellationRequested()) return;
    // Erasing a worker joins its thread, so only those already past their work are erased and the
    // lock is not held for long.
    state->workers.remove_if([](const State::Worker& worker) { return worker.done.load(); });
    // The thread keeps a reference to this element, which a list never moves; the exchange in
    // Close hands over the same nodes.
    State::Worker& worker = state->workers.emplace_back();
    worker.thread = std::jthread([&worker, work = std::move(work), token = state->closing.Token()]() mutable {
        // The exchange puts the function in a temporary, so its captures are gone before `done` is
        // set.
        Guarded([&] { std::exchange(work, nullptr)(token); });
        worker.done = true;
    });
}

bool Scheduler::HasWorkers() const {
    const std::lock_guard lock(state->mutex);
    return std::ranges::any_of(state->workers, [](const State::Worker& worker) { return !worker.done; });
}

void Scheduler::Pump() {
    // Raised before the queue is taken, so what a handler posts still runs in this pump.
    Guarded([this] { Pumping.Raise(); });

    std::unique_lock lock(state->mutex);
    // Work posted by the batch lands in the fresh vector and waits for the next pump.
    const std::vector<Work> batch = std::exchange(state->posted, {});
    const TimerId newest{state->lastTimer};
    lock.unlock();

    for (const Work& work : batch) Guarded(work);
    while (const Work work = state->TakeDueTimer(newest)) Guarded(work);
}

void Scheduler::Close() {
    state->closing.Cancel();
    std::unique_lock lock(state->mutex);
    // Moved to locals so that joins and destructors run unlocked; a worker that posts while it
    // finishes needs the mutex.
    auto workers = std::exchange(state->workers, {});
    const auto posted = std::exchange(state->posted, {});
    const auto timers = std::exchange(state->timers, {});
    lock.unlock();

    // Destroying each jthread joins it. In the loop below, a frame's promise calls Release as it
    // dies, which shortens the list and lets the loop end.
    workers.clear();
    while (!state->frames.empty()) state->frames.back().destroy();
}

void Scheduler::Adopt(std::coroutine_handle<> frame) {
    state->frames.push_back(frame);
}

void Scheduler::Release(std::coroutine_handle<> frame) {
    std::erase(state->frames, frame);
}

}  // namespace base
