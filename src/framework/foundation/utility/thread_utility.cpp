#include "framework/foundation/utility/thread_utility.h"

#include <thread>
#include <utility>

#include "base/error.h"
#include "base/log.h"
#include "base/runtime.h"
#include "base/scheduler.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Utility::ThreadUtility {
namespace {

struct MainThreadQueue {
    std::atomic<std::thread::id> mainThreadId;
    bool wasDispatched = false;
    std::mutex mutex;
    std::vector<Callback> awaitingCallbacks;
};

enum class OnCancel { Abort, EndQuietly };

bool IsCancellation(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const base::OperationCanceledException&) {
        return true;
    } catch (...) {
        // Any other error is not one.
    }
    return false;
}

/// Gives the text for the result line.
const char* RunLogged(const std::string& name, const Callback& method, OnCancel onCancel) {
    try {
        method();
        return "Success";
    } catch (const base::OperationCanceledException&) {
        if (onCancel == OnCancel::EndQuietly) return "Async task cancelled.";
        Log::Error("Thread aborted while executing " + name);
        return "Aborted";
    } catch (const std::exception& error) {
        const auto* ours = dynamic_cast<const base::Error*>(&error);
        if (ours && IsCancellation(ours->Inner())) {
            Log::Error("Thread aborted with nested exception while executing " + name);
            return "Aborted with nested exception";
        }
        Log::ErrorFormat("Exception while executing thread:\n{0}", base::Describe(error));
        return "Unexpected error";
    }
}

void StartThread(std::string name, ThreadMethod method, Callback completed, OnCancel onCancel) {
    base::Static<base::Scheduler>().StartWorker([=](base::CancellationToken token) {
        if (!method) return Log::Error("Target method passed to the thread is null");
        Log::InfoFormat("[Thread / {0}] Started", name);
        const char* result = RunLogged(name, [&] { method(token); }, onCancel);
        Log::InfoFormat("[Thread / {0}] Result: {1}", name, result);
        if (completed) completed();
    });
}

}  // namespace

void SetMainThreadId() {
    base::Static<MainThreadQueue>().mainThreadId = std::this_thread::get_id();
}

bool IsMainThread() {
    return base::Static<MainThreadQueue>().mainThreadId.load() == std::this_thread::get_id();
}

void ExecuteOnMainThread(Callback callback) {
    if (!callback) return;
    auto& queue = base::Static<MainThreadQueue>();
    if (!IsMainThread()) {
        const std::lock_guard lock(queue.mutex);
        queue.awaitingCallbacks.push_back(std::move(callback));
        return;
    }
    if (!queue.wasDispatched) {
        Log::Warning(
            "The main thread dispatcher method was never called. Make sure that the method "
            "ThreadUtility.InvokeAwaitingCallbacks is invoked, or that EngineHost service is installed for "
            "Engine.");
    }
    callback();
}

void InvokeAwaitingCallbacks() {
    auto& queue = base::Static<MainThreadQueue>();
    queue.wasDispatched = true;

    std::unique_lock lock(queue.mutex);
    const std::vector<Callback> batch = std::exchange(queue.awaitingCallbacks, {});
    lock.unlock();

    for (const Callback& callback : batch) base::Guarded(callback);
}

void RunMethodInThread(std::string name, ThreadMethod method, Callback completed) {
    StartThread(std::move(name), std::move(method), std::move(completed), OnCancel::Abort);
}

void RunMethodInThreadAsync(std::string name, ThreadMethod method, Callback completed) {
    StartThread(std::move(name), std::move(method), std::move(completed), OnCancel::EndQuietly);
}

}  // namespace Quorvel::Utility::ThreadUtility
