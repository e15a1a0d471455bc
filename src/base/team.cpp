#include "base/team.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace base {
namespace {

/// Work often comes in several pieces in a row, and waking a sleeping thread takes longer than most of them.
/// So a member that has just finished watches for more for a while before it sleeps.
constexpr auto WatchingTime = std::chrono::microseconds(300);

/// Spins until `done()` or the time has passed, and says whether it was done.
template <class Done>
bool Watch(std::chrono::microseconds time, Done done) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace

struct Team::Shared {
    /// Takes items until none are left or one has failed.
    void Work(const Job& work, unsigned member) {
        try {
            while (!failed.load(std::memory_order_relaxed)) {
                const std::size_t first = next.fetch_add(work.grain, std::memory_order_relaxed);
                if (first >= work.count) return;
                const std::size_t last = std::min(first + work.grain, work.count);
                for (std::size_t index = first; index < last; ++index) work.call(work.context, member, index);
            }
        } catch (...) {
            const std::lock_guard lock(mutex);
            if (!error) error = std::current_exception();
            failed = true;
        }
    }

    void Serve(unsigned member) {
        std::uint64_t seen = 0;
        for (;;) {
            Watch(WatchingTime, [&] { return generation.load(std::memory_order_acquire) != seen; });
            const Job* work = nullptr;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || generation != seen; });
                if (stopping) return;
                seen = generation;
                work = job;
            }
            Work(*work, member);
            if (busy.fetch_sub(1, std::memory_order_acq_rel) == 1) {
                const std::lock_guard lock(mutex);
                done.notify_one();
            }
        }
    }

    std::mutex mutex;
    std::condition_variable wake, done;
    const Job* job = nullptr;
    std::atomic<std::uint64_t> generation = 0;
    std::atomic<unsigned> busy = 0;  ///< Of the other members, those still at the present job.
    bool stopping = false;
    std::exception_ptr error;
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::vector<std::thread> threads;
};

unsigned Team::Fitting(unsigned most) {
    return std::clamp(std::thread::hardware_concurrency(), 1u, std::max(most, 1u));
}

Team::Team(unsigned size) : size(std::max(size, 1u)), shared(std::make_unique<Shared>()) {
    try {
        for (unsigned member = 1; member < this->size; ++member)
            shared->threads.emplace_back([this, member] { shared->Serve(member); });
    } catch (...) {
        // Short of threads, or of memory for their stacks, little is left for the work either: the team is
        // not made, and the threads that did start end first, so that the error can pass.
        Stop();
        throw;
    }
}

Team::~Team() {
    Stop();
}

void Team::Stop() {
    {
        const std::lock_guard lock(shared->mutex);
        shared->stopping = true;
    }
    shared->wake.notify_all();
    for (std::thread& thread : shared->threads) thread.join();
}

void Team::Run(const Job& work) {
    if (shared->threads.empty() || work.count <= work.grain) {
        for (std::size_t index = 0; index < work.count; ++index) work.call(work.context, 0, index);
        return;
    }
    {
        const std::lock_guard lock(shared->mutex);
        shared->job = &work;
        shared->next = 0;
        shared->failed = false;
        shared->busy = static_cast<unsigned>(shared->threads.size());
        shared->generation.fetch_add(1, std::memory_order_release);
    }
    shared->wake.notify_all();
    shared->Work(work, 0);

    const auto allDone = [&] { return shared->busy.load(std::memory_order_acquire) == 0; };
    std::unique_lock lock(shared->mutex);
    if (!allDone()) {
        lock.unlock();
        Watch(WatchingTime, allDone);
        lock.lock();
        shared->done.wait(lock, allDone);
    }
    if (shared->error) std::rethrow_exception(std::exchange(shared->error, nullptr));
}

}  // namespace base
