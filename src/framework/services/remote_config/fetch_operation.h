#pragma once

#include "base/enum.h"
#include "framework/services/remote_config/remote_config_service_interface.h"

namespace Quorvel::Firebase {

BOOST_DEFINE_ENUM_CLASS(FetchStatus, Ready, Running, Success, Fail, Canceled)

/// One fetch, which all who ask while it is pending share. The first signal decides the task and the event; a
/// later one only changes the status. Whoever signals must hold the operation, since a listener may replace
/// it.
class FirebaseAsyncFetchOperation {
public:
    explicit FirebaseAsyncFetchOperation(Callback fetchDelegate);

    base::Event<const RemoteValues&> Succeeded;
    base::Event<> Failed;
    base::Event<> Canceled;

    FetchStatus Status() const { return status; }
    bool IsRunning() const { return status == FetchStatus::Running; }
    bool IsCompleted() const { return status != FetchStatus::Ready && !IsRunning(); }
    /// Null on failure or cancellation.
    base::Task<const RemoteValues*> Task() const { return fetchToken.GetTask(); }

    /// Only the first call reaches the delegate.
    void Start();
    /// Only while it is running.
    void Cancel();
    void SignalSuccess(const RemoteValues& values);
    void SignalFail();

private:
    void SetStatus(FetchStatus value);
    bool TryComplete(const char* signal, FetchStatus outcome, const RemoteValues* values);

    base::TaskCompletionSource<const RemoteValues*> fetchToken;
    Callback fetchDelegate;
    FetchStatus status = FetchStatus::Ready;
};

}  // namespace Quorvel::Firebase
