/*
 * Spreads a cancellation from a source to its tokens through one shared `State`, which raises its
 * event at most once. Parents and timers reach that state only through weak pointers, so neither
 * keeps it alive.
 */
#include "base/cancellation.h"

#include "base/error.h"
#include "base/runtime.h"
#include "base/scheduler.h"

namespace base {

struct CancellationToken::State : Lifetime {
    void Cancel() {
        {
            const std::lock_guard lock(mutex);
            // The flag turns under the same lock that `OnCancelled` subscribes under, so a handler
            // is either in the event before it is raised or sees the flag and runs at once.
            if (requested.exchange(true)) return;
        }
        cancelled.Raise();
        cancelled.Clear();
    }

    std::mutex mutex;
    std::atomic<bool> requested = false;
    Event<> cancelled;
};

bool CancellationToken::IsCancellationRequested() const {
    return state && state->requested;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException("The operation was canceled.");
}

void CancellationToken::OnCancelled(const Lifetime* owner, std::function<void()> handler) const {
    if (!state) return;
    std::unique_lock lock(state->mutex);
    if (!state->requested) {
        state->cancelled.Subscribe(owner, std::move(handler));
        return;
    }
    // The mutex is not recursive, and the handler may use this token again.
    lock.unlock();
    handler();
}

CancellationSource::CancellationSource() {
    token.state = std::make_shared<CancellationToken::State>();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> parents) {
    CancellationSource source;
    // The new state is the owner of each subscription; a parent already cancelled cancels the
    // source right here.
    for (const CancellationToken& parent : parents)
        parent.OnCancelled(source.token.state.get(), source.WeakCancel());
    return source;
}

void CancellationSource::Cancel() const {
    // A handler may destroy this source.
    std::shared_ptr(token.state)->Cancel();
}

void CancellationSource::CancelAfter(double seconds) const {
    Static<Scheduler>().PostAfter(seconds, WeakCancel());
}

std::function<void()> CancellationSource::WeakCancel() const {
    return [weak = std::weak_ptr(token.state)] {
        if (const auto state = weak.lock()) state->Cancel();
    };
}

}  // namespace base
