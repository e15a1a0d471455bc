#pragma once

#include <functional>
#include <memory>

#include "base/event.h"

namespace base {

/// Tells work that it is no longer wanted. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    /// Safe from any thread.
    bool IsCancellationRequested() const;
    /// Throws `OperationCanceledException`.
    void ThrowIfCancellationRequested() const;

    /// Calls `handler` inside `Cancel`, or at once when that has already happened, unless `owner` has ended.
    void OnCancelled(const Lifetime* owner, std::function<void()> handler) const;

private:
    friend class CancellationSource;
    struct State;

    std::shared_ptr<State> state;
};

/// Hands out tokens and cancels them. Copies share one state.
class CancellationSource {
public:
    CancellationSource();
    /// A source that is also cancelled when any of `parents` is.
    static CancellationSource Linked(std::initializer_list<CancellationToken> parents);

    const CancellationToken& Token() const { return token; }
    bool IsCancellationRequested() const { return token.IsCancellationRequested(); }

    void Cancel() const;
    /// Cancels after `seconds` of real time, if the source or a token is still held then.
    void CancelAfter(double seconds) const;

private:
    std::function<void()> WeakCancel() const;

    CancellationToken token;
};

}  // namespace base
