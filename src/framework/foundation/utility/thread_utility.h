#pragma once

#include <functional>
#include <string>

#include "base/cancellation.h"

// Hands work to the main thread and to worker threads.
namespace Quorvel::Utility::ThreadUtility {

using Callback = std::function<void()>;
/// Work for a thread of its own. The token is cancelled when the runtime ends, which waits for the thread.
using ThreadMethod = std::function<void(base::CancellationToken)>;

/// Records the calling thread as the main one. Until then no thread is.
void SetMainThreadId();
bool IsMainThread();

/// Runs `callback` at once on the main thread; from any other, queues it for the engine host's next frame.
void ExecuteOnMainThread(Callback callback);
/// Runs what was queued before this call, in order. An error that leaves a callback is logged.
void InvokeAwaitingCallbacks();

/// Runs `method` on a new thread and logs its start and result under `name`. `completed` follows on that
/// thread whatever the result. A method that ends by cancellation counts as aborted, which is an error.
void RunMethodInThread(std::string name, ThreadMethod method, Callback completed = {});
/// The same for a method whose cancellation is an ordinary end.
void RunMethodInThreadAsync(std::string name, ThreadMethod method, Callback completed = {});

}  // namespace Quorvel::Utility::ThreadUtility
